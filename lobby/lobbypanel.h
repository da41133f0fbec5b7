#pragma once
// The lobby panel: what the main window shows above the communication area
// while the user is not at a table. A coloured area with, centred in it, the
// front panel of the current activity (its kind, name, buttons and the
// countdown of its current phase) and, while the quick-play carousel can be
// joined, the carousel's front panel.
#include "app/dip.h"
#include "model/carousel.h"

#include <wx/panel.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

#include <memory>

class ButtonPanel;
class wxBoxSizer;
class wxStaticText;

// The settings' record of the current activity, as far as the panels read it.
struct LobbyActivity {
    int id = -1;
    int value = -1;
    int type = 0;
    wxString name;
};

class ActivityFrontPanel : public wxPanel {
public:
    enum {
        ID_PANEL = 10257,
        ID_INFO = 10212,
        ID_TABLES = 10000,
        ID_TEAMS = 10000,
        ID_TIMER = 26776,
    };

    ActivityFrontPanel() = default;
    ActivityFrontPanel(wxWindow* parent, wxWindowID id = ID_PANEL, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0);
    ~ActivityFrontPanel() override;
    bool Create(wxWindow* parent, wxWindowID id = ID_PANEL, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    void SetActivity(const LobbyActivity& activity);
    // Seconds <= 0 hides the countdown and stops it.
    void SetCountdown(int seconds, const wxString& caption);
    void ShowFinished();
    int GetSecondsLeft() const;
    // Whether a round countdown runs (set and not hidden again).
    bool HasCountdown() const { return length > 0; }
    void UpdateTexts();
    void UpdateAppearance();
    // The box's least size, the size table's: the box is never smaller,
    // and larger where its texts need more (larger fonts, a scaled desktop).
    void SetLeastSize(const wxSize& size);

    wxStaticText* GetTitleLabel() const { return titleLabel; }
    wxStaticText* GetNameLabel() const { return nameLabel; }
    wxStaticText* GetCaptionLabel() const { return captionLabel; }
    wxStaticText* GetCountdownLabel() const { return countdownLabel; }
    ButtonPanel* GetInfoButton() const { return infoButton; }
    ButtonPanel* GetTablesButton() const { return tablesButton; }
    ButtonPanel* GetTeamsButton() const { return teamsButton; }
    wxTimer* GetTimer() const { return timer.get(); }

    void OnTimer(wxTimerEvent& event);
    void OnButton(wxCommandEvent& event);

private:
    void CreateControls();
    // One size for the three buttons, large enough for every label.
    void FitButtons();
    // The font of the box's texts `offset` sizes above the lobby's.
    wxFont LabelFont(int offset) const;
    // Makes the box as large as its shown texts and buttons need, at least
    // its least size, and lays it out.
    void FitBox();
    // The box's least size, and as large as its shown texts and buttons
    // need as the toolkit measures them now.
    wxSize WholeSize() const;
    // Has the lobby lay the box out again after it changed its own size.
    void PlaceAgain();
    void OnPaint(wxPaintEvent& event);

    wxStaticText* titleLabel = nullptr;
    wxStaticText* nameLabel = nullptr;
    wxStaticText* captionLabel = nullptr;
    wxStaticText* countdownLabel = nullptr;
    wxBoxSizer* buttonSizer = nullptr;
    ButtonPanel* infoButton = nullptr;
    ButtonPanel* tablesButton = nullptr;
    ButtonPanel* teamsButton = nullptr;
    int length = 0;
    wxSize leastSize;
    // Whether the box is fitted again after the window's next frame.
    bool fitAfterFrame = false;
    // What the buttons were last fitted to (width, font, labels).
    wxString fittedFor;
    // Owned here: a timer is no child window, and a running one must not
    // outlive the panel it notifies.
    std::unique_ptr<wxTimer> timer;
    wxStopWatch stopwatch;

    wxDECLARE_DYNAMIC_CLASS(ActivityFrontPanel);
    wxDECLARE_EVENT_TABLE();
};

class CarouselFrontPanel;

class LobbyPanel : public wxPanel, public Carousel::Observer {
public:
    LobbyPanel() = default;
    LobbyPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = DipSize(640, 480), long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = DipSize(640, 480), long style = 0);

    void ObserveCarousel(Carousel& carousel);
    void ObserveCarousel(Carousel* carousel)
    {
        if (carousel)
            ObserveCarousel(*carousel);
    }
    void OnCarouselChanged(const Carousel& carousel) override;
    void ShowActivity(const LobbyActivity& activity);
    void ShowActivity(int id, int type, const wxString& name) { ShowActivity(LobbyActivity{id, -1, type, name}); }
    // The activity shown last.
    const LobbyActivity& GetActivity() const { return activity; }
    // The front panel's countdown (0 or less stops it).
    void SetCountdown(int seconds, const wxString& caption) { activityPanel->SetCountdown(seconds, caption); }
    void ShowFinished() { activityPanel->ShowFinished(); }
    void UpdateAppearance();

    ActivityFrontPanel* GetActivityPanel() const { return activityPanel; }
    // The carousel's front panel, made the first time it is asked for or the
    // carousel becomes available (hidden until then).
    CarouselFrontPanel* GetCarouselPanel();

private:
    void CreateControls();
    void StyleCarouselPanel();
    // The colour of both front panels.
    static wxColour FrontColour();

    wxBoxSizer* sizer = nullptr;
    ActivityFrontPanel* activityPanel = nullptr;
    CarouselFrontPanel* carouselPanel = nullptr;
    Subscription carouselSubscription;  // ends with the panel
    LobbyActivity activity;

    wxDECLARE_DYNAMIC_CLASS(LobbyPanel);
};
