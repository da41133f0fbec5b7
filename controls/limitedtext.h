#pragma once
// LimitedText: the one rule for a text box that limits what the user types
// and may also be filled with a value from outside (the server, the settings
// file), which may be longer than that limit.
//
// The toolkit refuses a whole text longer than an entry's maximum length, so
// such a value put straight into a limited box leaves it empty, and whatever
// reads the box then loses the value. Through its LimitedText a box instead:
// - shows an outside value (`Fill`) whole, or, when it is longer than the
//   box's kind shows (utf8::SHOWN_NAME_LIMIT and the others), its first
//   characters ended with utf8::ELLIPSIS;
// - keeps that value whole: `Value` is the value as it was given until the
//   user edits the box;
// - holds what the user types to the limit: the text never grows past the
//   limit, nor past its length when an outside value made it longer (such a
//   text can be shortened, or changed without growing, until it is within
//   the limit again);
// - never hands on our ellipsis. An edited box's value is its text with our
//   ellipsis standing for the part of the whole value it hides: an edit of
//   the shown part is an edit of the whole value, and deleting the ellipsis
//   drops that hidden part. (The edit is followed change by change, so an
//   ellipsis the user types is his own text.) A copy or a cut of a stretch
//   holding our ellipsis puts on the clipboard the stretch with the hidden
//   part in its place; pasted, it is text the user gives.
// - A box that changes what it was given (a rich text box writes a CR LF as
//   one line break) shows the value as it holds it: the unedited value is
//   still the one given, and an edited one keeps the hidden part as it was
//   given and the line ends the value came with: a value given with CR LF
//   line ends has them all through, the lines the user writes included (so
//   that a count of its characters is the same before an edit and after).
// - Where the toolkit hands on a selection by itself, it hands on the whole
//   value behind our ellipsis as a copy does: the X primary selection (a
//   middle click pastes it) and the text a drag carries out of a one-line
//   box (a text control's or a combo box's entry).
// - Undoing (or redoing) an edit of a box whose undo wx tells nobody of (a
//   rich text box, through `Undone`) brings back our ellipsis where the text
//   had it, with the part it hides: undone back to the text it was filled
//   with, the box holds the outside value whole again.
// - A combo box's list entry added through `AddChoice` shows cut like an
//   outside value and stands for its whole text: choosing it fills the box
//   with that (an entry added otherwise fills the box with its text). In a
//   text control's or a combo box's entry any change that deletes our
//   ellipsis drops the hidden part, whatever it puts in its place (a whole
//   new text does).
//
// The LimitedText belongs to its box (it is the box's client object, so a
// box has one at most and it goes with the box); code that reads a box that
// may have one asks `ValueOf`. Filling the box past its LimitedText (the
// toolkit's SetValue or ChangeValue) counts as an edit, and the typing limit
// holds again at once: a box emptied that way takes the limit's number of
// characters, however long its text was. It follows the box's text events,
// which reach the handlers bound to the box last bound first: a handler on
// the box that ends the event (no Skip) is bound before the box is limited.
// (Missing them, the box still takes no more characters than the outside
// value had.)
#include "model/utf8.h"

#include <wx/clntdata.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <vector>

class wxClipboardTextEvent;
class wxCommandEvent;
class wxTextEntryBase;
class wxWindow;

class LimitedText : public wxClientData {
public:
    // The box's LimitedText, made on first use; `limit` characters the user
    // may type (0: no limit), `shown` the most characters of an outside
    // value the box shows (at most the toolkit entry's 65,535). `Box` is a
    // text control, a combo box or a rich text control.
    template <class Box>
    static LimitedText& Limit(Box* box, unsigned long limit, std::size_t shown = utf8::SHOWN_MESSAGE_LIMIT)
    {
        return Attach(box, box, limit, shown);
    }
    // The box's LimitedText, or null when it has none.
    static LimitedText* Of(const wxWindow* box);
    // What the box holds for its owner: its LimitedText's value, or its text
    // when it has none.
    template <class Box>
    static wxString ValueOf(const Box* box)
    {
        const LimitedText* kept = Of(box);
        return kept ? kept->Value() : box->GetValue();
    }

