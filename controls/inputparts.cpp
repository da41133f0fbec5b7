/*
 * Builds and runs the controls that ask for one line of text, on whatever window the derived class
 * passes in. CreateEntryParts and CreateButtonRow make the controls and store their pointers,
 * which the other non-static methods use unchecked, so both have to run before FinishParts, and
 * FinishParts before the window is filled through SetupParts. After that the entry's text decides
 * whether OK is enabled, and the description's visibility decides the window size.
 */
#include "controls/inputparts.h"

#include "app/dip.h"
#include "controls/chattextctrl.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/limitedtext.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <algorithm>

wxSizer* InputParts::CreateEntryRow(wxWindow* parent, wxWindowID entryId, wxStaticText*& rowPrompt,
                                    ChatTextCtrl*& rowEntry)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    rowPrompt = new wxStaticText(parent, wxID_STATIC, wxEmptyString);
    row->Add(rowPrompt, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    rowEntry = new ChatTextCtrl(parent, entryId, wxEmptyString, wxDefaultPosition, DipSize(200, -1));
    row->Add(rowEntry, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return row;
}

void InputParts::CreateEntryParts(wxWindow* parent, wxSizer* main, wxWindowID entryId,
                                  const wxSize& descriptionSize)
{
    description = new LabelCtrl(parent, ID_DESCRIPTION, "Static text", wxDefaultPosition, descriptionSize, 0,
                                "label");
    main->Add(description, 1, wxEXPAND | wxALL, 5);
    main->Add(CreateEntryRow(parent, entryId, prompt, entry), 0, wxEXPAND);
}

void InputParts::CreateButtonRow(wxWindow* parent, wxSizer* main, int border)
{
    main->Add(5, 5, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer(1);
    okButton = new wxButton(parent, ID_OK, "OK");
    cancelButton = new wxButton(parent, ID_CANCEL, "Cancel");
    buttons->Add(okButton, 0, wxALIGN_BOTTOM | wxALL, border);
    buttons->Add(cancelButton, 0, wxALIGN_BOTTOM | wxALL, border);
    main->Add(buttons, 0, wxEXPAND);
}

// The accelerator sends a command event with the Cancel button's id, so one handler in the window
// serves both the key and the button.
void InputParts::FinishParts(wxWindow* window)
{
    description->Hide();

    wxAcceleratorEntry escape(wxACCEL_NORMAL, WXK_ESCAPE, ID_CANCEL);
    window->SetAcceleratorTable(wxAcceleratorTable(1, &escape));

    okButton->Disable();
    okButton->SetDefault();
    okButton->SetLabel(controlsvc::Text("BUTTON_OK"));
    cancelButton->SetLabel(controlsvc::Text("BUTTON_CANCEL"));
}

// A negative maxLength is turned into 0 before the cast; converted directly, -1 would become a
// huge unsigned limit instead of none.
void InputParts::SetupParts(wxTopLevelWindow* window, const wxString& caption, const wxString& promptText,
                            const wxString& value, int maxLength)
{
    window->SetTitle(caption);
    prompt->SetLabel(promptText);
    // The value may be longer than what the user may type (a name from the
    // server): it shows and stays whole until the user edits it.
    LimitedText::Limit(entry, maxLength > 0 ? static_cast<unsigned long>(maxLength) : 0).FillAndNotify(value);
}

// PartsSize reads this visibility, so the window size has to be worked out again after a change
// here.
void InputParts::ShowDescription(const wxString& text)
{
    description->SetLabel(text);
    description->Show(!text.empty());
}

void InputParts::FocusEntry()
{
    // The text it opens with is selected, also in a window shown again:
    // what the user types replaces it. The entry keeps that selection when
    // the keyboard arrives (the desktop gives it once the window is up).
    entry->SelectWholeText();
    entry->SetFocus();
}

void InputParts::UpdateOkButton()
{
    // This tests the untrimmed text: a single blank enables OK, and EntryValue then returns an
    // empty string.
    okButton->Enable(!entry->GetValue().empty());
}

wxString InputParts::EntryValue() const
{
    return Trimmed(LimitedText::ValueOf(entry));
}

// With width 300, a second row and the description shown, this gives 460 x 200. The cap of 640
// applies only with the description.
wxSize InputParts::PartsSize(int width, bool secondRow) const
{
    wxSize size(width, 120);
    if (secondRow) size.y += 30;
    if (description->IsShown()) {
        size.y += 50;
        size.x = std::min(size.x + 160, 640);
    }
    return size;
}

void InputParts::ApplySize(wxWindow* window, const wxSize& size)
{
    // The old minimum is lifted first, since it would stop the window from shrinking, for example
    // from 460 x 170 to 300 x 120 when the description goes.
    window->SetMinSize(wxDefaultSize);
    window->SetSize(size);
    window->SetMinSize(size);
}

wxString InputParts::Trimmed(wxString text)
{
    text.Trim(true).Trim(false);
    return text;
}
