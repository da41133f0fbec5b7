/*
 * Lets the user type suit symbols into a text control and keeps them in their suit colours. A key
 * press is checked against the character before the caret and the suit initials, which are read
 * afresh each time so that they follow the current texts. A match writes the symbol in place of
 * the letter; other keys go on to the toolkit. Text set or written by the program is coloured
 * afterwards, over just the range it fills.
 */
#include "controls/textctrl.h"

#include "controls/controlservices.h"
#include "controls/suitsymbols.h"

namespace {

wxUniChar InitialOf(const char* key, wxUniChar fallback)
{
    const wxString name = controlsvc::Text(key);
    // A text equal to its own key counts as missing, like an empty one.
    if (name.empty() || name == key) return fallback;
    return name[0];
}

}  // namespace

wxString CurrentSuitInitials()
{
    wxString initials;
    initials += InitialOf("STR_SUIT_CLUBS", 'C');
    initials += InitialOf("STR_SUIT_SPADES", 'S');
    initials += InitialOf("STR_SUIT_HEARTS", 'H');
    initials += InitialOf("STR_SUIT_DIAMONDS", 'D');
    return initials;
}

SuitKey SuitSymbolForKey(int keyCode, int modifiers, wxUniChar charBefore, const wxString& initials)
{
    // Same order as CurrentSuitInitials, since the index of the matching initial picks the symbol.
    // With "CSHD", "h" after "#" matches index 2 and gives hearts, with removeHash set; Alt+H
    // gives hearts and leaves a "#" alone. Where two suits share an initial, the first wins.
    static const wchar_t symbols[] = {suitsymbol::CLUBS, suitsymbol::SPADES, suitsymbol::HEARTS,
                                      suitsymbol::DIAMONDS};
    SuitKey key;
    if (keyCode < 0 || keyCode >= 128) return key;
    const bool direct = modifiers == wxMOD_ALT || modifiers == wxMOD_META;
    if (!direct && charBefore != '#') return key;
    const wxUniChar typed = wxToupper(static_cast<wxChar>(keyCode));
    for (size_t i = 0; i < 4 && i < initials.length(); ++i) {
        if (wxToupper(initials[i]) == typed) {
            key.symbol = symbols[i];
            key.removeHash = !direct;
            return key;
        }
    }
    return key;
}

SuitKey SuitKeyAtCaret(const wxTextEntryBase& text, const wxKeyEvent& event)
{
    wxUniChar before = 0;
    const long caret = text.GetInsertionPoint();
    if (caret > 0) {
        const wxString previous = text.GetRange(caret - 1, caret);
        if (!previous.empty()) before = previous[0];
    }
    return SuitSymbolForKey(event.GetKeyCode(), event.GetModifiers(), before, CurrentSuitInitials());
}

TextCtrl::TextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                   const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    Create(parent, id, value, pos, size, style, validator, name);
}

bool TextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                      const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    if (!wxTextCtrl::Create(parent, id, value, pos, size, style, validator, name)) return false;
    Bind(wxEVT_CHAR, &TextCtrl::OnChar, this);
    return true;
}

void TextCtrl::SetValue(const wxString& value)
{
    wxTextCtrl::SetValue(value);
    ColourSuitSymbols(0, GetLastPosition());
    // Comes last, so that neither the new value nor its colouring counts as a user's edit.
    DiscardEdits();
}

void TextCtrl::WriteText(const wxString& text)
{
    // Taken before the write, which moves the caret to the end of the new text.
    const long start = GetInsertionPoint();
    wxTextCtrl::WriteText(text);
    ColourSuitSymbols(start, GetInsertionPoint());
}

void TextCtrl::ColourSuitSymbols(long from, long to)
{
    if (!IsMultiLine() || to <= from) return;
    const wxString range = GetRange(from, to);
    long pos = from;
    for (wxUniChar c : range) {
        if (suitsymbol::IsSolid(c)) {
            wxTextAttr colour;
            colour.SetTextColour(controlsvc::SuitSymbolColour(c));
            SetStyle(pos, pos + 1, colour);
        }
        ++pos;
    }
}

void TextCtrl::OnChar(wxKeyEvent& event)
{
    const long caret = GetInsertionPoint();
    const SuitKey key = SuitKeyAtCaret(*this, event);
    if (key.symbol != 0) {
        // removeHash implies a "#" before the caret, so caret - 1 is never negative.
        if (key.removeHash) Remove(caret - 1, caret);
        const wxTextAttr saved = GetDefaultStyle();
        // A default wxTextAttr resets the style; any other is merged into the current one, hence
        // the reset before each new style.
        SetDefaultStyle(wxTextAttr());
        SetDefaultStyle(wxTextAttr(controlsvc::SuitSymbolColour(key.symbol)));
        WriteText(wxString(key.symbol));
        SetDefaultStyle(wxTextAttr());
        if (!saved.IsDefault()) SetDefaultStyle(saved);
        return;  // the letter does not appear
    }
    if (event.GetUnicodeKey() != WXK_NONE) {
        // Ordinary typing after a coloured symbol is not coloured.
        SetDefaultStyle(wxTextAttr());
        SetDefaultStyle(wxTextAttr(wxNullColour, wxNullColour, GetFont()));
    }
    event.Skip();
}
