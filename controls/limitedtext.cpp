#include "controls/limitedtext.h"

#include "app/gtkentries.h"
#include "app/showntext.h"
#include "controls/carriedtext.h"

#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include <algorithm>
#include <string>

namespace {

// The most characters a toolkit entry holds.
constexpr std::size_t ENTRY_CAPACITY = 65535;
// A maximum length the box was never given: the next one is given for sure.
constexpr unsigned long UNKNOWN = static_cast<unsigned long>(-1);
// The most texts with our ellipsis kept for undo and redo besides the
// filled one (typing keeps one per character).
constexpr std::size_t REMEMBERED = 1000;

}  // namespace

LimitedText::LimitedText(wxWindow* window, wxTextEntryBase* entry, unsigned long limit, std::size_t shown)
    : window(window), entry(entry), limit(limit), shownLimit(std::clamp<std::size_t>(shown, 1, ENTRY_CAPACITY))
{
    seen = entry->GetValue();
    // Looked up through the box each time: the handler never outlives what
    // it serves.
    window->Bind(wxEVT_TEXT, [window](wxCommandEvent& event) {
        if (LimitedText* kept = Of(window); kept && event.GetEventObject() == window)
            kept->OnText(event);
        event.Skip();
    });
    // An entry's changes the program makes without a text event, and what
    // each change deletes (our ellipsis among it or not).
    gtkwindows::FollowEntryText(
        window,
        [window](long from, long to) {
            if (LimitedText* kept = Of(window))
                kept->OnDeleting(from, to);
        },
        [window] {
            if (LimitedText* kept = Of(window))
                kept->OnChanged();
        });
    if (dynamic_cast<wxComboBox*>(window))
        window->Bind(wxEVT_COMBOBOX, [window](wxCommandEvent& event) {
            if (LimitedText* kept = Of(window); kept && event.GetEventObject() == window)
                kept->OnChoice(event);
            event.Skip();
        });
    // The primary selection and a drag hand on the whole value as a copy.
    carriedtext::CarrySelection(window, [window](long from, long to, wxString& text) {
        const LimitedText* kept = Of(window);
        return kept && kept->WholeOf(from, to, text);
    });
    for (const auto& type : {wxEVT_TEXT_COPY, wxEVT_TEXT_CUT})
        window->Bind(type, [window](wxClipboardTextEvent& event) {
            LimitedText* kept = Of(window);
            if (!kept || event.GetEventObject() != window ||
                !kept->CopyWhole(event.GetEventType() == wxEVT_TEXT_CUT))
                event.Skip();
        });
}

LimitedText& LimitedText::Attach(wxWindow* window, wxTextEntryBase* entry, unsigned long limit, std::size_t shown)
{
    LimitedText* kept = Of(window);
    if (!kept) {
        wxASSERT_MSG(!window->GetClientObject(), "a limited box's client object is its LimitedText");
        kept = new LimitedText(window, entry, limit, shown);
        window->SetClientObject(kept);
    }
    kept->shownLimit = std::clamp<std::size_t>(shown, 1, ENTRY_CAPACITY);
    kept->SetLimit(limit);
    return *kept;
}

LimitedText* LimitedText::Of(const wxWindow* box)
{
    return box ? dynamic_cast<LimitedText*>(box->GetClientObject()) : nullptr;
}

void LimitedText::SetLimit(unsigned long value)
{
    limit = value;
    applied = UNKNOWN;
    HoldToLimit();
}

void LimitedText::Fill(const wxString& value)
{
    Put(value, false);
}

void LimitedText::FillAndNotify(const wxString& value)
{
    Put(value, true);
}

void LimitedText::Put(const wxString& value, bool notify)
{
    whole = value;
    wxString shown = shown_detail::Cut(whole, shownLimit);
    const bool cut = shown != whole;
    std::size_t kept = cut ? shown.length() - 1 : whole.length();
    // A CR LF is one line end: the cut never parts it (the box would show
    // the CR as a line end of its own, and an edit keep both).
    if (cut && kept > 0 && whole[kept - 1] == '\r' && whole[kept] == '\n') {
        --kept;
        shown = whole.Left(kept) + wxString::FromUTF8(utf8::ELLIPSIS);
    }
    hidden = cut ? whole.Mid(kept) : wxString();
    crlf = whole.Contains("\r\n");
    // Owners that read the box while it takes the value (its text event)
    // read the new value.
    edited = false;

    // The toolkit would refuse the whole text over the limit: the limit is
    // lifted while the box takes it and then held at what it holds.
    filling = true;
    if (limit > 0) {
        entry->SetMaxLength(0);
        applied = 0;
    }
    if (notify)
        entry->SetValue(shown);
    else
        entry->ChangeValue(shown);
    filling = false;

    // The box may hold the shown text its own way (a rich text box writes a
    // CR LF as one line break): our ellipsis is the last one it holds.
    seen = entry->GetValue();
    if (!cut)
        mark = wxString::npos;
    else if (seen == shown)
        mark = kept;
    else
        mark = seen.rfind(wxString::FromUTF8(utf8::ELLIPSIS));
    marked.clear();
    Remember();
    HoldToLimit();
}

void LimitedText::AddChoice(const wxString& value)
{
    auto* combo = dynamic_cast<wxComboBox*>(window);
    wxCHECK_RET(combo, "only a combo box has a list");
    combo->Append(shown_detail::Cut(value, shownLimit), new wxStringClientData(value));
}

wxString LimitedText::Value() const
{
    Follow();
    if (!edited)
        return whole;
    if (mark == wxString::npos)
        return AsGiven(seen);
    return AsGiven(seen.Left(mark)) + hidden + AsGiven(seen.Mid(mark + 1));
}

