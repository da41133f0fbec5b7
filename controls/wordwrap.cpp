#include "controls/wordwrap.h"

const wxString kWrapBreakCharacters = " ,.-;:!?";

bool IsWrapBreak(wxUniChar c)
{
    return kWrapBreakCharacters.Find(c) != wxNOT_FOUND;
}

std::vector<WrapLine> WrapParagraph(const wxString& paragraph, int width, bool mayBreak,
                                    int hangingIndent, const TextMeasure& measure)
{
    std::vector<WrapLine> lines;
    wxString rest = paragraph;
    int indent = 0;
    bool indented = false;
    while (!rest.empty()) {
        const int w = measure(rest);
        if (lines.size() == 1 && !indented) {
            // The hanging indent starts with the second line, once.
            width -= hangingIndent;
            indent = hangingIndent;
            indented = true;
        }
        if (mayBreak && w > width) {
            mayBreak = false;
            bool broke = false;
            // Position 0 is never a break: a line must hold something.
            for (size_t i = rest.length() - 1; i >= 1; --i) {
                const wxUniChar c = rest[i];
                if (!IsWrapBreak(c)) continue;
                const wxString candidate = c == ' ' ? rest.Left(i) : rest.Left(i + 1);
                const int cw = measure(candidate);
                if (cw <= width) {
                    lines.push_back({candidate, cw, indent});
                    rest = rest.Mid(i + 1);
                    mayBreak = true;
                    broke = true;
                    break;
                }
            }
            if (broke) continue;
        }
        lines.push_back({rest, w, indent});
        break;
    }
    return lines;
}

std::vector<wxString> SplitAtLineEnds(const wxString& text, bool keepEmptyTail)
{
    std::vector<wxString> pieces;
    wxString current;
    for (wxUniChar c : text) {
        if (c == '\r' || c == '\n') {
            pieces.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (keepEmptyTail || !current.empty()) pieces.push_back(current);
    return pieces;
}

int AlignOffset(int width, int lineWidth, bool centre, bool right)
{
    if (centre) return (width - lineWidth) >> 1;
    if (right) return width - lineWidth;
    return 0;
}
