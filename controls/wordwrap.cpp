#include "controls/wordwrap.h"

const wxString kWrapBreakCharacters = " ,.-;:!?";

bool IsWrapBreak(wxUniChar c)
{
    return kWrapBreakCharacters.Find(c) != wxNOT_FOUND;
}

namespace {

// The line from `start` that ends at the break at `i`: a space at the break
// is dropped, any other break character stays.
wxString LineBefore(const wxString& text, size_t start, size_t i)
{
    return text.Mid(start, text[i] == ' ' ? i - start : i + 1 - start);
}

}  // namespace

std::vector<WrapLine> WrapParagraph(const wxString& paragraph, int width, bool mayBreak,
                                    int hangingIndent, const TextMeasure& measure)
{
    // The rule: a line ends at the last break whose line still fits. A
    // longer line is never narrower than a shorter one, so the breaks are
    // searched from the front, doubling the step until a line is too wide and
    // then halving it: a line costs measures of about its own length, never
    // of the whole rest, and a long text wraps in time linear in its size.
    std::vector<WrapLine> lines;
    // The rest still to be cut starts at `start` (no copies of a long rest).
    size_t start = 0;
    const size_t length = paragraph.length();
    int indent = 0;
    bool indented = false;
    std::vector<size_t> breaks;
    while (start < length) {
        if (lines.size() == 1 && !indented) {
            // The hanging indent starts with the second line, once.
            width -= hangingIndent;
            indent = hangingIndent;
            indented = true;
        }
        if (mayBreak) {
            // The breaks of the rest, found as far as the search reaches.
            // Position 0 is never a break: a line must hold something.
            breaks.clear();
            size_t scanned = start + 1;
            auto breakAt = [&](size_t k) -> bool {
                while (breaks.size() <= k && scanned < length) {
                    if (IsWrapBreak(paragraph[scanned])) breaks.push_back(scanned);
                    ++scanned;
                }
                return k < breaks.size();
            };
            auto fits = [&](size_t k) { return measure(LineBefore(paragraph, start, breaks[k])) <= width; };
            // `good`: the last break known to fit (-1: none yet); `bad`: the
            // first known not to (or past the last break).
            long good = -1;
            long bad = -1;
            for (long step = 1;; step *= 2) {
                const long k = good + step;
                if (!breakAt(static_cast<size_t>(k))) {
                    bad = static_cast<long>(breaks.size());
                    break;
                }
                if (!fits(static_cast<size_t>(k))) {
                    bad = k;
                    break;
                }
                good = k;
            }
            while (good + 1 < bad) {
                const long k = good + (bad - good) / 2;
                if (fits(static_cast<size_t>(k)))
                    good = k;
                else
                    bad = k;
            }
            if (good >= 0) {
                if (!breakAt(static_cast<size_t>(good) + 1)) {
                    // Every break fits: the whole rest may fit as well.
                    const wxString rest = paragraph.Mid(start);
                    const int w = measure(rest);
                    if (w <= width) {
                        lines.push_back({rest, w, indent});
                        break;
                    }
                }
                const size_t i = breaks[static_cast<size_t>(good)];
                const wxString line = LineBefore(paragraph, start, i);
                lines.push_back({line, measure(line), indent});
                start = i + 1;
                continue;
            }
        }
        // Not to be broken, or no break gives a line that fits: the rest
        // stays whole on one line.
        const wxString rest = paragraph.Mid(start);
        lines.push_back({rest, measure(rest), indent});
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
