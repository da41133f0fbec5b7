#pragma once
// TournamentInfoFrame: the window of one tournament: its set-up, director,
// boards, duration, start, fee, participants and notice; the participant
// list; a video note with a test button when the tables have video; and,
// while registration is open, the user's registration with the controls to
// register alone, with a partner, with a team or for automatic matching, or
// to unregister. Once registration is closed it shows why and a button to
// the (interim) results. Users with the right to appoint directors get
// buttons to add and drop them.
//
// The tournament controller makes one per tournament, gives it the shared
// record and asks it to redraw; the window only reads the record. Its
// commands (registration, director changes, information requests) go
// through the controller and its host. Closing it hides it; only a close
// that cannot be refused destroys it.
//
// The window is as high as its contents ask for (with room for the
// participants' rows) and no larger than the room of its screen below the
// main window's menus: on a screen too small for it, the contents scroll
// beside a scroll bar in sight, the participant list having given up its
// extra rows first.
#include <wx/frame.h>

#include <memory>

class LabelCtrl;
class NameValidator;
class ParticipantListCtrl;
class Tournament;
class TournamentController;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxPanel;
class wxScrolledWindow;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

class TournamentInfoFrame : public wxFrame {
public:
    enum {
        ID_FRAME = 10183,
        ID_PANEL = 10184,
        ID_SETUP = 10189,
        ID_LEVEL = 10190,
        ID_DIRECTOR = 10191,
        ID_DROP_DIRECTOR = 10000,
        ID_ADD_DIRECTOR = 10001,
        ID_BOARDS = 10192,
        ID_DURATION = 10193,
        ID_START = 10194,
        ID_FEE = 10195,
        ID_SHOP = 10202,
        ID_PARTICIPANTS = 10196,
        ID_NOTICE = 10197,
        ID_PARTICIPANT_LIST = 10005,
        ID_REFRESH = 10185,
        ID_VIDEO_TEST = 10004,
        ID_REGISTRATION_PANEL = 10021,
        ID_REGISTRATION_STATUS = 10198,
        ID_REGISTRATION_INFO = 10199,
        ID_PARTNER = 10200,
        ID_PAY_FOR_ALL = 10002,
        ID_CLOSED_PLAYER = 10006,
        ID_CLOSED_PARTNER = 10007,
        ID_STATUS_PANEL = 10019,
        ID_STATUS_TEXT = 10203,
        ID_RESULTS = 10056,
        ID_JOIN = 10187,
        ID_CLOSE = 10003,
        ID_REGISTER = 10186,
        ID_UNREGISTER = 10201,
    };

    TournamentInfoFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                        const wxSize& size, long style);
    ~TournamentInfoFrame() override;

    void SetController(TournamentController* owner);
    // Shows that record; the same record again changes nothing.
    void SetTournament(std::shared_ptr<Tournament> shown);
    std::shared_ptr<Tournament> GetTournament() const { return tournament; }
    // Fills the window from the record.
    void UpdateView();
    void UpdateFonts();
    void UpdateCaptions();

    // Before the window shows: the control the keyboard goes to in it, one
    // that no key makes pay, register or open a page; `withKeyboard` false
    // for a window shown without the keyboard, which it finds there once
    // the user gives it the keyboard.
    void ChooseFirstFocus(bool withKeyboard);

    ParticipantListCtrl* GetParticipantList() const { return participantList; }

    // Button handlers (public for the tests that drive them directly).
    void OnBtnRegisterClick(wxCommandEvent& event);
    void OnBtnUnregisterClick(wxCommandEvent& event);
    void SendRegistration(bool wantsMatching, bool hasPartner);

