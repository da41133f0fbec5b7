#pragma once
// carriedtext: what a one-line entry hands on of its selection where the
// toolkit hands it on by itself, without a copy the program hears of: the X
// primary selection (which a middle click pastes, here or in another
// program) and the text a drag carries out of the entry. Where the box says
// so, the stretch it gives goes in place of the selected text as it shows.
// Only wx types cross this header; the calls behind it are GTK's.
#include <wx/string.h>

#include <functional>

class wxWindow;

namespace carriedtext {

// `carry(from, to, text)` gives the text to hand on for the stretch [from,
// to) of the entry's text, or false to hand on the stretch as it shows. For
// the window's one-line entry (a text control's or a combo box's); false,
// and no call ever, where the window has none. The calls go with the
// widget.
using Carry = std::function<bool(long from, long to, wxString& text)>;
bool CarrySelection(wxWindow* window, Carry carry);

}  // namespace carriedtext
