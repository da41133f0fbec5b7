/*
 * Builds the contact window and keeps an edited copy of one contact in it. Create makes the
 * controls, puts the current language's texts on them and fills the code choice; SetContact then
 * loads a contact, so it needs Create to have run. Picking a code or ticking a box changes only
 * the controls, with the handlers enforcing the limit and the pairing of notices. The copy takes
 * the new values only in OnOk, after which the caller reads it.
 */
#include "user/contactdialog.h"

#include "app/config.h"
#include "app/err.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/messagedialog.h"
#include "controls/placement.h"
#include "model/utf8.h"
#include "user/contactlistctrl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(ContactDialog, wxDialog);

namespace {

// The codes of the choice, in its order.
const int kCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, Contact::CODE_DONT_SEAT};

wxString CodeText(int code)
{
    return Language::Wx(TheLanguage().GetContactCodeText(code));
}

}  // namespace

// Makes an object without a window. Create has to follow before SetContact, UpdateTexts or
// SelectCode, since these use the control pointers without testing them for null.
ContactDialog::ContactDialog()
{
    Init();
}

ContactDialog::ContactDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

void ContactDialog::Init()
{
    codeLabel = nullptr;
    codeChoice = nullptr;
    noteLabel = nullptr;
    messageHeading = soundHeading = enteringLabel = leavingLabel = nullptr;
    messageOnEnteringBox = soundOnEnteringBox = messageOnLeavingBox = soundOnLeavingBox = nullptr;
    okButton = cancelButton = nullptr;
    contactList = nullptr;
}

bool ContactDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    SetFont(controlsvc::DefaultFont(400));
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    // The controls must exist before UpdateTexts and FillCodes, which dereference them. Centring
    // comes last because UpdateTexts fits the window to the translated texts and so can change its
    // size.
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    UpdateTexts();
    FillCodes();
    CentreOnOwnerBelowMenus(this);
    return true;
}

void ContactDialog::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);

    auto* codeRow = new wxBoxSizer(wxHORIZONTAL);
    codeLabel = new wxStaticText(this, ID_LABEL, "Code:");
    codeRow->Add(codeLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    codeChoice = new wxChoice(this, ID_CODE);
    codeRow->Add(codeChoice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    main->Add(codeRow, 0, wxALL, 5);

    // The English texts given here are placeholders: UpdateTexts replaces them before Create
    // returns.
    noteLabel = new wxStaticText(this, ID_LABEL, "If you don't want to be seated with this contact, ...");
    main->Add(noteLabel, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxEmptyString);
    wxWindow* box = group->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, 10, 20);
    // Fills the empty top left cell, so that the two headings land over the columns of check
    // boxes. Without it every later item of the three-column grid would move one cell to the left.
    grid->AddSpacer(0);
    messageHeading = new wxStaticText(box, ID_MESSAGE_HEADING, "Message");
    grid->Add(messageHeading, 0, wxALIGN_CENTER_HORIZONTAL);
    soundHeading = new wxStaticText(box, ID_SOUND_HEADING, "Sound");
    grid->Add(soundHeading, 0, wxALIGN_CENTER_HORIZONTAL);

    enteringLabel = new wxStaticText(box, ID_LABEL, "At entering club:");
    grid->Add(enteringLabel, 0, wxALIGN_CENTER_VERTICAL);
    messageOnEnteringBox = new wxCheckBox(box, ID_MESSAGE_ON_ENTERING, wxEmptyString);
    grid->Add(messageOnEnteringBox, 0, wxALIGN_CENTER);
    soundOnEnteringBox = new wxCheckBox(box, ID_SOUND_ON_ENTERING, wxEmptyString);
    grid->Add(soundOnEnteringBox, 0, wxALIGN_CENTER);

    leavingLabel = new wxStaticText(box, ID_LABEL, "At leaving club:");
    grid->Add(leavingLabel, 0, wxALIGN_CENTER_VERTICAL);
    messageOnLeavingBox = new wxCheckBox(box, ID_LEAVING, wxEmptyString);
    grid->Add(messageOnLeavingBox, 0, wxALIGN_CENTER);
    soundOnLeavingBox = new wxCheckBox(box, ID_LEAVING, wxEmptyString);
    grid->Add(soundOnLeavingBox, 0, wxALIGN_CENTER);
    group->Add(grid, 0, wxALL, 10);
    main->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    okButton = new wxButton(this, ID_OK, "&OK");
    okButton->SetDefault();
    cancelButton = new wxButton(this, ID_CANCEL, "&Cancel");
    buttons->Add(okButton, 0, wxALL, 5);
    buttons->Add(cancelButton, 0, wxALL, 5);
    main->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizer(main);

    // Escape and the close box press Cancel.
    SetEscapeId(ID_CANCEL);
    SetAffirmativeId(ID_OK);

    Bind(wxEVT_CHOICE, &ContactDialog::OnCodeSelected, this, ID_CODE);
    Bind(wxEVT_CHECKBOX, &ContactDialog::OnCheckBox, this, ID_MESSAGE_ON_ENTERING);
    Bind(wxEVT_CHECKBOX, &ContactDialog::OnCheckBox, this, ID_SOUND_ON_ENTERING);
    // One binding serves both boxes of the leaving row, as they share an id. OnCheckBox therefore
    // cannot tell which of the two was clicked and has to be right for either.
    Bind(wxEVT_CHECKBOX, &ContactDialog::OnCheckBox, this, ID_LEAVING);
    Bind(wxEVT_BUTTON, &ContactDialog::OnOk, this, ID_OK);
    Bind(wxEVT_BUTTON, &ContactDialog::OnCancel, this, ID_CANCEL);
}

