#include "controls/richtextctrl.h"

#include <wx/caret.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include "controls/controlservices.h"
#include "controls/limitedtext.h"
#include "app/showntext.h"
#include "controls/suitsymbols.h"
#include "controls/textctrl.h"

#include <wx/timer.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr wchar_t kLinkMark = 0x02;
}

std::vector<ChatTextPart> SplitChatLinks(const wxString& text,
                                         const std::function<wxString(const wxString&)>& tableLabel)
{
    std::vector<ChatTextPart> parts;
    auto plain = [&parts](const wxString& s) {
        if (s.empty()) return;
        if (!parts.empty() && parts.back().target.empty())
            parts.back().text += s;
        else
            parts.push_back({s, wxString()});
    };

    wxString rest = text;
    while (true) {
        const int mark = rest.Find(kLinkMark);
        if (mark == wxNOT_FOUND) {
            plain(rest);
            break;
        }
        plain(rest.Left(mark));
        if (static_cast<size_t>(mark) + 1 >= rest.length()) break;  // a final 0x02 shows nothing
        rest = rest.Mid(mark + 1);

        const wxUniChar kind = rest[0];
        if (kind == '@' || kind == '$' || kind == '#') {
            const int close = rest.Mid(1).Find(kLinkMark);
            if (close == wxNOT_FOUND) {
                plain(rest);
                break;
            }
            const wxString inner = rest.Mid(1, close);
            rest = rest.Mid(close + 2);
            if (kind == '$') {
                parts.push_back({inner, "$" + inner});
            } else if (kind == '@') {
                parts.push_back({tableLabel ? tableLabel(inner) : inner, "@" + inner});
            } else {
                const int hash = inner.Find('#');
                if (hash == wxNOT_FOUND)
                    parts.push_back({inner, "#" + inner});
                else
                    parts.push_back({inner.Mid(hash + 1), "#" + inner.Left(hash)});
            }
            continue;
        }
        // A 0x02 before any other character shows as "#".
        plain("#");
    }
    return parts;
}

wxBEGIN_EVENT_TABLE(RichTextCtrl, wxRichTextCtrl)
    EVT_TIMER(RichTextCtrl::ID_RESUME_TIMER, RichTextCtrl::OnTimer)
    EVT_SCROLLWIN_TOP(RichTextCtrl::OnScroll)
    EVT_SCROLLWIN_BOTTOM(RichTextCtrl::OnScroll)
    EVT_SCROLLWIN_LINEUP(RichTextCtrl::OnScroll)
    EVT_SCROLLWIN_LINEDOWN(RichTextCtrl::OnScroll)
    EVT_SCROLLWIN_PAGEUP(RichTextCtrl::OnScroll)
    EVT_SCROLLWIN_PAGEDOWN(RichTextCtrl::OnScroll)
    EVT_SCROLLWIN_THUMBTRACK(RichTextCtrl::OnScroll)
    EVT_SCROLLWIN_THUMBRELEASE(RichTextCtrl::OnScroll)
    EVT_SIZE(RichTextCtrl::OnSize)
    EVT_PAINT(RichTextCtrl::OnPaint)
    EVT_LEFT_DOWN(RichTextCtrl::OnLeftPress)
    EVT_LEFT_UP(RichTextCtrl::OnLeftRelease)
wxEND_EVENT_TABLE()

RichTextCtrl::RichTextCtrl()
{
    Init();
}

RichTextCtrl::RichTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                           const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    Init();
    Create(parent, id, value, pos, size, style, validator, name);
}

RichTextCtrl::~RichTextCtrl()
{
    delete resumeTimer;
}

void RichTextCtrl::Init()
{
    lineLimit = DEFAULT_LINE_LIMIT;
    autoScroll = true;
    resumeSeconds = 0;
    resumeTimer = new wxTimer(this, ID_RESUME_TIMER);
}

