/*
 * Builds the contact list window and carries its traffic between the main window's host, the
 * server and the list. Records from the server update rows, sound the notices and re-sort; user
 * actions mostly go the other way, as commands whose result comes back later as a record. The
 * selected row drives the rest: any change of selection, focus or record for it leads to
 * RefreshSelectedContact, which may start a user search whose reply ends in SetLocation. Host and
 * its server command may be null, so they are tested before use, and replies hold only a weak
 * reference to the window.
 */
#include "user/contactsframe.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/err.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/chattextctrl.h"
#include "controls/controlservices.h"
#include "controls/inputdialog.h"
#include "controls/labelctrl.h"
#include "controls/messagedialog.h"
#include "controls/placement.h"
#include "model/contact.h"
#include "protocol/async.h"
#include "protocol/servercommand.h"
#include "protocol/soundservice.h"
#include "user/contactdialog.h"
#include "user/contactlistctrl.h"
#include "user/contactshost.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/settings.h>
#include <wx/weakref.h>

#include <algorithm>

#include <memory>

// The dynamic class needs a default constructor, so a window can also be made in two steps:
// construct, then Create.
wxIMPLEMENT_DYNAMIC_CLASS(ContactsFrame, wxFrame);

namespace {

// Compares user names without regard to letter case, as the list does when it finds rows: "Anna"
// and "anna" are the same contact.
bool SameName(const std::string& a, const std::string& b)
{
    return W(a).IsSameAs(W(b), false);
}

}  // namespace

ContactsFrame::ContactsFrame()
{
    Init();
}

// Init has to come before Create: it clears the host and the control pointers that Create then
// fills, so the other order would wipe them.
ContactsFrame::ContactsFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style, ContactsHost* host)
{
    Init();
    Create(parent, id, title, pos, size, style, host);
}

void ContactsFrame::Init()
{
    host = nullptr;
    addButton = editButton = removeButton = closeButton = joinButton = nullptr;
    list = nullptr;
    messageLabel = locationLabel = nullptr;
    messageField = nullptr;
    locationText = nullptr;
}

// The steps depend on each other. UpdateGUI and UpdateTexts use the controls, so CreateControls
// comes first; the size is settled after the fonts, because UpdateGUI ends in Fit and would undo a
// restored size. When the frame itself cannot be made, false is returned with no controls, and
// methods that use them must not be called.
bool ContactsFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style, ContactsHost* services)
{
    host = services;
    if (!wxFrame::Create(parent, id, title, pos, size, style, "frame"))
        return false;
    CreateControls();
    UpdateGUI();

    SetCloseKey(WXK_F9, ID_CLOSE);
    UpdateTexts();
    TakeParentIcons();
    SetName("ContactsFrame");
    SetMinSize(wxSize(MIN_WIDTH, MIN_HEIGHT));
    // Saved geometry has precedence; FirstSize and the centring serve only when there is none to
    // restore.
    if (!RestoreGeometry()) {
        SetSize(FirstSize());
        CentreOnOwnerBelowMenus(this);
    }
    // Setting the box from code raises no checkbox event, so OnTopChanged does not run here;
    // floating the window and ticking the box are therefore two separate steps.
    const bool onTop = TheConfig().contactsOnTop;
    FloatOnMainWindow(onTop);
    GetTopCheckBox()->SetValue(onTop);
    // No contact is selected yet, so the window starts with nowhere to join and the offline text.
    joinButton->Disable();
    ShowLocation("[" + Tr("STR_OFFLINE") + "]", ROLE_OFFLINE);
    Layout();
    return true;
}

// Takes the widest of three needs. With a least width of 240, columns of 260, a scroll bar of 15,
// a border of 2 on each side and 2 pixels of frame, the columns need 260 + 15 + 4 + 2 = 281, which
// wins unless the best size is wider. The height does not follow the content. The list must exist
// before this is called.
wxSize ContactsFrame::FirstSize() const
{
    // Wide enough for every column of the list beside its scroll bar, and
    // for the row of buttons above it.
    const wxSize least = FromDIP(wxSize(FIRST_WIDTH, FIRST_HEIGHT));
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    // SetSize takes the outer size, so the difference between the frame and its client area is
    // added to what the list needs.
    const int columns = list->GetColumnsWidth() + scrollBar + 2 * LIST_BORDER + (GetSize().x - GetClientSize().x);
    const int best = GetBestSize().x;
    return wxSize(std::max({least.x, columns, best}), least.y);
}

