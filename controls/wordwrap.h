#pragma once
// Word wrapping shared by the label control and the wrapped text: the rules,
// free of any device context. A paragraph is cut into lines no wider than a
// pixel width, breaking only after one of " ,.-;:!?" (a space at the break
// is dropped, any other break character stays at the end of its line). The
// caller injects how wide a text is, so the rules can be checked with a
// made-up measure and used with any font.
#include <wx/string.h>

#include <functional>
#include <vector>

// The characters after which a line may end.
extern const wxString kWrapBreakCharacters;
bool IsWrapBreak(wxUniChar c);

// Width in pixels of a text as it will be drawn.
using TextMeasure = std::function<int(const wxString&)>;

struct WrapLine {
    wxString text;
    int width = 0;   // measured width of `text`
    int indent = 0;  // extra left offset of this line (the hanging indent)
};

// Cuts one paragraph (no line ends inside) into lines. Without `mayBreak`
// the whole paragraph is one line. From the second line on the width shrinks
// by `hangingIndent` and each line reports it as its indent. A paragraph that
// cannot be broken so that a line fits stays whole on one line, wider than
// the width; an empty paragraph gives no lines.
std::vector<WrapLine> WrapParagraph(const wxString& paragraph, int width, bool mayBreak,
                                    int hangingIndent, const TextMeasure& measure);

// Cuts a text at every carriage return and every line feed (a CR LF pair
// therefore gives an empty piece between them). An empty piece between two
// line ends counts. `keepEmptyTail`: the text after the last line end counts
// even when empty (so a final line end gives a last empty piece); otherwise
// it counts only when it is not empty.
std::vector<wxString> SplitAtLineEnds(const wxString& text, bool keepEmptyTail);

// Horizontal offset of a line of `lineWidth` inside `width`: centred (the
// spare room halved by an arithmetic shift), else right-aligned, else 0.
int AlignOffset(int width, int lineWidth, bool centre, bool right);