bool RichTextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                          const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    if (!wxRichTextCtrl::Create(parent, id, value, pos, size, style, validator, name)) return false;
    // A colour of its own: every device context made for the view (each
    // paint, layout and scroll) asks for it, and a colour from the theme
    // is a style lookup in the toolkit each time. It is the window text
    // colour of the system, not the theme's colour for this control as the
    // toolkit has it now: a window made before it is shown (or behind
    // another) is in the theme's inactive state, and the view would write
    // in its grey for good.
    SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    Bind(wxEVT_CHAR, &RichTextCtrl::OnChar, this);
    // Before the toolkit's handler, which shows the caret.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        if (caretUnplaced) {
            caretUnplaced = false;
            wxRichTextCtrl::PositionCaret();
        }
        event.Skip();
    });
    return true;
}

void RichTextCtrl::PositionCaret(wxRichTextParagraphLayoutBox* container)
{
    if (followingNewLines && !container && GetCaret() && !GetCaret()->IsVisible()) {
        caretUnplaced = true;
        return;
    }
    caretUnplaced = false;
    wxRichTextCtrl::PositionCaret(container);
}

void RichTextCtrl::WriteText(const wxString& text)
{
    wxString run;
    for (wxUniChar c : text) {
        if (suitsymbol::IsSolid(c)) {
            if (!run.empty()) wxRichTextCtrl::WriteText(run);
            run.clear();
            WriteSymbol(c);
        } else {
            run += c;
        }
    }
    if (!run.empty()) wxRichTextCtrl::WriteText(run);
}

void RichTextCtrl::WriteSymbol(wxUniChar symbol)
{
    BeginTextColour(controlsvc::SuitSymbolColour(symbol));
    wxRichTextCtrl::WriteText(wxString(symbol));
    EndTextColour();
}

void RichTextCtrl::WriteLink(const wxString& shown, const wxString& target)
{
    BeginTextColour(controlsvc::UserKindColour(9));
    BeginURL(target);
    wxRichTextCtrl::WriteText(shown);
    EndURL();
    EndTextColour();
}

void RichTextCtrl::WriteTextWithLinks(const wxString& text)
{
    for (const ChatTextPart& part : SplitChatLinks(text, &controlsvc::TableLabel)) {
        if (part.target.empty())
            WriteText(part.text);
        else
            WriteLink(part.text, part.target);
    }
}

void RichTextCtrl::SetValue(const wxString& value)
{
    Clear();
    WriteText(value);
    DiscardEdits();
}

void RichTextCtrl::Copy()
{
    if (!LimitedText::CopiedWhole(this, false))
        wxRichTextCtrl::Copy();
}

void RichTextCtrl::Cut()
{
    if (!LimitedText::CopiedWhole(this, true))
        wxRichTextCtrl::Cut();
}

void RichTextCtrl::Undo()
{
    LimitedText::Undone(this, [this] { wxRichTextCtrl::Undo(); });
}

void RichTextCtrl::Redo()
{
    LimitedText::Undone(this, [this] { wxRichTextCtrl::Redo(); });
}

void RichTextCtrl::OnLeftPress(wxMouseEvent& event)
{
    // A press on the selection may start a drag of it (wx's own handler,
    // which runs next). One that holds our ellipsis would move the mark into
    // the text as the user's own and lose what it hides: with such a
    // selection a press is a plain click.
    if (!event.ShiftDown() && LimitedText::SelectionHoldsMark(this))
        SelectNone();
    event.Skip();
}

void RichTextCtrl::OnLeftRelease(wxMouseEvent& event)
{
    wxRichTextCtrl::OnLeftUp(event);
    LimitedText::SelectedWhole(this);
}

void RichTextCtrl::WriteLine(const Line& line)
{
    BeginFont(GetFont());
    if (GetLastPosition() > 0) Newline();
    if (!line.prefix.empty()) {
        BeginTextColour(controlsvc::UserKindColour(5));
        WriteTextWithLinks(line.prefix);
        EndTextColour();
        wxRichTextCtrl::WriteText("> ");
    }
    BeginTextColour(line.colour);
    WriteTextWithLinks(line.text);
    EndTextColour();
    EndFont();
}

void RichTextCtrl::AppendLine(const wxString& text, const wxColour& colour, const wxString& prefix)
{
    AppendLines({{text, colour, prefix}});
}