// Relabels the controls in the current language. The title set here carries no name; SetContact
// adds it.
void ContactDialog::UpdateTexts()
{
    SetTitle(controlsvc::Text("FDIALOGCONTACT_TITLE"));
    codeLabel->SetLabel(controlsvc::Text("FDIALOGCONTACT_CODE"));
    noteLabel->SetLabel(controlsvc::Text("FDIALOGCONTACT_NOTE"));
    // Wrap breaks the label's present text into lines, so it has to follow each SetLabel.
    noteLabel->Wrap(300);
    messageHeading->SetLabel(controlsvc::Text("FDIALOGCONTACT_MESSAGE"));
    soundHeading->SetLabel(controlsvc::Text("FDIALOGCONTACT_SOUND"));
    enteringLabel->SetLabel(controlsvc::Text("FDIALOGCONTACT_AT_ENTERING_CLUB"));
    leavingLabel->SetLabel(controlsvc::Text("FDIALOGCONTACT_AT_LEAVING_CLUB"));
    okButton->SetLabel(controlsvc::Text("BUTTON_OK"));
    cancelButton->SetLabel(controlsvc::Text("BUTTON_CANCEL"));
    Layout();
    if (GetSizer())
        GetSizer()->Fit(this);
}

// Stores the code as each item's client data because position and code differ: the item at index
// 10 holds CODE_DONT_SEAT. The number travels in the pointer itself, through wxIntPtr for its
// width, so there is nothing to free.
void ContactDialog::FillCodes()
{
    codeChoice->Clear();
    for (int code : kCodes)
        codeChoice->Append(CodeText(code), reinterpret_cast<void*>(static_cast<wxIntPtr>(code)));
}

// Loads the controls from a copy of the contact. The list is not owned, and OnCodeSelected uses it
// later, so it must live as long as the user can pick codes. Setting values from the program sends
// no events in wxWidgets, so neither rule is applied to what the contact brings along.
void ContactDialog::SetContact(const Contact& source, ContactListCtrl* list)
{
    contact = source;
    contactList = list;
    SetTitle(controlsvc::Text("FDIALOGCONTACT_TITLE") + " - " +
             wxString::FromUTF8(utf8::ShownName(contact.name)));
    SelectCode(contact.code);
    messageOnEnteringBox->SetValue(contact.messageOnEntering);
    soundOnEnteringBox->SetValue(contact.soundOnEntering);
    messageOnLeavingBox->SetValue(contact.messageOnLeaving);
    soundOnLeavingBox->SetValue(contact.soundOnLeaving);
}

