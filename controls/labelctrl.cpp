#include "controls/labelctrl.h"

#include "controls/controlservices.h"
#include "app/showntext.h"
#include "controls/suitsymbols.h"
#include "controls/wordwrap.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>
#include <wx/menuitem.h>

#include <algorithm>

namespace {

using suitsymbol::CLUBS;
using suitsymbol::DIAMONDS;
using suitsymbol::HEARTS;
using suitsymbol::SPADES;
constexpr wchar_t kBoldSwitch = 0x0008;

wxFont FontOf(const wxDC& dc)
{
    const wxFont& font = dc.GetFont();
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

// Cuts at `separator`: empty pieces between separators count, nothing after
// a final one.
std::vector<wxString> SplitFields(const wxString& text, wxUniChar separator)
{
    std::vector<wxString> parts;
    wxString current;
    for (wxUniChar c : text) {
        if (c == separator) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

// A small off-screen context for measuring, with the target's font.
class ScratchDC {
public:
    explicit ScratchDC(double scale) : bitmap()
    {
        bitmap.CreateWithDIPSize(10, 10, scale > 0 ? scale : 1.0);
        dc.SelectObject(bitmap);
    }
    wxMemoryDC& operator*() { return dc; }

private:
    wxBitmap bitmap;
    wxMemoryDC dc;
};

}  // namespace

double BitmapScale(const wxDC& dc)
{
    const double f = controlsvc::HiDpi() ? controlsvc::DisplayScale() : dc.GetContentScaleFactor();
    return f > 0 ? f : 1.0;
}

wxSize DrawSuitSymbol(wxDC& dc, wxUniChar symbol, int x, int y)
{
    if (controlsvc::SelfScaling()) {
        int type = 5;
        if (symbol == SPADES) type = 4;
        else if (symbol == CLUBS) type = 1;
        else if (symbol == HEARTS) type = 3;
        else if (symbol == DIAMONDS) type = 2;
        // The picture for the font's size in window units, drawn for the
        // pixels of the context: it covers the same place beside the text at
        // every scale.
        const wxBitmap bitmap =
            controlsvc::SuitSymbolBitmap(FontOf(dc).GetPointSize(), type, dc.GetContentScaleFactor());
        if (bitmap.IsOk()) {
            dc.DrawBitmap(bitmap, x, y, true);
            return bitmap.GetLogicalSize();
        }
        // No image store: draw the character instead.
    }
    const wxColour oldColour = dc.GetTextForeground();
    const wxFont oldFont = FontOf(dc);
    wxColour background = dc.GetBackground().IsOk() ? dc.GetBackground().GetColour() : *wxWHITE;
    dc.SetTextForeground(controlsvc::SuitSymbolColourOn(symbol, background));
    wxFont light = oldFont;
    light.SetNumericWeight(300);
    dc.SetFont(light);
    const wxString text(symbol);
    dc.DrawText(text, x, y);
    const wxSize size = dc.GetTextExtent(text);
    dc.SetTextForeground(oldColour);
    dc.SetFont(oldFont);
    return size;
}

wxSize DrawTextWithSymbols(wxDC& dc, const wxString& text, int x, int y, const LabelColumn& column)
{
    const wxSize h = dc.GetTextExtent("H");
    const int hw = h.x;
    const int hh = h.y;
    const int tabWidth = 8 * hw;

    int pos;
    switch (column.alignment) {
        case 0x0100:
        case 0x0900:
            pos = x + column.position * hw - (dc.GetTextExtent(text).x >> 1);
            break;
        case 0x0200:
            pos = x + column.position * hw - dc.GetTextExtent(text).x;
            break;
        case 0x0F00:
        case -1:
            pos = x;
            break;
        default:
            pos = x + column.position * hw;
            break;
    }

    wxFont normal = FontOf(dc);
    normal.SetNumericWeight(400);
    wxFont bold = normal;
    bold.SetNumericWeight(700);

    wxString run;
    auto flush = [&]() {
        if (run.empty()) return;
        dc.DrawText(run, pos, y);
        pos += dc.GetTextExtent(run).x;
        run.clear();
    };
    for (wxUniChar c : text) {
        if (suitsymbol::IsSolid(c)) {
            flush();
            pos += DrawSuitSymbol(dc, c, pos, y).x;
        } else if (c == kBoldSwitch) {
            flush();
            dc.SetFont(FontOf(dc).GetNumericWeight() == 700 ? normal : bold);
        } else if (c == '\t') {
            flush();
            if (tabWidth > 0) {
                const int into = ((pos % tabWidth) + tabWidth) % tabWidth;
                pos += tabWidth - into;
            }
        } else {
            run += c;
        }
    }
    flush();
    return wxSize(pos - x, hh);
}

wxSize DrawTabbedText(wxDC& dc, const wxString& text, const std::vector<LabelColumn>* columns,
                      int x, int y)
{
    const int lineHeight = dc.GetTextExtent("H").y;
    int blockWidth = 0;
    int blockHeight = 0;
    for (const wxString& line : SplitFields(text, '\n')) {
        const int hw = dc.GetTextExtent("H").x;
        int anchor = x;
        int rowWidth = 0;
        int rowHeight = 0;
        const std::vector<wxString> fields = SplitFields(line, '\t');
        for (size_t i = 0; i < fields.size(); ++i) {
            LabelColumn column;
            if (columns && i < columns->size()) column = (*columns)[i];
            const wxSize drawn = DrawTextWithSymbols(dc, fields[i], anchor, y, column);
            rowWidth += drawn.x;
            rowHeight = std::max(rowHeight, drawn.y);
            anchor += column.position * hw;
        }
        blockHeight += rowHeight;
        blockWidth = std::max(blockWidth, rowWidth);
        y += lineHeight;
    }
    return wxSize(blockWidth, blockHeight);
}

wxIMPLEMENT_DYNAMIC_CLASS(LabelCtrl, wxControl);

wxBEGIN_EVENT_TABLE(LabelCtrl, wxControl)
    EVT_PAINT(LabelCtrl::OnPaint)
    EVT_SIZE(LabelCtrl::OnSize)
wxEND_EVENT_TABLE()

LabelCtrl::LabelCtrl()
{
    Init();
}

LabelCtrl::LabelCtrl(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
                     const wxSize& size, long style, const wxString& name)
{
    Init();
    Create(parent, id, text, pos, size, style, name);
}

void LabelCtrl::Init()
{
    wrap = false;
    lastWidth = -1;
    lastHeight = -1;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

bool LabelCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
                       const wxSize& size, long style, const wxString& name)
{
    wrap = (style & WRAP) != 0;
    if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE, wxDefaultValidator, name))
        return false;
    InheritAttributes();
    SetLabel(wxStripMenuCodes(text, wxStrip_Mnemonics | wxStrip_Accel));
    return true;
}

void LabelCtrl::SetLabel(const wxString& text)
{
    if (text == label) return;
    label = text;
    // Many labels show a text of the server: at most a whole message's
    // length of it is measured and drawn, so that no length of it stalls a
    // layout or a paint (where the text shows is the place to cut it to a
    // name's or a title's).
    shown = ShownMessage(text);
    wxControl::SetLabel(text);
    InvalidateBestSize();
    Refresh();
}

bool LabelCtrl::SetFont(const wxFont& font)
{
    // The same font again changes nothing: the same object, or the same
    // description (comparing wxFonts measures them). Only a font set before
    // is compared: the inherited one is the toolkit's style, asked anew at
    // each call.
    if (font.IsOk() && m_font.IsOk() &&
        (font.GetRefData() == m_font.GetRefData() || font.GetNativeFontInfoDesc() == m_font.GetNativeFontInfoDesc()))
        return false;
    const bool changed = wxControl::SetFont(font);
    if (changed) {
        InvalidateBestSize();
        Refresh();
    }
    return changed;
}

wxSize LabelCtrl::DrawParagraphs(wxDC& dc, int width) const
{
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    int widest = 0;
    int height = 0;
    for (const wxString& paragraph : SplitAtLineEnds(shown, false)) {
        const wxSize used = DrawParagraph(dc, paragraph, 0, height, width);
        widest = std::max(widest, used.x);
        height += used.y;
    }
    return wxSize(widest, height + 1);
}

wxSize LabelCtrl::DrawParagraph(wxDC& dc, const wxString& paragraph, int x, int y, int width) const
{
    if (paragraph.empty()) return wxSize(0, dc.GetTextExtent("Hj").y);

    const wxFont& font = GetFont();
    const bool mayBreak = wrap && width >= 0 && width >= (font.IsOk() ? font.GetPixelSize().x : 0);

    ScratchDC scratch(dc.GetContentScaleFactor());
    (*scratch).SetBackground(dc.GetBackground());
    const TextMeasure measure = [&](const wxString& text) {
        // Each measurement starts from the target's current font, so a bold
        // switch inside a candidate does not change the next measurement.
        (*scratch).SetFont(FontOf(dc));
        return DrawTextWithSymbols(*scratch, text, 0, 0, LabelColumn()).x;
    };

    const long style = GetWindowStyleFlag();
    const bool centre = (style & (CENTRE | CENTRE_BLOCK)) != 0;
    const bool right = (style & RIGHT) != 0;

    int indent = 0;
    if (mayBreak && !(right && centre) &&
        (paragraph.StartsWith("- ") || paragraph.StartsWith("* ")))
        indent = measure(paragraph.Left(2));

    int widthUsed = 0;
    int height = 0;
    for (const WrapLine& line : WrapParagraph(paragraph, width, mayBreak, indent, measure)) {
        const int lineWidth = width - line.indent;
        const int lineX = x + line.indent + AlignOffset(lineWidth, line.width, centre, right);
        const wxSize drawn = DrawTextWithSymbols(dc, line.text, lineX, y + height, LabelColumn());
        widthUsed = std::max(widthUsed, line.indent + drawn.x);
        height += drawn.y;
    }
    return wxSize(widthUsed, height);
}

wxSize LabelCtrl::GetTextExtentForWidth(int width) const
{
    ScratchDC scratch(1.0);
    (*scratch).SetFont(GetFont());
    (*scratch).SetTextForeground(GetForegroundColour());
    return DrawParagraphs(*scratch, width);
}

wxSize LabelCtrl::DoGetBestSize() const
{
    if (shown.empty()) {
        const int ch = GetCharHeight();
        return wxSize(ch, ch);
    }
    const wxSize maxClient = GetMaxClientSize();
    int layoutWidth;
    if (lastWidth >= 0) {
        layoutWidth = lastWidth;
        if (maxClient.x > 0 && maxClient.x < layoutWidth) layoutWidth = maxClient.x;
    } else {
        layoutWidth = maxClient.x;
    }
    wxSize best = GetTextExtentForWidth(layoutWidth);
    if (maxClient.y >= 0) best.y = std::min(best.y, maxClient.y);
    // A text of the server of a message's length (a run of line breaks, a
    // word without a break) asks for more than the screen; a window past
    // 32,767 pixels cannot be made at all, and its whole text is drawn at
    // every repaint. No label asks for more than the display shows.
    const wxSize display = wxGetDisplaySize();
    if (display.x > 0) best.x = std::min(best.x, display.x);
    if (display.y > 0) best.y = std::min(best.y, display.y);
    CacheBestSize(best);
    return best;
}

void LabelCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc);
}