size_t RichTextCtrl::LinesTrimmed(size_t existing, size_t added, int limit)
{
    if (limit <= 0) return 0;
    size_t count = existing;
    size_t trimmed = 0;
    for (size_t i = 0; i < added; ++i) {
        ++count;
        if (count > static_cast<size_t>(limit)) {
            const size_t cut = std::min<size_t>(TRIM_LINES, count - 1);
            count -= cut;
            trimmed += cut;
        }
    }
    return trimmed;
}

namespace {

// Appends the runs of a text to a paragraph: suit symbols in their suit
// colour, chat links as link runs, the rest in `colour`.
void AddRuns(wxRichTextParagraph* paragraph, const wxString& text, const wxRichTextAttr& base, const wxColour& colour)
{
    for (const ChatTextPart& part : SplitChatLinks(text, &controlsvc::TableLabel)) {
        if (!part.target.empty()) {
            wxRichTextAttr link(base);
            link.SetTextColour(controlsvc::UserKindColour(9));
            link.SetURL(part.target);
            paragraph->AppendChild(new wxRichTextPlainText(part.text, paragraph, &link));
            continue;
        }
        wxRichTextAttr plain(base);
        plain.SetTextColour(colour);
        wxString run;
        for (wxUniChar c : part.text) {
            if (!suitsymbol::IsSolid(c)) {
                run += c;
                continue;
            }
            if (!run.empty()) paragraph->AppendChild(new wxRichTextPlainText(run, paragraph, &plain));
            run.clear();
            wxRichTextAttr symbol(base);
            symbol.SetTextColour(controlsvc::SuitSymbolColour(c));
            paragraph->AppendChild(new wxRichTextPlainText(wxString(c), paragraph, &symbol));
        }
        if (!run.empty()) paragraph->AppendChild(new wxRichTextPlainText(run, paragraph, &plain));
    }
}

}  // namespace