void ContactDialog::SelectCode(int code)
{
    for (unsigned int i = 0; i < codeChoice->GetCount(); ++i) {
        if (static_cast<int>(reinterpret_cast<wxIntPtr>(codeChoice->GetClientData(i))) == code) {
            codeChoice->SetSelection(static_cast<int>(i));
            return;
        }
    }
}

// Returns the fallback while nothing is selected. In a newly created dialog a contact with a code
// missing from the choice, say 42, leaves it unselected, and OK then keeps 42.
int ContactDialog::SelectedCode(int fallback) const
{
    const int selection = codeChoice->GetSelection();
    if (selection == wxNOT_FOUND)
        return fallback;
    return static_cast<int>(reinterpret_cast<wxIntPtr>(codeChoice->GetClientData(static_cast<unsigned int>(selection))));
}

int ContactDialog::CodeLimit()
{
    return TheSession().contactLimit;
}

// Refuses one more "don't seat" contact once the limit is reached. With a limit of 5 and five such
// contacts listed, choosing it for a contact of code 3 shows the message and selects 3 again. A
// contact that already had the code may return to it, since it is in the count already. Without a
// list no limit applies.
void ContactDialog::OnCodeSelected(wxCommandEvent& event)
{
    Err::Guard("ContactDialog::OnCodeSelected( wxCommandEvent& )", [&] {
        const int code = SelectedCode(contact.code);
        if (code == Contact::CODE_DONT_SEAT && contact.code != Contact::CODE_DONT_SEAT && contactList &&
            contactList->CountCode(Contact::CODE_DONT_SEAT) >= CodeLimit()) {
            const wxString text = TheLanguage().Tr("MSG_MAX_CONTACT_CODE_101", CodeLimit(), CodeText(code));
            MessageDialog::Show(text, wxEmptyString, this, wxOK, wxOK);
            // The copy still has the code SetContact gave, so the choice returns to that one and
            // not to another code picked in between.
            SelectCode(contact.code);
        }
    });
    event.Skip();
}

void ContactDialog::OnCheckBox(wxCommandEvent& event)
{
    // Setting a sound box sets the message box of its row; clearing a
    // message box clears the sound box of its row.
    const int id = event.GetId();
    // For the leaving row the shared id works out for both boxes. Ticking the sound also ticks the
    // message, while ticking the message sets it to what it already is; clearing the message
    // clears the sound, while clearing the sound changes nothing more. SetValue sends no event, so
    // the handler does not run again.
    if (event.IsChecked()) {
        if (id == ID_LEAVING)
            messageOnLeavingBox->SetValue(true);
        else if (id == ID_SOUND_ON_ENTERING)
            messageOnEnteringBox->SetValue(true);
    } else {
        if (id == ID_MESSAGE_ON_ENTERING)
            soundOnEnteringBox->SetValue(false);
        else if (id == ID_LEAVING)
            soundOnLeavingBox->SetValue(false);
    }
}

// The event is not skipped, which keeps wxDialog's own button handling from ending the dialog with
// the button's id in place of wxOK.
void ContactDialog::OnOk(wxCommandEvent&)
{
    contact.code = SelectedCode(contact.code);
    contact.soundOnEntering = soundOnEnteringBox->GetValue();
    contact.soundOnLeaving = soundOnLeavingBox->GetValue();
    contact.messageOnEntering = messageOnEnteringBox->GetValue();
    contact.messageOnLeaving = messageOnLeavingBox->GetValue();
    // EndModal is valid only in a modal run; otherwise the values are stored and the window stays
    // open.
    if (IsModal())
        EndModal(wxOK);
}

// Leaves the copy as it was, so GetContact gives no half-made changes after a cancel.
void ContactDialog::OnCancel(wxCommandEvent&)
{
    if (IsModal())
        EndModal(wxCANCEL);
}
