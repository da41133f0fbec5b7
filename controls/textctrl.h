#pragma once
// TextCtrl: the program's text entry, in which the user can type the four
// suit symbols and in which every suit symbol shows in its suit colour. The
// symbol comes from "#" followed by the initial of a suit name in the
// interface language (English C, S, H, D; Dutch K, S, H, R), or from the
// initial alone while holding only Alt or only the Windows key; the "#" and
// the letter do not stay in the text.
//
// Colouring needs a multi-line control on GTK: a single-line entry shows the
// symbols in its one text colour.
#include <wx/textctrl.h>

// What a typed key does in a suit-symbol entry.
struct SuitKey {
    wxUniChar symbol = 0;     // 0: ordinary input
    bool removeHash = false;  // the "#" before the caret goes
};

// The initials of clubs, spades, hearts and diamonds, in that order, from
// the translations of the suit names (English letters where a name has no
// translation).
wxString CurrentSuitInitials();

// The symbol that a key makes. `keyCode` is the event's key code (only codes
// below 128 count), `modifiers` the toolkit's modifier bits (Alt 1, Ctrl 2,
// Shift 4, Windows/Meta 8), `charBefore` the character just before the caret
// (0 when there is none), `initials` as CurrentSuitInitials gives them.
// Exactly Alt or exactly the Windows key is direct mode; otherwise a "#"
// must stand before the caret. The letter is compared ignoring case.
SuitKey SuitSymbolForKey(int keyCode, int modifiers, wxUniChar charBefore, const wxString& initials);
// The symbol that a key typed into `text` makes, with the character before
// its caret and the current initials; plain and rich text entries alike.
SuitKey SuitKeyAtCaret(const wxTextEntryBase& text, const wxKeyEvent& event);

class TextCtrl : public wxTextCtrl {
public:
    TextCtrl() = default;
    TextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
             const wxValidator& validator = wxDefaultValidator, const wxString& name = wxTextCtrlNameStr);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = wxTextCtrlNameStr);

    // Sets the text (with a change event), colours its suit symbols and marks
    // it as not changed by the user.
    void SetValue(const wxString& value) override;
    // Writes at the caret and colours the suit symbols written.
    void WriteText(const wxString& text) override;
    // Gives each suit symbol in [from, to) the text colour of its suit.
    void ColourSuitSymbols(long from, long to);

protected:
    void OnChar(wxKeyEvent& event);
};