void RichTextCtrl::AppendLines(const std::vector<Line>& lines)
{
    if (lines.empty()) return;
    const size_t existing = GetLastPosition() > 0 ? static_cast<size_t>(GetNumberOfLines()) : 0;
    const size_t trimmed = LinesTrimmed(existing, lines.size(), lineLimit);
    const size_t dropOld = std::min(trimmed, existing);
    const size_t skipNew = trimmed - dropOld;

    const wxRichTextRange selection = GetSelectionRange();
    const long lastBefore = GetLastPosition();
    SelectNone();

    // The paragraphs are built and linked into the buffer directly: writing
    // through the control costs a pass over the whole buffer per run. Only
    // the new paragraphs are laid out: the old lines that the limit removes
    // take their height with them and the lines kept move up by it.
    wxRichTextBuffer& buffer = GetBuffer();
    const bool laidOut = existing > 0 && !buffer.IsDirty() && laidOutWidth == GetClientSize().x;
    if (existing == 0) buffer.DeleteChildren();
    int removedHeight = 0;
    if (dropOld > 0 && dropOld < buffer.GetChildCount()) {
        const wxRichTextObject* firstKept = buffer.GetChild(dropOld);
        removedHeight = firstKept->GetPosition().y - buffer.GetChild(0)->GetPosition().y;
    }
    for (size_t i = 0; i < dropOld && buffer.GetChildCount() > 0; ++i)
        buffer.RemoveChild(buffer.GetChild(0), true);
    if (removedHeight != 0) {
        for (wxRichTextObject* kept : buffer.GetChildren())
            kept->Move(kept->GetPosition() - wxPoint(0, removedHeight));
        ContentMoved(-removedHeight);
    }
    const size_t kept = buffer.GetChildCount();
    wxRichTextAttr base;
    base.SetFont(GetFont());
    wxRichTextDrawingContext context(&buffer);
    for (size_t i = skipNew; i < lines.size(); ++i) {
        const Line& line = lines[i];
        auto* paragraph = new wxRichTextParagraph(&buffer);
        if (!line.prefix.empty()) {
            AddRuns(paragraph, ShownTitle(line.prefix), base, controlsvc::UserKindColour(5));
            paragraph->AppendChild(new wxRichTextPlainText("> ", paragraph, &base));
        }
        // One paragraph's layout by the toolkit costs more than its length (a
        // run of tabs costs its square): a line of the server's full size is
        // cut before it is written.
        AddRuns(paragraph, ShownMessage(line.text), base, line.colour);
        if (paragraph->GetChildCount() == 0) paragraph->AppendChild(new wxRichTextPlainText("", paragraph, &base));
        // Runs that look alike become one, as a whole layout would make them.
        paragraph->Defragment(context);
        buffer.AppendChild(paragraph);
    }
    bool onlyNewLines = laidOut && kept > 0 && kept < buffer.GetChildCount();
    if (onlyNewLines && dropOld == 0) {
        // The lines kept keep their places in the text: only the new ones
        // are counted on from the last of them.
        long end = buffer.GetChild(kept - 1)->GetRange().GetEnd();
        for (size_t i = kept; i < buffer.GetChildCount(); ++i)
            buffer.GetChild(i)->CalculateRange(end + 1, end);
        buffer.SetOwnRange(wxRichTextRange(0, end));
    } else {
        buffer.UpdateRanges();
    }
    if (onlyNewLines)
        buffer.Invalidate(wxRichTextRange(buffer.GetChild(kept)->GetRange().GetStart(), buffer.GetOwnRange().GetEnd()));
    else
        buffer.InvalidateHierarchy(wxRICHTEXT_ALL);
    SetCaretPosition(GetLastPosition() - 1);
    // Laying out and scrolling to the end refresh the whole view; what they
    // change in the picture is known here: the lines kept moved with the
    // content and the scroll, the new lines are drawn below.
    followingNewLines = true;
    layingOutNewLines = onlyNewLines;
    LayoutContent();
    layingOutNewLines = false;
    if (laidOutWidth != GetClientSize().x) {
        // The scroll bar came or went: every line wraps to the new width.
        buffer.InvalidateHierarchy(wxRICHTEXT_ALL);
        LayoutContent();
        onlyNewLines = false;
    }

    // A selection the user made survives where the old lines stay.
    const bool everything = selection.GetStart() <= 0 && selection.GetEnd() >= lastBefore;
    if (dropOld == 0 && selection.GetLength() > 0 && selection.GetStart() >= 0 && !everything)
        SetSelectionRange(selection);

    if (autoScroll) ScrollToEnd();
    // A caret in sight goes to the insertion point now: the paints that follow
    // only draw it where it is, and the place it left would keep it.
    PositionCaret();
    followingNewLines = false;
    if (onlyNewLines) {
        // The lines above stay where they were in the content: only the
        // new ones are drawn (a scroll draws the strip it uncovers).
        const wxPoint top = GetScaledPoint(buffer.GetChild(kept)->GetPosition());
        const wxPoint shownTop = GetPhysicalPoint(top);
        const wxSize client = GetClientSize();
        if (shownTop.y < client.y)
            RefreshRect(wxRect(0, std::max(0, shownTop.y), client.x, client.y - std::max(0, shownTop.y)), false);
    } else {
        Refresh();
    }
}

bool RichTextCtrl::LayoutContent(bool onlyVisibleRect)
{
    layoutDpi = wxRichTextCtrl::GetDPI();
    laidOutDpi = layoutDpi;
    if (GetBuffer().IsDirty() || onlyVisibleRect)
        laidOutWidth = GetClientSize().x;
    bool done = true;
    if (layingOutNewLines && GetBuffer().IsDirty() && !onlyVisibleRect)
        LayoutNewLines();
    else
        done = wxRichTextCtrl::LayoutContent(onlyVisibleRect);
    layoutDpi = wxSize();
    return done;
}

void RichTextCtrl::LayoutNewLines()
{
    // The toolkit's layout, without its passes over every paragraph (the
    // merging of runs and the counting of positions): AppendLines did both
    // for the new paragraphs, and the others have not changed.
    wxRichTextBuffer& buffer = GetBuffer();
    wxRect available(GetUnscaledSize(GetClientSize()));
    if (available.width == 0) available.width = 10;
    if (available.height == 0) available.height = 10;
    wxClientDC dc(this);
    PrepareDC(dc);
    dc.SetFont(GetFont());
    dc.SetUserScale(GetScale(), GetScale());
    wxRichTextDrawingContext context(&buffer);
    DoLayoutBuffer(buffer, dc, context, available, available, wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_VARIABLE_HEIGHT);
    buffer.Invalidate(wxRICHTEXT_NONE);
    dc.SetUserScale(1.0, 1.0);
    if (!IsFrozen()) SetupScrollbars();
}

