#pragma once
// IdentityFrame: one player's identity window, a notebook with the player's
// convention card (page 0) and his identity (page 1: full name and personal
// information). The mode is fixed when the window is made:
//  - another player's identity is read-only; the user can add the player to
//    his contacts and copy the player's card to his own cards;
//  - the user's own identity (user name exactly the logged-in name) lets him
//    edit and save his personal information and the name-hidden flag, and
//    choose and edit his own current card.
//
// The identity controller makes, finds and discards these windows. A close
// that can be refused only hides the window (it stays cached); a forced close
// destroys it. Two one-shot timers remember that the window asked the server
// for the identity (2 minutes) or the card (10 minutes): while either runs,
// the controller keeps the hidden window.
//
// The card page follows the convention-card store as one of its observers.
#include "model/conventioncarddefaults.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <memory>
#include <string>

class Identity;
class ConventionCardViewPanel;
class IdentityController;
class IdentityHost;
class LabelCtrl;
class RichTextCtrl;
class wxBookCtrlEvent;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxNotebook;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

class IdentityFrame : public wxFrame, public ConventionCardDefaults::Observer {
public:
    // host: the program around the window; controller: carries out the card
    // actions (both kept; they outlive the window).
    IdentityFrame(wxWindow* parent, const std::string& userName, IdentityHost& host, IdentityController* controller,
                  wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);
    ~IdentityFrame() override;

    // The controller is going away: the window calls neither it nor the
    // host again.
    void Detach();

    // A record received from the server.
    void SetIdentity(std::shared_ptr<Identity> identity);
    // "user name - level text".
    void UpdateTitle();
    // Asks the server for the identity and the card again.
    void RequestIdentity();
    // Neither request timer is running.
    bool IsIdle() const;
    // Sends the own identity when it was changed; false when refused.
    bool SaveIdentity();
    void UpdateCharacterCount();
    void UpdateFonts();

    // ---- convention-card page --------------------------------------------
    void SetConventionCard(const ConventionCard& card);
    void RequestCard();
    // Shows the not-in-play label when the player's partnership plays another
    // player's card at the user's table.
    void UpdateCardInPlay();
    void OnConventionCardUpdated(const ConventionCard& card) override;
    void OnConventionCardsChanged(ConventionCardDefaults* store) override;

    // ---- state, for the controller and tests -----------------------------
    std::shared_ptr<Identity> GetIdentity() const { return identity; }
    const std::string& GetUserName() const { return userName; }
    bool IsOther() const { return other; }
    bool IsModified() const { return modified; }
    ConventionCard GetConventionCard() const;
    wxTimer& GetIdentityTimer() { return identityTimer; }
    wxTimer& GetCardTimer() { return cardTimer; }
    wxNotebook* GetNotebook() const { return notebook; }
    ConventionCardViewPanel* GetCardView() const { return cardView; }
    wxStaticText* GetNotInPlayLabel() const { return notInPlayLabel; }
    wxTextCtrl* GetFullNameBox() const { return fullNameBox; }
    RichTextCtrl* GetInformationBox() const { return informationBox; }
    wxCheckBox* GetNameHiddenBox() const { return nameHiddenBox; }
    LabelCtrl* GetLegendLabel() const { return legendLabel; }
    wxStaticText* GetCounterLabel() const { return counterLabel; }
    wxButton* GetButton(int id) const;

private:
    void CreateControls();
    void SetCaptions();
    void Init();
    void ShowCardButtons();
    void LayoutButtons();
    // The personal-info box's background and that of its text style, by mode.
    void StyleInformationBox();
    void AskIdentity();

    void OnClose(wxCloseEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnPersonalInfoChanged(wxCommandEvent& event);
    void OnNameHiddenChanged(wxCommandEvent& event);
    void OnUseAsOwnCard(wxCommandEvent& event);
    void OnAddContact(wxCommandEvent& event);
    void OnShowCards(wxCommandEvent& event);
    void OnEditCard(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    // Null once the controller let the window go (Detach).
    IdentityHost* host;
    IdentityController* controller;
    ConventionCardDefaults* store = nullptr;
    Subscription storeSubscription;
    std::string userName;
    std::shared_ptr<Identity> identity;
    bool other = true;
    bool modified = false;
    wxTimer identityTimer;
    wxTimer cardTimer;

    wxPanel* mainPanel = nullptr;
    wxNotebook* notebook = nullptr;
    wxPanel* cardPage = nullptr;
    wxStaticText* notInPlayLabel = nullptr;
    ConventionCardViewPanel* cardView = nullptr;
    wxPanel* identityPage = nullptr;
    wxStaticText* fullNameLabel = nullptr;
    wxTextCtrl* fullNameBox = nullptr;
    int nameBoxFrame = 0;  // what the name box adds to its text's height
    wxCheckBox* nameHiddenBox = nullptr;
    wxStaticText* informationLabel = nullptr;
    LabelCtrl* legendLabel = nullptr;
    RichTextCtrl* informationBox = nullptr;
    wxStaticText* counterLabel = nullptr;
    wxBoxSizer* buttonRow = nullptr;
    wxButton* useAsOwnButton = nullptr;
    wxButton* addContactButton = nullptr;
    wxButton* showCardsButton = nullptr;
    wxButton* editButton = nullptr;
    wxButton* okButton = nullptr;

    wxDECLARE_CLASS(IdentityFrame);
    wxDECLARE_EVENT_TABLE();
};