wxString LimitedText::AsGiven(const wxString& text) const
{
    if (!crlf)
        return text;
    wxString given;
    given.reserve(text.length());
    wxUniChar before = 0;
    for (const wxUniChar c : text) {
        if (c == '\n' && before != '\r')
            given += '\r';
        given += c;
        before = c;
    }
    return given;
}

bool LimitedText::IsEdited() const
{
    Follow();
    return edited;
}

void LimitedText::Follow() const
{
    if (filling)
        return;
    const wxString now = entry->GetValue();
    if (now == seen)
        return;
    if (undoing && Revisited(now))
        return;
    edited = true;
    if (mark != wxString::npos) {
        // One change replaces one stretch of the text: what stays before and
        // after it is the longest common start and end. Our ellipsis stays
        // where it was when it is in either; else it went with the change.
        const std::wstring before = seen.ToStdWstring(), after = now.ToStdWstring();
        const std::size_t shorter = std::min(before.size(), after.size());
        std::size_t start = 0;
        while (start < shorter && before[start] == after[start])
            ++start;
        std::size_t end = 0;
        while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
            ++end;
        if (mark >= before.size() - end)
            mark = mark + after.size() - before.size();
        else if (mark >= start)
            mark = wxString::npos;
        // (A mark before `start` stays: it lies before the end's stretch.)
    }
    seen = now;
    Remember();
}

void LimitedText::Remember() const
{
    if (mark == wxString::npos || (!marked.empty() && marked.back().text == seen))
        return;
    if (marked.size() > REMEMBERED)
        marked.erase(marked.begin() + 1);
    marked.push_back({seen, mark, edited});
}

bool LimitedText::Revisited(const wxString& now) const
{
    // The latest such text: what the user did since the fill is undone
    // step by step, last first.
    for (auto state = marked.rbegin(); state != marked.rend(); ++state)
        if (state->text == now) {
            seen = now;
            mark = state->mark;
            edited = state->edited;
            return true;
        }
    return false;
}

void LimitedText::Undone(wxWindow* box, const std::function<void()>& step)
{
    LimitedText* kept = Of(box);
    if (!kept) {
        step();
        return;
    }
    kept->Follow();
    kept->undoing = true;
    step();
    kept->Follow();
    kept->undoing = false;
    kept->HoldToLimit();
}

void LimitedText::HoldToLimit()
{
    const unsigned long length = static_cast<unsigned long>(entry->GetValue().length());
    const unsigned long most = limit == 0 ? 0 : std::max(limit, length);
    if (most == applied)
        return;
    applied = most;
    entry->SetMaxLength(most);
}

void LimitedText::OnText(wxCommandEvent&)
{
    OnChanged();
}

void LimitedText::OnChanged()
{
    if (filling)
        return;
    Follow();
    HoldToLimit();
}

void LimitedText::OnDeleting(long from, long to)
{
    if (filling)
        return;
    Follow();
    // Our ellipsis deleted, whatever comes in its place: what the change
    // leaves is compared with the text before it only for a mark it kept.
    if (mark != wxString::npos && static_cast<long>(mark) >= from && static_cast<long>(mark) < to)
        mark = wxString::npos;
}

void LimitedText::OnChoice(wxCommandEvent& event)
{
    auto* combo = dynamic_cast<wxComboBox*>(window);
    const int entry = event.GetInt();
    if (!combo || entry < 0 || static_cast<unsigned>(entry) >= combo->GetCount())
        return;
    wxString chosen = combo->GetString(static_cast<unsigned>(entry));
    if (combo->HasClientObjectData())
        if (const auto* kept = dynamic_cast<const wxStringClientData*>(combo->GetClientObject(entry)))
            chosen = kept->GetData();
    Put(chosen, false);
}

bool LimitedText::CopiedWhole(wxWindow* box, bool cut)
{
    LimitedText* kept = Of(box);
    return kept && kept->CopyWhole(cut);
}

bool LimitedText::SelectionHoldsMark(wxWindow* box)
{
    const LimitedText* kept = Of(box);
    wxString whole;
    return kept && kept->WholeSelection(whole);
}

bool LimitedText::WholeSelection(wxString& text) const
{
    long from = 0, to = 0;
    entry->GetSelection(&from, &to);
    return WholeOf(from, to, text);
}

bool LimitedText::WholeOf(long from, long to, wxString& text) const
{
    Follow();
    if (mark == wxString::npos || from < 0 || static_cast<long>(mark) < from || static_cast<long>(mark) >= to)
        return false;
    const std::size_t at = mark - static_cast<std::size_t>(from);
    const wxString piece = seen.Mid(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    text = AsGiven(piece.Left(at)) + hidden + AsGiven(piece.Mid(at + 1));
    return true;
}

bool LimitedText::CopyWhole(bool cut)
{
    long from = 0, to = 0;
    entry->GetSelection(&from, &to);
    wxString text;
    if ((cut && !entry->IsEditable()) || !WholeOf(from, to, text))
        return false;
    // Never our ellipsis on the clipboard, even where it cannot be opened.
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
    if (cut)
        entry->Remove(from, to);
    return true;
}

bool LimitedText::SelectedWhole(wxWindow* box)
{
    const LimitedText* kept = Of(box);
    wxString text;
    if (!kept || !kept->WholeSelection(text))
        return false;
    wxTheClipboard->UsePrimarySelection(true);
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
    wxTheClipboard->UsePrimarySelection(false);
    return true;
}