wxSize RichTextCtrl::GetDPI() const
{
    return layoutDpi.x > 0 ? layoutDpi : wxRichTextCtrl::GetDPI();
}

void RichTextCtrl::DoLayoutBuffer(wxRichTextBuffer& buffer, wxDC& dc, wxRichTextDrawingContext& context,
                                  const wxRect& rect, const wxRect& parentRect, int flags)
{
    auto* windowDc = dynamic_cast<wxWindowDC*>(&dc);
    wxGraphicsContext* graphics = windowDc ? wxGraphicsContext::Create(*windowDc) : nullptr;
    if (!graphics) {
        wxRichTextCtrl::DoLayoutBuffer(buffer, dc, context, rect, parentRect, flags);
        return;
    }
    MeasuringDC measuring(graphics, layoutMeasures, GetDPI());
    measuring.SetFont(dc.GetFont());
    double scaleX = 1.0;
    double scaleY = 1.0;
    dc.GetUserScale(&scaleX, &scaleY);
    measuring.SetUserScale(scaleX, scaleY);
    wxRichTextCtrl::DoLayoutBuffer(buffer, measuring, context, rect, parentRect, flags);
}

void RichTextCtrl::Refresh(bool eraseBackground, const wxRect* rect)
{
    // An area is drawn again with a pixel more on each side. The caret asks
    // for its own rectangle where it was and where it goes, but draws its
    // frame with a pen centred on that rectangle's edges: on a desktop that
    // scales the view, half of that pen lies outside, and a caret that moved
    // on or went left its left and top edges behind.
    wxRect wider;
    if (rect) {
        wider = wxRect(*rect).Inflate(1);
        rect = &wider;
    }
    if (!rect) {
        if (!followingNewLines) {
            allStale = true;
            stale.Clear();
        }
    } else if (!allStale) {
        stale.Union(wxRect(CalcUnscrolledPosition(rect->GetPosition()), rect->GetSize()));
    }
    wxRichTextCtrl::Refresh(eraseBackground, rect);
}

void RichTextCtrl::ContentMoved(int dy)
{
    pictureOrigin.y += dy;
    if (!stale.IsEmpty()) stale.Offset(0, dy);
}

void RichTextCtrl::OnPaint(wxPaintEvent& event)
{
    const wxSize size = GetClientSize();
    const bool caretShown = GetCaret() && GetCaret()->IsVisible();
    const bool byToolkit =
        IsFrozen() || GetBuffer().IsDirty() || caretShown || GetScale() != 1.0 || size.x <= 0 || size.y <= 0;
    // The toolkit's paint and the picture place the letters apart by a
    // fraction of a pixel on a scaled desktop. A part drawn by the other way
    // than the rest beside it (the caret's place as the view gets or loses
    // the keyboard) would show the letters there twice: the whole view is
    // drawn again by the way that paints now.
    if (byToolkit != paintedByToolkit) {
        paintedByToolkit = byToolkit;
        if (GetUpdateRegion().Contains(wxRect(size)) != wxInRegion && !IsFrozen())
            Refresh();
    }
    if (byToolkit) {
        allStale = true;
        stale.Clear();
        wxRichTextCtrl::OnPaint(event);
        return;
    }

    // What the picture lacks, in client coordinates. The text is clipped to
    // the margins: a scroll moves text into them, and text hidden in a
    // margin comes out of it.
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    const double scale = GetContentScaleFactor();
    const int top = GetBuffer().GetTopMargin();
    const int bottom = GetBuffer().GetBottomMargin();
    const int dx = origin.x - pictureOrigin.x;
    const int dy = origin.y - pictureOrigin.y;
    const bool fits = picture.IsOk() && picture.GetLogicalSize() == size && picture.GetScaleFactor() == scale;
    wxRegion area;
    if (!fits || allStale || dx != 0 || std::abs(dy) >= size.y - top - bottom) {
        if (!fits) picture.CreateWithDIPSize(size, scale);
        area.Union(wxRect(size));
    } else {
        if (dy != 0) {
            // The lines still shown move with the scroll.
            if (!spare.IsOk() || spare.GetLogicalSize() != size || spare.GetScaleFactor() != scale)
                spare.CreateWithDIPSize(size, scale);
            {
                wxMemoryDC to(spare);
                to.DrawBitmap(picture, 0, -dy);
            }
            std::swap(picture, spare);
            if (dy > 0) {
                area.Union(wxRect(0, size.y - bottom - dy, size.x, bottom + dy));
                area.Union(wxRect(0, 0, size.x, top));
            } else {
                area.Union(wxRect(0, 0, size.x, top - dy));
                area.Union(wxRect(0, size.y - bottom, size.x, bottom));
            }
        }
        if (!stale.IsEmpty()) {
            wxRegion shown(stale);
            shown.Offset(-origin.x, -origin.y);
            shown.Intersect(wxRect(size));
            area.Union(shown);
        }
    }
    pictureOrigin = origin;
    allStale = false;
    stale.Clear();

    wxPaintDC dc(this);
    if (!area.IsEmpty()) DrawIntoPicture(area, dc);
    dc.DrawBitmap(picture, 0, 0);
}