ContactsFrame::~ContactsFrame() = default;

bool ContactsFrame::Show(bool show)
{
    return SatelliteFrame::Show(show);
}

// Nests the sizers as frame, panel, then rows: the buttons, the list, a line, and a grid of
// message and location. Only the list has a growing share of the height. The captions given here
// are placeholders until UpdateTexts; the events are bound last, when the controls they name
// exist.
void ContactsFrame::CreateControls()
{
    auto* panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizer(frameSizer);

    auto* main = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(main);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // GTK pads buttons more than their width leaves room for: only the
    // exact-fit style shows a caption on a 30-pixel button.
    addButton = new wxButton(panel, ID_ADD, "+", wxDefaultPosition, DipSize(30, -1), wxBU_EXACTFIT);
    editButton = new wxButton(panel, ID_EDIT, "...", wxDefaultPosition, DipSize(30, -1), wxBU_EXACTFIT);
    removeButton = new wxButton(panel, ID_REMOVE, "-", wxDefaultPosition, DipSize(30, -1), wxBU_EXACTFIT);
    closeButton = new wxButton(panel, ID_CLOSE, "&Close", wxDefaultPosition, DipSize(35, -1), wxBU_EXACTFIT);
    // A hidden window takes no room in its sizer. The button carries ID_CLOSE, the id that Create
    // gives to SetCloseKey along with F9.
    closeButton->Hide();
    auto* topBox = new wxCheckBox(panel, ID_TOP, "Top");
    SetTopCheckBox(topBox, TopPlace::IN_SIZER);
    buttonRow->Add(addButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    buttonRow->Add(editButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    buttonRow->Add(removeButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    buttonRow->AddStretchSpacer();
    buttonRow->Add(closeButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    buttonRow->Add(topBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    main->Add(buttonRow, 0, wxEXPAND);

    list = new ContactListCtrl(panel, ID_LIST, wxDefaultPosition, DipSize(-1, 60), wxLC_REPORT, "listCtrl");
    main->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT, LIST_BORDER);

    main->Add(new wxStaticLine(panel, ID_LINE), 0, wxEXPAND | wxTOP | wxBOTTOM, 3);

    auto* grid = new wxFlexGridSizer(2, 4, 4);
    // Columns count from 0, so 1 is the second one: the fields take the extra width and the labels
    // keep theirs.
    grid->AddGrowableCol(1);
    // Both labels share ID_LABEL, so a search by id cannot tell them apart; use the pointers.
    messageLabel = new wxStaticText(panel, ID_LABEL, "&Message:");
    grid->Add(messageLabel, 0, wxALIGN_CENTER_VERTICAL);
    messageField = new ChatTextCtrl(panel, ID_MESSAGE, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxTE_PROCESS_ENTER);
    messageField->SetMaxLength(MAX_MESSAGE_LENGTH);
    grid->Add(messageField, 1, wxEXPAND);
    locationLabel = new wxStaticText(panel, ID_LABEL, "Location:", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    grid->Add(locationLabel, 0, wxALIGN_CENTER_VERTICAL);
    auto* locationRow = new wxBoxSizer(wxHORIZONTAL);
    locationText = new LabelCtrl(panel, ID_LOCATION, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxBORDER_NONE | LabelCtrl::WRAP);
    locationRow->Add(locationText, 1, wxALIGN_CENTER_VERTICAL);
    joinButton = new wxButton(panel, ID_JOIN, ">>", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    locationRow->Add(joinButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);
    grid->Add(locationRow, 1, wxEXPAND);
    main->Add(grid, 0, wxEXPAND | wxALL, 2);

    BindSatelliteEvents();
    Bind(wxEVT_SET_FOCUS, &ContactsFrame::OnChildFocus, this);
    // Button, list and menu events are command events and climb from the control to the frame, so
    // they can be bound here and told apart by id.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddContact(); }, ID_ADD);
    Bind(wxEVT_BUTTON, &ContactsFrame::OnEditClick, this, ID_EDIT);
    Bind(wxEVT_BUTTON, &ContactsFrame::OnDelClick, this, ID_REMOVE);
    Bind(wxEVT_LIST_ITEM_SELECTED, &ContactsFrame::OnContactSelected, this, ID_LIST);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &ContactsFrame::OnContactSelected, this, ID_LIST);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &ContactsFrame::OnContactActivated, this, ID_LIST);
    Bind(wxEVT_LIST_COL_CLICK, &ContactsFrame::OnContactsColLeftClick, this, ID_LIST);
    Bind(wxEVT_BUTTON, &ContactsFrame::OnButtonJoinClick, this, ID_JOIN);
    // The range runs from 6084 to 6086 and so covers add, edit and delete. The private chat entry,
    // 6072, lies outside it and needs a binding of its own. A new menu id must fall in the range
    // or be bound too.
    Bind(wxEVT_MENU, &ContactsFrame::OnContextMenu, this, ID_MENU_ADD, ID_MENU_DELETE);
    Bind(wxEVT_MENU, &ContactsFrame::OnContextMenu, this, ID_MENU_PRIVATE_CHAT);

    // Mouse and focus events do not climb to the parent, so they are bound on each control itself.
    // The frame's own focus binding above does not see the focus of its children.
    list->Bind(wxEVT_RIGHT_DOWN, &ContactsFrame::OnContactsRightDown, this);
    for (wxWindow* child : {static_cast<wxWindow*>(list), static_cast<wxWindow*>(messageLabel),
                            static_cast<wxWindow*>(messageField), static_cast<wxWindow*>(locationLabel),
                            static_cast<wxWindow*>(locationText)})
        child->Bind(wxEVT_SET_FOCUS, &ContactsFrame::OnChildFocus, this);
    messageField->Bind(wxEVT_KEY_DOWN, &ContactsFrame::OnMessageKeyDown, this);
}

void ContactsFrame::UpdateTexts()
{
    SetTitle(Tr("FCONTACTS_TITLE"));
    addButton->SetToolTip(Tr("FCONTACTS_MENU_CONTACT_ADD"));
    editButton->SetToolTip(Tr("FCONTACTS_MENU_CONTACT_EDIT"));
    removeButton->SetToolTip(Tr("FCONTACTS_MENU_CONTACT_REMOVE"));
    messageLabel->SetLabel(Tr("FCONTACTS_MESSAGE"));
    locationLabel->SetLabel(Tr("FCONTACTS_LOCATION"));
    joinButton->SetLabel(Tr("FCONTACTS_JOIN"));
    joinButton->SetToolTip(Tr("FCONTACTS_JOIN_TOOLTIP"));
}

// Sets the font on each control by name, since existing children do not reliably follow a later
// change of the frame's font. A control added to the window has to be added here as well. Fit at
// the end resizes the window to its content.
void ContactsFrame::UpdateGUI()
{
    Err::Guard("ContactsFrame::UpdateGUI()", [&] {
        const wxFont font = controlsvc::DefaultFont(400);
        for (wxWindow* window :
             {static_cast<wxWindow*>(addButton), static_cast<wxWindow*>(editButton),
              static_cast<wxWindow*>(removeButton), static_cast<wxWindow*>(GetTopCheckBox()), static_cast<wxWindow*>(list),
              static_cast<wxWindow*>(messageLabel), static_cast<wxWindow*>(locationLabel),
              static_cast<wxWindow*>(locationText), static_cast<wxWindow*>(joinButton),
              static_cast<wxWindow*>(messageField), static_cast<wxWindow*>(this)})
            window->SetFont(font);
        Refresh();
        Layout();
        Fit();
    });
}

// ---- records from the server --------------------------------------------------

void ContactsFrame::ClearContacts()
{
    // The rows go first: with none left, the refresh finds no selection, blanks the location and
    // disables the join button without asking the server.
    list->DeleteAllItems();
    RefreshSelectedContact();
}

// Compares the record with the row still holding the old state, so this must happen before
// UpdateContact overwrites it. A row that is absent and gets a record with present set plays the
// entering sound and shows the line, each only if the row asks for it; a second record with the
// same presence announces nothing.
void ContactsFrame::OnContactReceived(const Contact& contact)
{
    // The row's notices before the record decide; a name not listed yet is
    // never announced, so the whole list after log-on is silent.
    if (Contact* row = list->GetContact(list->FindContact(W(contact.name)))) {
        if (row->present != contact.present) {
            SoundService* sound = host ? host->GetSoundService() : nullptr;
            if (contact.present) {
                if (row->soundOnEntering && sound)
                    sound->Play(SoundRole::ContactEntered);
                if (row->messageOnEntering && host)
                    host->DisplayMessage(Tr("MSG_USER_ENTERED_CLUB", contact.name).utf8_string(), 5);
            } else {
                if (row->soundOnLeaving && sound)
                    sound->Play(SoundRole::ContactLeft);
                if (row->messageOnLeaving && host)
                    host->DisplayMessage(Tr("MSG_USER_LEFT_CLUB", contact.name).utf8_string(), 5);
            }
            row->present = contact.present;
        }
    }
    // Runs for unlisted names too; this is how new rows come into the list.
    UpdateContact(contact);
}

// Writes the record into its row, sorts again and puts the selection back on the same contact,
// wherever his row now stands.
void ContactsFrame::UpdateContact(const Contact& contact)
{
    Err::Guard("ContactsFrame::UpdateContact(const Contact & )", [&] {
        const Contact* selected = list->GetSelectedContact();
        // A copy, because the pointer belongs to a row of the list that is about to change; only
        // the name is needed afterwards, to find the row again.
        const std::unique_ptr<Contact> remembered(selected ? new Contact(*selected) : nullptr);
        list->UpdateContact(contact);
        // Column 0 asks for the order already in force, so a contact whose presence has changed
        // moves to his new place.
        list->SortBy(0, true);
        list->Refresh();
        if (remembered) {
            list->SelectContact(*remembered);
            // Only a record of the selected contact can change what the location shows. Without
            // this test, each record of a long list would try to start a user search.
            if (SameName(remembered->name, contact.name))
                RefreshSelectedContact();
        }
    });
}

// ---- where the selected contact is --------------------------------------------

void ContactsFrame::ShowLocation(const wxString& text, int role)
{
    locationText->SetForegroundColour(GetRoleTextColour(role));
    locationText->SetLabel(text);
    locationText->Refresh();
}

// Has four ends: no selection blanks the text, an absent contact shows offline, a missing or busy
// command leaves the text alone, and otherwise a search starts whose reply goes to OnSearchReply.
void ContactsFrame::RefreshSelectedContact()
{
    Err::Guard("ContactsFrame::RefreshSelectedContact( bool )", [&] {
        // Disabled first, so that each early return leaves it so. Only SetLocation enables it
        // again, once the contact is known to be in an activity.
        joinButton->Disable();
        const Contact* selected = list->GetSelectedContact();
        if (!selected) {
            locationText->SetLabel(wxEmptyString);
            return;
        }
        if (!selected->present) {
            ShowLocation("[" + Tr("STR_OFFLINE") + "]", ROLE_OFFLINE);
            return;
        }
        // One user search at a time; the location keeps its text until the answer.
        ServerCommand* command = host ? host->GetServerCommand() : nullptr;
        if (!command || !command->SetWaitForReply())
            return;
        // The reply may come after the window is destroyed; the weak reference is then null and
        // the reply is dropped.
        wxWeakRef<ContactsFrame> self(this);
        command->SearchUser(selected->name, [self](const Async& reply) {
            if (self)
                self->OnSearchReply(reply);
        });
    });
}

// Merges a search reply into the contact's row. A failed search, or a reply without a contact,
// changes nothing.
void ContactsFrame::OnSearchReply(const Async& reply)
{
    const std::shared_ptr<Contact> found = reply.success ? reply.As<Contact>() : nullptr;
    if (!found)
        return;
    // Looked up again by name, because between question and answer the row may have moved or been
    // removed.
    Contact* row = list->GetContact(list->FindContact(W(found->name)));
    if (!row)
        return;
    // Where he is comes from the answer; what the user set stays.
    row->present = found->present;
    row->activityId = found->activityId;
    row->activityType = found->activityType;
    row->activityName = found->activityName;
    row->location = found->location;
    // Passed as a copy, because SetLocation hands it to the list, which writes it into this same
    // row; source and target must not be one object.
    SetLocation(Contact(*row));
    wxLogVerbose("Location of '%s': activity %d, table %d.", W(row->name), row->activityId, row->location.number);
}

// Stores the contact in his row in any case, but touches the location text and join button only if
// he is the selected one. The user may have chosen another row while the search ran.
void ContactsFrame::SetLocation(const Contact& contact)
{
    Err::Guard("ContactsFrame::SetLocation(const Contact & )", [&] {
        list->UpdateContact(contact);
        list->SortBy(0, true);
        const Contact* selected = list->GetSelectedContact();
        if (!selected || !SameName(selected->name, contact.name))
            return;
        // Activity 0 leaves nothing to join.
        if (contact.activityId == 0) {
            joinButton->Disable();
            return;
        }
        joinButton->Enable();
        // The number picks the text, and OnButtonJoinClick reads the same number from the row. In
        // activity 7, number 0 shows the activity's title and joins activity 7; number 1 shows the
        // lobby and joins table 1; number 12 shows the host's name and joins table 12.
        switch (contact.location.number) {
        case 0:
            ShowLocation(W(TheLanguage().FormatActivityTitle(contact.activityType, contact.activityName, false)),
                         ROLE_ACTIVITY);
            break;
        case 1:
            ShowLocation(Tr("STR_LOBBY"), ROLE_LOCATION);
            break;
        default:
            if (TheSession().activityType == ACTIVITY_TOURNAMENT)
                ShowLocation(Tr("STR_TABLE") + " " + controlsvc::TableLabel(W(contact.location.host)), ROLE_LOCATION);
            else
                ShowLocation(W(contact.location.host), ROLE_LOCATION);
            break;
        }
    });
}

// ---- adding, changing and removing ------------------------------------------

void ContactsFrame::AddContact()
{
    // Declared outside the block so that the name outlives the dialog, which is gone before the
    // server is asked.
    wxString name;
    {
        InputDialog dialog(this, Tr("FDIALOGINPUT_ADD_CONTACT_TITLE"), Tr("FDIALOGINPUT_ADD_CONTACT_PROMPT"),
                           wxEmptyString, 0);
        if (dialog.ShowModal() != wxOK)
            return;
        name = dialog.GetValue();
    }
    if (name.empty())
        return;
    ServerCommand* command = host ? host->GetServerCommand() : nullptr;
    if (!command)
        return;
    wxWeakRef<ContactsFrame> self(this);
    // The outcome of the request becomes the userKnown argument, so an unknown name ends in a
    // message box and not in the contact dialog.
    command->UsernameGet(name.utf8_string(), [self](const Async& reply) {
        if (!self)
            return;
        // The name as the server writes it.
        self->AddContactByName(W(reply.Text()), reply.success, self.get());
    });
}

// Adds no row itself. A new contact starts with nothing but his name and takes the same way
// through EditContact as a listed one; his row appears when the server's record arrives.
void ContactsFrame::AddContactByName(const wxString& name, bool userKnown, wxWindow* parent)
{
    if (!userKnown) {
        MessageDialog::Show(Tr("MSG_CONTACT_USERNAME_UNKNOWN"), wxEmptyString, parent, wxOK, wxOK);
        return;
    }
    if (list->FindContact(name) >= 0) {
        MessageDialog::Show(Tr("MSG_CONTACT_ALREADY_ADDED"), wxEmptyString, parent, wxOK, wxOK);
        return;
    }
    EditContact(Contact(name.utf8_string()), parent ? parent : this);
}

// Shows the dialog and sends the result, leaving the list alone. The contact must not be a
// reference into a row: events go on while the dialog is open, and a record or a cleared list
// could change or delete it. Without a host or a command, nothing is sent.
void ContactsFrame::EditContact(const Contact& contact, wxWindow* parent)
{
    ContactDialog dialog(parent, ContactDialog::ID_DIALOG, "ContactDialog", wxDefaultPosition, DipSize(400, 300),
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    dialog.SetContact(contact, list);
    if (dialog.ShowModal() != wxOK)
        return;
    const Contact& result = dialog.GetContact();
    if (ServerCommand* command = host ? host->GetServerCommand() : nullptr)
        command->ContactSet(result.name, result.code, result.GetNotificationFlags(), result.note, 0);
}

void ContactsFrame::EditSelectedContact()
{
    Err::Guard("ContactsFrame::EditSelectedContact( )", [&] {
        if (const Contact* selected = list->GetSelectedContact())
            EditContact(Contact(*selected), this);
    });
}

void ContactsFrame::DeleteSelectedContact()
{
    Err::Guard("ContactsFrame::DeleteSelectedContact( )", [&] {
        const Contact* selected = list->GetSelectedContact();
        if (!selected)
            return;
        // The copy serves twice: rows may change while the question is open, and RemoveContact
        // deletes the row's own contact while still being given this one.
        const Contact contact(*selected);
        const wxString name = W(contact.name);
        if (MessageDialog::Show(Tr("MSG_CONTACT_CONFIRM_REMOVAL", contact.name), name, this,
                                wxYES | wxNO, wxYES) != wxYES)
            return;
        if (ServerCommand* command = host ? host->GetServerCommand() : nullptr)
            command->ContactRemove(contact.name);
        // With rows left, the first one is selected next, whichever row was removed. With none
        // left there is nothing to select, so the location and the button are reset by hand.
        list->RemoveContact(contact);
        if (list->GetItemCount() > 0) {
            // Selecting refreshes the location.
            list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        } else {
            locationText->SetLabel(wxEmptyString);
            joinButton->Disable();
        }
    });
}

// ---- private lines ----------------------------------------------------------

void ContactsFrame::OnMessageKeyDown(wxKeyEvent& event)
{
    // Enter on either part of the keyboard is kept back and sends the line; other keys are skipped
    // so that the field can handle them as typing.
    const int key = event.GetKeyCode();
    if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER) {
        event.Skip();
        return;
    }
    SendPrivateLine();
}

// Each early return leaves the text in the field, so a line for an absent contact, or one that
// cannot be sent, is not lost. The field is emptied only after the line has been handed to the
// command.
void ContactsFrame::SendPrivateLine()
{
    wxString text = messageField->GetValue();
    // Trims both ends, so a line of blanks counts as empty and "  hi " is sent as "hi".
    text.Trim(true).Trim(false);
    if (text.empty())
        return;
    const Contact* selected = list->GetSelectedContact();
    if (!selected || !selected->present)
        return;
    const wxString own = host ? wxString::FromUTF8(host->GetUserName()) : wxString();
    // Without regard to letter case, so "anna" cannot write to "Anna" either. The user gets a
    // status line and the text stays.
    if (W(selected->name).IsSameAs(own, false)) {
        if (host)
            host->DisplayMessage(Tr("MSG_MESSAGE_TO_SELF").utf8_string(), 5);
        return;
    }
    ServerCommand* command = host ? host->GetServerCommand() : nullptr;
    if (!command)
        return;
    command->Chat(0, text.utf8_string(), selected->name);
    // Has to come before the field is emptied: it is given no text and so depends on what the
    // field holds.
    messageField->AddValueToHistory();
    messageField->ChangeValue(wxEmptyString);
}

// ---- window events ------------------------------------------------------------

SatelliteHost* ContactsFrame::GetSatelliteHost()
{
    return host;
}

// Called when the window closes for good. Clearing the host turns later handlers into no-ops where
// they need it, which is why each use of host tests for null.
void ContactsFrame::OnClosingForGood()
{
    // The main window goes next.
    host = nullptr;
}

// Asks again on each change of focus, so returning to the window brings the location up to date.
// Skip passes the event on; without it the control would miss its own focus handling.
void ContactsFrame::OnChildFocus(wxFocusEvent& event)
{
    RefreshSelectedContact();
    event.Skip();
}

void ContactsFrame::OnTopChanged(bool on)
{
    TheConfig().contactsOnTop = on;
}

// Bound to both selecting and deselecting, so losing the last selection blanks the location as
// surely as a new one fills it.
void ContactsFrame::OnContactSelected(wxListEvent&)
{
    RefreshSelectedContact();
}

void ContactsFrame::OnContactActivated(wxListEvent&)
{
    const Contact* selected = list->GetSelectedContact();
    if (!selected || !host)
        return;
    if (TheConfig().openChatFromContacts)
        host->OpenPrivateChat(selected->name);
    else
        host->ShowIdentity(selected->name);
}

void ContactsFrame::OnContactsColLeftClick(wxListEvent& event)
{
    Err::Guard("ContactsFrame::OnContactsColLeftClick( wxListEvent& )", [&] {
        // Event columns count from 0, but SortBy counts from 1 and reserves 0 for the present
        // order: a click on the name heading, column 0, sorts by 1, and on the code heading,
        // column 2, by 3.
        list->SortBy(event.GetColumn() + 1, true);
    });
}

void ContactsFrame::OnEditClick(wxCommandEvent&)
{
    Err::Guard("ContactsFrame::OnEditClick( wxCommandEvent& )", [&] { EditSelectedContact(); });
}

void ContactsFrame::OnDelClick(wxCommandEvent&)
{
    Err::Guard("ContactsFrame::OnDelClick( wxCommandEvent& )", [&] { DeleteSelectedContact(); });
}

// Relies on the row's location as the last record or search left it. Only the way to a table
// raises the main window from here.
void ContactsFrame::OnButtonJoinClick(wxCommandEvent&)
{
    Err::Guard("ContactsFrame::OnButtonJoinClick( wxCommandEvent& )", [&] {
        const Contact* selected = list->GetSelectedContact();
        if (!selected || !host)
            return;
        if (selected->location.number >= 1) {
            host->JoinTable(selected->location.number);
            host->RaiseMainWindow();
        } else {
            host->JoinActivity(selected->activityId, 1);
        }
    });
}

// The caller owns the menu and must delete it. The ids are those bound in CreateControls, so an
// entry does nothing unless its id is bound there.
wxMenu* ContactsFrame::CreateContextMenu(bool overRow)
{
    auto* menu = new wxMenu;
    if (overRow) {
        menu->Append(ID_MENU_PRIVATE_CHAT, Tr("FMAIN_MENU_POPUP_OPEN_PRIVATE_CHAT"));
        menu->Append(ID_MENU_EDIT, Tr("MENU_EDIT"));
        menu->Append(ID_MENU_DELETE, Tr("MENU_DELETE"));
    }
    menu->Append(ID_MENU_ADD, Tr("MENU_ADD"));
    return menu;
}

void ContactsFrame::OnContactsRightDown(wxMouseEvent& event)
{
    Err::Guard("ContactsFrame::OnContactsRightDown( wxMouseEvent& )", [&] {
        list->SetFocus();
        int flags = 0;
        // HitTest gives -1 away from the rows; the menu then offers adding only.
        const long row = list->HitTest(event.GetPosition(), flags);
        const bool overRow = row >= 0 && (flags & wxLIST_HITTEST_ONITEM);
        // The menu's commands act on the selected contact, not on the one under the mouse, so the
        // row has to be selected before the menu opens.
        if (overRow)
            list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        // PopupMenu returns only when the menu has closed, so the pointer can delete it at the end
        // of the block.
        std::unique_ptr<wxMenu> menu(CreateContextMenu(overRow));
        list->PopupMenu(menu.get(), event.GetPosition());
    });
}

void ContactsFrame::OnContextMenu(wxCommandEvent& event)
{
    Err::Guard("ContactsFrame::OnContextMenu(wxCommandEvent& )", [&] {
        switch (event.GetId()) {
        case ID_MENU_PRIVATE_CHAT:
            // The selection is read anew here, because the list may have changed while the menu
            // was open; without a selection the command does nothing.
            if (const Contact* selected = list->GetSelectedContact())
                if (host)
                    host->OpenPrivateChat(selected->name);
            break;
        case ID_MENU_ADD: AddContact(); break;
        case ID_MENU_EDIT: EditSelectedContact(); break;
        case ID_MENU_DELETE: DeleteSelectedContact(); break;
        default: break;
        }
    });
}