    // A new typing limit; the text the box holds is never cut by it.
    void SetLimit(unsigned long limit);
    unsigned long GetLimit() const { return limit; }

    // Puts an outside value into the box, as ChangeValue does (no text
    // event) and as SetValue does (with one). Fill("") is the way to empty
    // a limited box.
    void Fill(const wxString& whole);
    void FillAndNotify(const wxString& whole);

    // Appends an entry to a combo box's list: the whole text, shown as an
    // outside value is (see above).
    void AddChoice(const wxString& whole);

    // For a box whose copy and cut wx tells nobody of (a rich text box): its
    // own Copy and Cut ask this first; true when the box's LimitedText did
    // the copy (or cut) itself.
    static bool CopiedWhole(wxWindow* box, bool cut);
    // For a box that puts its selection in the X primary selection itself (a
    // rich text box, as the mouse button comes up): true when the box's
    // LimitedText put it there whole instead.
    static bool SelectedWhole(wxWindow* box);
    // For a box that starts its drags itself (a rich text box): true where
    // its selection holds our ellipsis, which a drag there would move into
    // the text as the user's own, losing the rest it hides.
    static bool SelectionHoldsMark(wxWindow* box);
    // For a box whose undo and redo wx tells nobody of (a rich text box): its
    // own Undo and Redo run `step` through this.
    static void Undone(wxWindow* box, const std::function<void()>& step);

    // The outside value until the user edits the box, then the edited text
    // (see above).
    wxString Value() const;
    // Whether the box changed since it was last filled.
    bool IsEdited() const;

    LimitedText(const LimitedText&) = delete;
    LimitedText& operator=(const LimitedText&) = delete;

private:
    LimitedText(wxWindow* window, wxTextEntryBase* entry, unsigned long limit, std::size_t shown);
    static LimitedText& Attach(wxWindow* window, wxTextEntryBase* entry, unsigned long limit, std::size_t shown);

    void Put(const wxString& whole, bool notify);
    // Takes in what changed in the box since it was last looked at.
    void Follow() const;
    // The toolkit's maximum length: the limit, or the text's length when
    // that is more (none without a limit).
    void HoldToLimit();
    void OnText(wxCommandEvent& event);
    // A change wx tells nobody of (ChangeValue, a list choice's text).
    void OnChanged();
    // An entry's change about to delete [from, to).
    void OnDeleting(long from, long to);
    void OnChoice(wxCommandEvent& event);
    // Copies the selection to the clipboard when it holds our ellipsis, with
    // the hidden part in its place, and then, for a cut, removes it; false
    // (nothing done) for any other selection.
    bool CopyWhole(bool cut);
    // The stretch [from, to) of the box's text as it is handed on: with the
    // hidden part in place of our ellipsis; false (nothing given) where our
    // ellipsis is not in it.
    bool WholeOf(long from, long to, wxString& text) const;
    // WholeOf the box's selection.
    bool WholeSelection(wxString& text) const;
    // The box's own text in the line ends the value came with.
    wxString AsGiven(const wxString& text) const;
    // Takes the box's text back to a state it had when our ellipsis was in
    // it (an undo or a redo brought it back); false where it had none such.
    bool Revisited(const wxString& now) const;
    // Keeps the box's text as it is now while our ellipsis is in it.
    void Remember() const;
    void OnClipboard(wxClipboardTextEvent& event);

    wxWindow* window;
    wxTextEntryBase* entry;
    unsigned long limit;
    unsigned long applied = 0;  // the maximum length the box was last given
    std::size_t shownLimit;
    bool filling = false;

    wxString whole;   // the outside value
    wxString hidden;  // the part of it that our ellipsis stands for
    bool crlf = false;  // the value came with CR LF line ends
    // The box's text when last looked at, where our ellipsis stands in it
    // (npos: nowhere) and whether it changed since the fill.
    mutable wxString seen;
    mutable std::size_t mark = wxString::npos;
    mutable bool edited = false;
    // The texts the box had since the fill while our ellipsis was in them,
    // the filled one first, for an undo or a redo that brings one back.
    struct State {
        wxString text;
        std::size_t mark;
        bool edited;
    };
    mutable std::vector<State> marked;
    bool undoing = false;
};