void RichTextCtrl::DrawIntoPicture(const wxRegion& area, wxDC& window)
{
    // Drawing a run measures it first: the picture is drawn on a device
    // context that keeps those measures for the next paint.
    wxMemoryDC memory(picture);
    wxGraphicsContext* to = wxGraphicsContext::Create(memory);
    if (!to) return;
    MeasuringDC dc(to, drawMeasures, wxSize(laidOutDpi));
    // The text looks as drawn on the window: its hinting and antialiasing.
    wxGraphicsContext* from = window.GetGraphicsContext();
    if (from && from->GetNativeContext() && to->GetNativeContext()) {
        // On GTK the graphics contexts are cairo's.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_surface_get_font_options(cairo_get_target(static_cast<cairo_t*>(from->GetNativeContext())), options);
        cairo_set_font_options(static_cast<cairo_t*>(to->GetNativeContext()), options);
        cairo_font_options_destroy(options);
    }
    PrepareDC(dc);
    dc.SetFont(GetFont());
    wxRichTextBuffer& buffer = GetBuffer();
    const wxSize size = GetClientSize();
    const wxRect text(buffer.GetLeftMargin(), buffer.GetTopMargin(),
                      size.x - buffer.GetLeftMargin() - buffer.GetRightMargin(),
                      size.y - buffer.GetTopMargin() - buffer.GetBottomMargin());
    const int flags = (GetExtraStyle() & wxRICHTEXT_EX_NO_GUIDELINES) == 0 ? wxRICHTEXT_DRAW_GUIDELINES : 0;
    wxRichTextDrawingContext context(&buffer);
    for (wxRegionIterator part(area); part; ++part) {
        const wxRect rect = part.GetRect();
        dc.SetDeviceClippingRegion(wxRegion(rect));
        PaintBackground(dc);
        dc.DestroyClippingRegion();
        const wxRect clip = rect.Intersect(text);
        if (clip.IsEmpty()) continue;
        dc.SetDeviceClippingRegion(wxRegion(clip));
        const wxRect drawing(CalcUnscrolledPosition(rect.GetPosition()), rect.GetSize());
        buffer.Draw(dc, context, buffer.GetOwnRange(), GetSelection(), drawing, 0, flags);
        PaintAboveContent(dc);
        dc.DestroyClippingRegion();
    }
}

void RichTextCtrl::QueueLine(const wxString& text, const wxColour& colour, const wxString& prefix)
{
    queued.push_back({text, colour, prefix});
    if (!flushPending) {
        flushPending = true;
        CallAfter(&RichTextCtrl::FlushLines);
    }
}

void RichTextCtrl::FlushLines()
{
    flushPending = false;
    std::vector<Line> lines;
    lines.swap(queued);
    AppendLines(lines);
}

void RichTextCtrl::ScrollToEnd()
{
    ShowPosition(GetLastPosition());
}

