/*
 * Draws the lobby's centre: a framed box with the activity's texts, countdown and buttons, and
 * below it a carousel panel made when first needed. LobbyPanel passes an activity to
 * ActivityFrontPanel, which sets its texts and buttons, fits itself to them and has the lobby lay
 * out again. The box derives its fonts from its parent's font, so the lobby's font has to be set
 * before the box is made or restyled. Button clicks go to the lobby services.
 */
#include "lobby/lobbypanel.h"

#include "app/dip.h"
#include "tournaments/carouselfrontpanel.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/fonts.h"
#include "app/gtkmaps.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/buttonpanel.h"
#include "controls/frontpanelframe.h"
#include "app/showntext.h"
#include "lobby/lobbyrules.h"
#include "lobby/lobbyservices.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>


wxIMPLEMENT_DYNAMIC_CLASS(LobbyPanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(ActivityFrontPanel, wxPanel);

wxBEGIN_EVENT_TABLE(ActivityFrontPanel, wxPanel)
    EVT_TIMER(ActivityFrontPanel::ID_TIMER, ActivityFrontPanel::OnTimer)
    EVT_PAINT(ActivityFrontPanel::OnPaint)
wxEND_EVENT_TABLE()

namespace {

wxString TimeLeft(int seconds)
{
    return Language::Wx(TheLanguage().FormatTimeLeft(seconds));
}

wxFont RelativeFont(const wxWindow* window, int offset, int weight)
{
    return TheFonts().GetRelativeFont(window, offset, weight);
}

// The box's texts and buttons are bold, this many sizes above the lobby's
// font.
enum { TITLE_OFFSET = 4, NAME_OFFSET = 3, COUNTDOWN_OFFSET = 3, CAPTION_OFFSET = 0, BUTTON_OFFSET = 0 };

// Sets a label's text only when it differs; true when it changed.
bool SetText(wxStaticText* label, const wxString& text)
{
    // Leaves an equal text alone, so the result tells the caller whether a new layout is needed.
    if (label->GetLabel() == text)
        return false;
    label->SetLabel(text);
    return true;
}

}  // namespace

// ---- activity front panel -------------------------------------------------------

ActivityFrontPanel::ActivityFrontPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
{
    Create(parent, id, pos, size, style);
}

ActivityFrontPanel::~ActivityFrontPanel()
{
    // The timer is null when Create failed before CreateControls.
    if (timer)
        timer->Stop();
}

bool ActivityFrontPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style: painting is left wholly to the
    // handler.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre();
    // Replaces the size from Fit above with one measured in the real fonts.
    UpdateAppearance();
    UpdateTexts();
    return true;
}

void ActivityFrontPanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    titleLabel = new wxStaticText(this, wxID_STATIC, "Tournament", wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(titleLabel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    nameLabel = new wxStaticText(this, wxID_STATIC, "Informatie", wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(nameLabel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    captionLabel = new wxStaticText(this, wxID_STATIC, "T", wxDefaultPosition, wxDefaultSize,
                                    wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(captionLabel, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 10);
    countdownLabel = new wxStaticText(this, wxID_STATIC, "0:00:00", wxDefaultPosition, wxDefaultSize,
                                      wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(countdownLabel, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 10);
    sizer->Add(5, 5, 1, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 5);
    buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(buttonSizer, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 8);
    const auto makeButton = [this](wxWindowID id) {
        auto* button = new ButtonPanel;
        // The font is in place before Create. The call names the base class, so no overriding
        // SetFont runs on a button that has no window yet.
        button->wxWindowBase::SetFont(LabelFont(BUTTON_OFFSET));
        button->Create(this, id, wxDefaultPosition, DipSize(140, 50), wxTAB_TRAVERSAL | wxNO_BORDER);
        return button;
    };
    infoButton = makeButton(ID_INFO);
    tablesButton = makeButton(ID_TABLES);
    teamsButton = makeButton(ID_TEAMS);
    for (ButtonPanel* button : {infoButton, tablesButton, teamsButton}) {
        button->SetMinSize(DipSize(140, 50));
        buttonSizer->Add(button, 0, wxFIXED_MINSIZE | wxALIGN_CENTER_VERTICAL | wxALL, 5);
        button->Bind(wxEVT_BUTTON, &ActivityFrontPanel::OnButton, this);
    }
    // These stay hidden until SetActivity brings a name or SetCountdown a time; hidden labels add
    // nothing to the box's height.
    nameLabel->Hide();
    captionLabel->Hide();
    countdownLabel->Hide();
    // SetCountdown uses the timer without a null test, so it may be called after a successful
    // Create and not before.
    timer = std::make_unique<wxTimer>(this, ID_TIMER);
}

// Starts from the parent's font and not the box's own, so a change of the lobby's font arrives
// here through UpdateAppearance.
wxFont ActivityFrontPanel::LabelFont(int offset) const
{
    return RelativeFont(GetParent(), offset, 700);
}

void ActivityFrontPanel::UpdateTexts()
{
    infoButton->SetLabel(Tr("FMAIN_TOURNAMENT_INFO"));
    tablesButton->SetLabel(Tr("FMAIN_VIEW_TABLES"));
    teamsButton->SetLabel(Tr("BUTTON_NEW_TEAMS"));
    FitButtons();
}

void ActivityFrontPanel::FitButtons()
{
    // The size of the size setting, grown where a label (in this language
    // and font) would not show whole.
    const int width = TheConfig().sizeIndex >= 1 ? 160 : 140;
    // Measuring wrapped labels is slow: only a change of width, font or a
    // label fits them again.
    wxString key;
    // The display scale is part of the key because the size passed below is in device pixels. A
    // sizeIndex going from 0 to 1 changes the width from 140 to 160, so the key differs and the
    // labels are fitted again.
    key << width << '|' << GetDPIScaleFactor() << '|' << infoButton->GetFont().GetNativeFontInfoDesc();
    for (const ButtonPanel* button : {infoButton, tablesButton, teamsButton})
        key << '|' << button->GetLabel();
    if (key == fittedFor)
        return;
    fittedFor = key;
    FitButtonLabels({infoButton, tablesButton, teamsButton}, FromDIP(wxSize(width, 50)));
}

void ActivityFrontPanel::UpdateAppearance()
{
    const wxColour background = GetBackgroundColour();
    for (ButtonPanel* button : {infoButton, tablesButton, teamsButton})
        button->SetBackgroundColour(background);
    // Fonts come first, then FitButtons, whose key contains the button font, and FitBox last, as
    // it measures the result of both.
    titleLabel->SetFont(LabelFont(TITLE_OFFSET));
    nameLabel->SetFont(LabelFont(NAME_OFFSET));
    countdownLabel->SetFont(LabelFont(COUNTDOWN_OFFSET));
    captionLabel->SetFont(LabelFont(CAPTION_OFFSET));
    for (ButtonPanel* button : {infoButton, tablesButton, teamsButton})
        button->SetFont(LabelFont(BUTTON_OFFSET));
    FitButtons();
    FitBox();
}

void ActivityFrontPanel::SetLeastSize(const wxSize& size)
{
    leastSize = size;
    FitBox();
}

wxSize ActivityFrontPanel::WholeSize() const
{
    // Measured with the fonts in use: the size table's height holds the
    // texts of its own fonts only.
    wxSize size = GetSizer()->GetMinSize();
    // Raises width and height separately: texts needing 300 x 90 with a least size of 280 x 120
    // give 300 x 120.
    size.IncTo(leastSize);
    return size;
}

void ActivityFrontPanel::FitBox()
{
    const wxSize size = WholeSize();
    // The minimum size also records the last fit, which the check after the next frame compares
    // with a new measurement.
    SetMinSize(size);
    SetSize(size);
    Layout();
    // The toolkit measures a text in a new font (a font just set, a label
    // just shown) only at the window's next frame: measured again then, the
    // box is fitted anew and placed again where it needs another size.
    if (fitAfterFrame)
        return;
    // The box may be destroyed before the frame comes; the weak reference then turns null and the
    // callback does nothing.
    wxWeakRef<ActivityFrontPanel> box(this);
    fitAfterFrame = gtkwindows::AfterNextFrame(this, [box] {
        if (!box || box->IsBeingDeleted())
            return;
        // Reset before FitBox runs below, so that it can ask for another check. The checks end
        // once a measurement equals the size already set.
        box->fitAfterFrame = false;
        // Drops the cached best sizes; without this WholeSize would return the old numbers again.
        for (wxWindow* child : box->GetChildren())
            child->InvalidateBestSize();
        if (box->WholeSize() == box->GetMinSize())
            return;
        box->FitBox();
        box->PlaceAgain();
    });
}

void ActivityFrontPanel::SetActivity(const LobbyActivity& activity)
{
    // The type decides which buttons show and which title is set; the name comes from the activity
    // itself.
    const lobby::FrontButtons buttons = lobby::FrontPanelButtons(activity.type);
    // Without a button the row takes no room: the box is no taller than
    // its texts need (the log-on lobby shows its welcome alone). The row
    // first, as showing it shows every button in it.
    if (wxSizer* panelSizer = GetSizer())
        panelSizer->Show(buttonSizer, buttons.tables || buttons.info || buttons.teams);
    tablesButton->Show(buttons.tables);
    infoButton->Show(buttons.info);
    teamsButton->Show(buttons.teams);
    bool changed = false;
    const wxString title = Language::Wx(TheLanguage().GetActivityTypeName(activity.type, false));
    changed |= SetText(titleLabel, title);
    // The name is the server's: cut to a title's length before the bold
    // label lays it out.
    changed |= SetText(nameLabel, ShownTitle(activity.name));
    // Compares visibility with whether there is a name, so a label that appears or disappears
    // counts as a change even when SetText reported none.
    if (nameLabel->IsShown() != !activity.name.empty()) {
        nameLabel->Show(!activity.name.empty());
        changed = true;
    }
    if (changed)
        Layout();
    // Runs even when no text changed, as the buttons shown may differ from those of the last
    // activity.
    FitBox();
    PlaceAgain();
}

void ActivityFrontPanel::PlaceAgain()
{
    // The lobby centres the box at the size it gives it: a box that fitted
    // itself anew would keep the place the lobby gave its old size.
    if (wxWindow* lobby = GetParent())
        lobby->Layout();
}

void ActivityFrontPanel::SetCountdown(int seconds, const wxString& caption)
{
    // Zero or a negative number ends the countdown: labels hidden, timer stopped, length back to
    // 0.
    if (seconds <= 0) {
        countdownLabel->Hide();
        captionLabel->Hide();
        length = 0;
        timer->Stop();
        stopwatch.Pause();
    } else {
        // Restarts at zero, so a new countdown does not inherit time that passed in the one
        // before.
        stopwatch.Start(0);
        length = seconds;
        countdownLabel->SetLabel(TimeLeft(seconds));
        countdownLabel->Show();
        captionLabel->SetLabel(caption);
        captionLabel->Show();
        timer->Start(1000, wxTIMER_CONTINUOUS);
    }
    FitBox();
    PlaceAgain();
    Refresh();
}

void ActivityFrontPanel::OnTimer(wxTimerEvent&)
{
    // The time left comes from the stopwatch and not from counting ticks, so late or lost timer
    // events don't make the countdown drift.
    const int left = lobby::CountdownLeft(length, stopwatch.Time());
    if (left < 0)
        return;
    const wxString text = TimeLeft(left);
    // True for a shorter text as well as a longer one: going from five characters to four also
    // needs a layout to keep the label centred.
    const bool longer = text.length() != countdownLabel->GetLabel().length();
    countdownLabel->SetLabel(text);
    if (longer)
        Layout();
    // The label keeps the text for zero until SetCountdown or ShowFinished changes it.
    if (left == 0)
        timer->Stop();
}

int ActivityFrontPanel::GetSecondsLeft() const
{
    // OnTimer ignores a negative value; here it is reported as 0.
    return std::max(0, lobby::CountdownLeft(length, stopwatch.Time()));
}

void ActivityFrontPanel::ShowFinished()
{
    captionLabel->SetLabel(wxEmptyString);
    captionLabel->Hide();
    Layout();
    // The countdown's label carries the word, so the next SetCountdown replaces it with a time or
    // hides it.
    countdownLabel->SetLabel(Tr("STR_FINISHED"));
    countdownLabel->Show();
    Layout();
}

void ActivityFrontPanel::OnButton(wxCommandEvent& event)
{
    LobbyServices* services = GetLobbyServices();
    if (!services)
        return;
    // The three buttons share this handler and are told apart by the sender. The activity id is
    // read at the click, so it is the session's present one.
    if (event.GetEventObject() == infoButton)
        services->ShowTournamentInfo(TheSession().activityId);
    else if (event.GetEventObject() == teamsButton)
        services->ShowNewTeamsMatch();
    else if (event.GetEventObject() == tablesButton)
        services->ShowTables();
}

void ActivityFrontPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintFrontPanelFrame(*this, dc);
}

// ---- lobby panel ---------------------------------------------------------------------

LobbyPanel::LobbyPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool LobbyPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // Set before the controls exist, because ActivityFrontPanel reads its parent's font while it
    // is being created.
    SetFont(RelativeFont(parent, 0, 400));
    SetBackgroundColour(GetTableColour());
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    Centre();
    activityPanel->SetActivity(LobbyActivity{-1, -1, 0, wxString()});
    UpdateAppearance();
    return true;
}

void LobbyPanel::CreateControls()
{
    sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    // This spacer and the one at the end stretch equally, which keeps what lies between them
    // vertically centred.
    sizer->Add(5, 5, 1, wxEXPAND | wxALL, 5);
    activityPanel = new ActivityFrontPanel(this, ActivityFrontPanel::ID_PANEL, wxDefaultPosition, wxDefaultSize, 0);
    sizer->Add(activityPanel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // (The carousel's front panel goes here when it is made.)
    sizer->Add(5, 5, 1, wxEXPAND | wxALL, 5);
}

wxColour LobbyPanel::FrontColour()
{
    // A value above 100 lightens, so the boxes stand out from the table colour behind them.
    return GetLightTableColour().ChangeLightness(120);
}

CarouselFrontPanel* LobbyPanel::GetCarouselPanel()
{
    // Made on the first call and returned unchanged afterwards; it starts hidden, and the caller
    // decides when to show it.
    if (carouselPanel)
        return carouselPanel;
    carouselPanel = new CarouselFrontPanel(this, CarouselFrontPanel::ID_PANEL);
    carouselPanel->Hide();
    // Captures nothing and looks up the services at the click, so it holds no pointer that could
    // go stale.
    carouselPanel->SetRegisterHandler([](bool withPartner) {
        if (LobbyServices* services = GetLobbyServices())
            services->ShowCarouselSetup(withPartner);
    });
    // Index 0 is the upper spacer and 1 the activity box, so 2 puts the panel between the box and
    // the lower spacer.
    sizer->Insert(2, carouselPanel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    StyleCarouselPanel();
    return carouselPanel;
}

// Uses carouselPanel without a null test, so callers make sure that it exists.
void LobbyPanel::StyleCarouselPanel()
{
    carouselPanel->SetBackgroundColour(FrontColour());
    carouselPanel->SetMinSize(FromDIP(TheConfig().GetLobbySLPanelSize()));
    carouselPanel->UpdateFonts();
}

void LobbyPanel::UpdateAppearance()
{
    activityPanel->SetBackgroundColour(FrontColour());
    SetBackgroundColour(GetTableColour());
    // Has to precede the box's UpdateAppearance, which works out its label fonts from this one.
    SetFont(TheFonts().GetSizedFont(1, 400));
    activityPanel->UpdateAppearance();
    activityPanel->SetLeastSize(FromDIP(TheConfig().GetLobbyPanelSize()));
    if (carouselPanel)
        StyleCarouselPanel();
    Layout();
}

void LobbyPanel::ObserveCarousel(Carousel& carousel)
{
    carouselSubscription = carousel.Subscribe(this);
    // Called directly to show the carousel's present state at once, without waiting for its next
    // change.
    OnCarouselChanged(carousel);
}

void LobbyPanel::OnCarouselChanged(const Carousel& carousel)
{
    // An available carousel creates the panel when needed, while an unavailable one hides an
    // existing panel and creates none.
    if (carousel.IsAvailable())
        GetCarouselPanel()->Show();
    else if (carouselPanel)
        carouselPanel->Hide();
    Layout();
}

void LobbyPanel::ShowActivity(const LobbyActivity& shown)
{
    activity = shown;
    activityPanel->SetActivity(activity);
    // Runs after the new texts are set, so fonts, least size and layout are applied to the
    // activity now shown.
    UpdateAppearance();
}
