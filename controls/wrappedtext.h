#pragma once
// WrappedText: a small word-wrapper bound to a device context, for owners
// that paint text themselves (the button panel, status panels). Made inside a
// paint routine: give it a width, wrap a text, read the block's size to place
// it, draw it aligned left, centred or right, and let it go. Lines break only
// after one of " ,.-;:!?"; every carriage return and line feed ends a line
// (a final line end gives a last empty line); trailing white space of each
// line is dropped before measuring.
#include <wx/string.h>

#include <vector>

class wxDC;

class WrappedText {
public:
    struct Line {
        wxString text;
        int width = 0;
        int height = 0;
    };

    explicit WrappedText(wxDC* dc);

    // Replaces the lines by the wrapped text.
    void Wrap(const wxString& text);
    // Draws the lines with the block's top left corner at (x, y); alignment
    // 0x0100 or 0x0900 centres each line within the widest, 0x0200 ends it
    // at the widest's right edge, anything else aligns left.
    void Draw(int x, int y, int alignment) const;

    const std::vector<Line>& GetLines() const { return lines; }
    int GetLineCount() const { return static_cast<int>(lines.size()); }

    // Wrap width in pixels, set before wrapping; 0 or less: no wrapping.
    int width = 0;
    // Width of the widest line and the sum of the line heights.
    int widest = 0;
    int totalHeight = 0;

private:
    void AddLine(const wxString& text, int lineWidth, int lineHeight);
    void ClearLines();

    wxDC* dc;
    std::vector<Line> lines;
};