void RichTextCtrl::SetAutoScroll(bool on, int seconds)
{
    if (seconds >= 0) resumeSeconds = seconds;
    if (on)
        FollowBottom();
    else
        StopFollowing();
}

bool RichTextCtrl::IsResumeTimerRunning() const
{
    return resumeTimer && resumeTimer->IsRunning();
}

void RichTextCtrl::FollowBottom()
{
    autoScroll = true;
    ScrollToEnd();
    resumeTimer->Stop();
}

void RichTextCtrl::StopFollowing()
{
    autoScroll = false;
    if (resumeSeconds != 0)
        resumeTimer->Start(resumeSeconds * 1000, wxTIMER_CONTINUOUS);
    else
        resumeTimer->Stop();
}

void RichTextCtrl::OnTimer(wxTimerEvent&)
{
    autoScroll = true;
    resumeTimer->Stop();
}

void RichTextCtrl::OnScroll(wxScrollWinEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLLWIN_BOTTOM) {
        FollowBottom();
    } else if (type == wxEVT_SCROLLWIN_TOP || type == wxEVT_SCROLLWIN_LINEUP ||
               type == wxEVT_SCROLLWIN_PAGEUP || type == wxEVT_SCROLLWIN_THUMBTRACK) {
        StopFollowing();
    } else if (event.GetOrientation() == wxVERTICAL) {
        const bool atBottom = GetScrollPos(wxVERTICAL) + GetScrollThumb(wxVERTICAL) >= GetScrollRange(wxVERTICAL);
        if (atBottom)
            FollowBottom();
        else
            StopFollowing();
    }
    event.Skip();
}

void RichTextCtrl::OnSize(wxSizeEvent& event)
{
    LayoutContent();
    Refresh();
    event.Skip();
}

void RichTextCtrl::ColourSuitSymbols(long from, long to)
{
    if (to <= from) return;
    const wxString range = GetRange(from, to);
    long pos = from;
    for (wxUniChar c : range) {
        if (suitsymbol::IsSolid(c)) {
            wxRichTextAttr colour;
            colour.SetTextColour(controlsvc::SuitSymbolColour(c));
            SetStyle(pos, pos + 1, colour);
        }
        ++pos;
    }
}

void RichTextCtrl::ResetStyle()
{
    wxRichTextAttr plain;
    plain.SetFont(GetFont());
    plain.SetTextColour(GetForegroundColour());
    SetDefaultStyle(plain);
    if (GetLastPosition() > 0) SetStyle(0, GetLastPosition(), plain);
    ColourSuitSymbols(0, GetLastPosition());
    DiscardEdits();
}

void RichTextCtrl::ApplyFont()
{
    wxRichTextAttr font;
    font.SetFont(GetFont());
    if (GetLastPosition() > 0) SetStyle(0, GetLastPosition(), font);
    SetDefaultStyle(font);
}

void RichTextCtrl::ShowFontTest()
{
    const wxFont previous = GetFont();
    for (int index = 0; index <= 6; ++index) {
        const wxFont font = controlsvc::FontOfIndex(index, 400);
        SetFont(font);
        wxString line;
        line << index << wxUniChar(suitsymbol::CLUBS) << ' ' << font.GetPointSize()
             << wxUniChar(suitsymbol::DIAMONDS) << ' ' << font.GetPixelSize().y << wxUniChar(suitsymbol::HEARTS)
             << ' ' << index << wxUniChar(suitsymbol::SPADES);
        AppendLine(line, *wxBLACK);
    }
    SetFont(previous);
}

void RichTextCtrl::OnChar(wxKeyEvent& event)
{
    if (!IsEditable()) {
        event.Skip();
        return;
    }
    const long caret = GetInsertionPoint();
    const SuitKey key = SuitKeyAtCaret(*this, event);
    if (key.symbol != 0) {
        if (key.removeHash) Remove(caret - 1, caret);
        WriteSymbol(key.symbol);
        return;
    }
    if (event.GetUnicodeKey() != WXK_NONE) {
        wxRichTextAttr plain;
        plain.SetFont(GetFont());
        plain.SetTextColour(GetForegroundColour());
        SetDefaultStyle(plain);
    }
    event.Skip();
}
