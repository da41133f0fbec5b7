/*
 * Wraps a text into measured lines for a device context and paints them as one block. Wrap fixes
 * the lines and the block's size, and Draw only places them, so the font and width must be set
 * before Wrap.
 */
#include "controls/wrappedtext.h"

#include "controls/wordwrap.h"

#include <wx/dc.h>

#include <algorithm>

WrappedText::WrappedText(wxDC* dc) : dc(dc) {}

void WrappedText::ClearLines()
{
    lines.clear();
    widest = 0;
    totalHeight = 0;
}

void WrappedText::AddLine(const wxString& text, int lineWidth, int lineHeight)
{
    lines.push_back({text, lineWidth, lineHeight});
    widest = std::max(widest, lineWidth);
    totalHeight += lineHeight;
}

void WrappedText::Wrap(const wxString& text)
{
    ClearLines();
    if (!dc) return;
    const int lineHeight = dc->GetTextExtent("Hj").y;
    const TextMeasure measure = [this](const wxString& s) { return dc->GetTextExtent(s).x; };
    for (wxString piece : SplitAtLineEnds(text, true)) {
        piece.Trim(true);
        // WrapParagraph gives no lines for an empty text, so a blank line is added here to keep
        // its height.
        if (piece.empty()) {
            AddLine(wxString(), 0, lineHeight);
            continue;
        }
        for (const WrapLine& line : WrapParagraph(piece, width, width > 0, 0, measure))
            AddLine(line.text, line.width, lineHeight);
    }
}

void WrappedText::Draw(int x, int y, int alignment) const
{
    if (!dc) return;
    const bool centre = alignment == 0x0100 || alignment == 0x0900;
    const bool right = alignment == 0x0200;
    int top = y;
    for (const Line& line : lines) {
        // With widest 100, a line of 60 starts at x + 20 centred and x + 40 right-aligned.
        dc->DrawText(line.text, x + AlignOffset(widest, line.width, centre, right), top);
        top += line.height;
    }
}