private:
    // Rows of participants that the list makes room for at most.
    static constexpr int MAX_ROWS_SHOWN = 12;

    void CreateControls();
    // The list tall enough for its participants (up to MAX_ROWS_SHOWN).
    void FitParticipantRows();
    // Sizes the window to at least `wanted` (-1: nothing more), 600 wide and
    // what its contents ask for, within the room below the main window's
    // menus; where that is smaller than the contents, they scroll. Its least
    // size follows: 600 wide and the contents, as far as the room lets them
    // be.
    void FitWithin(const wxSize& wanted);
    // What the controls ask for, now.
    wxSize ContentsSize();
    void UpdateRegistrationPanel();
    void UpdateStatusPanel();
    void OnClose(wxCloseEvent& event);
    void OnBtnAddDirectorClick(wxCommandEvent& event);
    void OnBtnDropDirectorClick(wxCommandEvent& event);
    void OnBtnRefreshClick(wxCommandEvent& event);
    void OnBtnJoinClick(wxCommandEvent& event);
    void OnBtnShopClick(wxCommandEvent& event);
    void OnBtnVideoTestClick(wxCommandEvent& event);
    void OnBtnResultsClick(wxCommandEvent& event);
    void OnBtnCloseClick(wxCommandEvent& event);
    void OnChkPayForAllClick(wxCommandEvent& event);
    void AskDirector(bool add);

    TournamentController* controller = nullptr;
    std::shared_ptr<Tournament> tournament;
    std::unique_ptr<NameValidator> validator;
    // The frame around the client area when the window was last fitted, and
    // the height the window had then.
    wxSize fittedFrame;
    int fittedHeight = 0;

    wxScrolledWindow* panel = nullptr;
    // The one child of the scrolled panel that holds every control.
    wxPanel* page = nullptr;
    wxStaticBox* tournamentGroup = nullptr;
    wxStaticText* setupLabel = nullptr;
    wxStaticText* levelLabel = nullptr;
    wxStaticText* directorLabel = nullptr;
    wxStaticText* boardsLabel = nullptr;
    wxStaticText* durationLabel = nullptr;
    wxStaticText* startLabel = nullptr;
    wxStaticText* feeLabel = nullptr;
    wxStaticText* participantsLabel = nullptr;
    wxStaticText* noticeLabel = nullptr;
    LabelCtrl* setupValue = nullptr;
    LabelCtrl* levelValue = nullptr;
    LabelCtrl* directorValue = nullptr;
    LabelCtrl* boardsValue = nullptr;
    LabelCtrl* durationValue = nullptr;
    LabelCtrl* startValue = nullptr;
    LabelCtrl* feeValue = nullptr;
    LabelCtrl* participantsValue = nullptr;
    LabelCtrl* noticeValue = nullptr;
    wxButton* dropDirector = nullptr;
    wxButton* addDirector = nullptr;
    wxButton* shop = nullptr;
    wxStaticBox* participantsGroup = nullptr;
    ParticipantListCtrl* participantList = nullptr;
    wxButton* refresh = nullptr;
    wxBoxSizer* videoSizer = nullptr;
    wxStaticBox* videoGroup = nullptr;
    LabelCtrl* videoNote = nullptr;
    wxButton* videoTest = nullptr;
    wxPanel* registrationPanel = nullptr;
    wxStaticBox* registrationGroup = nullptr;
    LabelCtrl* registrationStatus = nullptr;
    LabelCtrl* registrationInfo = nullptr;
    wxStaticText* partnerLabel = nullptr;
    wxTextCtrl* partner = nullptr;
    wxCheckBox* payForAll = nullptr;
    wxStaticText* closedPlayerLabel = nullptr;
    wxTextCtrl* closedPlayer = nullptr;
    wxStaticText* closedPartnerLabel = nullptr;
    wxTextCtrl* closedPartner = nullptr;
    wxPanel* statusPanel = nullptr;
    wxStaticBox* statusGroup = nullptr;
    LabelCtrl* statusText = nullptr;
    wxButton* results = nullptr;
    wxButton* join = nullptr;
    wxButton* close = nullptr;
    wxButton* registerButton = nullptr;
    wxButton* unregisterButton = nullptr;

    wxDECLARE_CLASS(TournamentInfoFrame);
    wxDECLARE_EVENT_TABLE();
};