void LabelCtrl::Draw(wxDC& dc)
{
    const wxSize size = dc.GetSize();
    const int w = size.x;
    const int h = size.y;
    lastWidth = w;
    lastHeight = h;
    if (w <= 0 || h <= 0) return;

    // The off-screen bitmap has the window's logical size at the display's
    // scale, so text is laid out in window coordinates and stays sharp. It
    // is kept while nothing it shows changes: laying text out and drawing it
    // is most of a repaint.
    Rendering wanted;
    wanted.label = shown;
    wanted.font = GetFont().IsOk() ? GetFont().GetNativeFontInfoDesc() : wxString();
    wanted.size = wxSize(w, h);
    wanted.scale = BitmapScale(dc);
    wanted.foreground = GetForegroundColour();
    wanted.background = GetBackgroundColour();
    wanted.style = GetWindowStyleFlag();
    wanted.wrap = wrap;
    wanted.selfScaling = controlsvc::SelfScaling();
    const wchar_t suits[4] = {SPADES, HEARTS, DIAMONDS, CLUBS};
    for (int i = 0; i < 4; ++i)
        wanted.symbols[i] = controlsvc::SuitSymbolColourOn(wxUniChar(suits[i]), wanted.background);
    if (!rendered.bitmap.IsOk() || !rendered.SameAs(wanted)) {
        wanted.bitmap.CreateWithDIPSize(w, h, wanted.scale);
        wxMemoryDC mem(wanted.bitmap);
        mem.SetBackground(wxBrush(wanted.background));
        mem.Clear();
        mem.SetFont(GetFont());
        mem.SetTextForeground(wanted.foreground);
        wanted.textHeight = DrawParagraphs(mem, w).y;
        mem.SelectObject(wxNullBitmap);
        rendered = wanted;
    }
    wxMemoryDC mem(rendered.bitmap);
    const int th = rendered.textHeight;

    const int top = (GetWindowStyleFlag() & CENTRE_BLOCK) ? (h - th) >> 1 : 0;
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const int copyHeight = std::min(th, h);
    if (copyHeight > 0) dc.Blit(0, top, w, copyHeight, &mem, 0, 0);

    if ((GetWindowStyleFlag() & WRAP) && th != h) InvalidateBestSize();
}

void LabelCtrl::OnSize(wxSizeEvent& event)
{
    const wxSize size = event.GetSize();
    if (GetWindowStyleFlag() & WRAP) {
        if (size.x > 0 && size.y > 0 && size.x != lastWidth && size.y != lastHeight)
            InvalidateBestSize();
    }
    // A new width reflows the whole text, so repaint all of it.
    Refresh();
    lastWidth = size.x;
    lastHeight = size.y;
    event.Skip();
}
