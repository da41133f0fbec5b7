#pragma once
// ContactsFrame: the small tool window with the user's contact list. The
// main window makes it hidden among its satellite windows, shows it from the
// contacts menu entry (F9) and hands it the server's contact records; the
// window shows where the selected contact is (asked from the server with a
// user search), sends him private lines, goes to his table or activity, and
// adds, changes and removes contacts. It announces contacts that log on or
// off by a sound and a status line, as each contact's notices ask.
//
// The window holds no contact data of its own beyond the rows of its list,
// and its list changes only when the server sends a record back (a removal
// excepted, which is applied at once).
//
// A close that may be refused hides the window (it stays visible while the
// main window is minimised); only the end of the program destroys it.
#include "protocol/contactservices.h"

#include "tournaments/satelliteframe.h"

struct Async;
class ChatTextCtrl;
class ContactListCtrl;
class ContactsHost;
class LabelCtrl;
class wxButton;
class wxListEvent;
class wxMenu;
class wxStaticText;

class ContactsFrame : public SatelliteFrame, public ContactServices {
public:
    enum {
        ID_FRAME = 10157,
        ID_PANEL = 10159,
        ID_ADD = 10161,
        ID_EDIT = 10168,
        ID_REMOVE = 10162,
        ID_CLOSE = 5001,
        ID_TOP = 10163,
        ID_LIST = 10160,
        ID_LINE = 10165,
        ID_LABEL = 5105,
        ID_MESSAGE = 10000,
        ID_LOCATION = 10167,
        ID_JOIN = 10166,
        // Pop-up menu of the list.
        ID_MENU_PRIVATE_CHAT = 6072,
        ID_MENU_ADD = 6084,
        ID_MENU_EDIT = 6085,
        ID_MENU_DELETE = 6086,
    };
    static constexpr int MAX_MESSAGE_LENGTH = 255;
    static constexpr int MIN_WIDTH = 180;
    static constexpr int MIN_HEIGHT = 210;
    // The size of a first start: GTK's controls are taller than the minimum
    // allows for, which would leave room for two rows.
    static constexpr int FIRST_WIDTH = 240;
    static constexpr int FIRST_HEIGHT = 320;
    // Room on each side of the list.
    static constexpr int LIST_BORDER = 2;
    // Colour roles of the location text.
    static constexpr int ROLE_OFFLINE = 15;
    static constexpr int ROLE_ACTIVITY = 16;
    static constexpr int ROLE_LOCATION = 17;

    ContactsFrame();
    // host: the main window's services (kept; must outlive the window).
    ContactsFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                  long style, ContactsHost* host);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style, ContactsHost* host);
    ~ContactsFrame() override;

    bool Show(bool show = true) override;

    // ---- from the main window -------------------------------------------
    // Empties the list and refreshes the location (a whole list begins, or
    // the user logged off).
    void ClearContacts() override;
    // One record of the contact-list message.
    void OnContactReceived(const Contact& contact) override;
    // Adds a contact known by name (the player menus, the identity window):
    // refused with a message when the server does not know the user or he
    // is listed already; otherwise the contact dialog, and on OK the record
    // goes to the server. parent: of the boxes and the dialog (null: this).
    void AddContactByName(const wxString& name, bool userKnown, wxWindow* parent);
    // Where the selected contact is: offline at once, else a user search.
    void RefreshSelectedContact();
    // Fonts again after an appearance change.
    void UpdateGUI();
    void UpdateTexts();

    // ---- the user's actions -------------------------------------------------
    void AddContact();
    void EditSelectedContact();
    void DeleteSelectedContact();
    // The pop-up menu of the list: with the three row items when over a row.
    static wxMenu* CreateContextMenu(bool overRow);

    // ---- for the main window and tests --------------------------------------
    ContactListCtrl* GetList() const { return list; }
    ChatTextCtrl* GetMessageField() const { return messageField; }
    LabelCtrl* GetLocationText() const { return locationText; }
    wxButton* GetJoinButton() const { return joinButton; }

private:
    void Init();
    void CreateControls();
    // The size of a first start, when no size was saved.
    wxSize FirstSize() const;
    void UpdateContact(const Contact& contact);
    void SetLocation(const Contact& contact);
    void OnSearchReply(const Async& reply);
    void ShowLocation(const wxString& text, int role);
    void EditContact(const Contact& contact, wxWindow* parent);
    void SendPrivateLine();

    SatelliteHost* GetSatelliteHost() override;
    // ContactsOnTop follows the box.
    void OnTopChanged(bool on) override;
    void OnClosingForGood() override;
    void OnChildFocus(wxFocusEvent& event);
    void OnContactSelected(wxListEvent& event);
    void OnContactActivated(wxListEvent& event);
    void OnContactsColLeftClick(wxListEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnDelClick(wxCommandEvent& event);
    void OnButtonJoinClick(wxCommandEvent& event);
    void OnContactsRightDown(wxMouseEvent& event);
    void OnContextMenu(wxCommandEvent& event);
    void OnMessageKeyDown(wxKeyEvent& event);

    ContactsHost* host = nullptr;
    wxButton* addButton = nullptr;
    wxButton* editButton = nullptr;
    wxButton* removeButton = nullptr;
    wxButton* closeButton = nullptr;
    ContactListCtrl* list = nullptr;
    wxStaticText* messageLabel = nullptr;
    ChatTextCtrl* messageField = nullptr;
    wxStaticText* locationLabel = nullptr;
    LabelCtrl* locationText = nullptr;
    wxButton* joinButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ContactsFrame);
};
