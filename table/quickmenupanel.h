#pragma once
// QuickMenuPanel: the column of large buttons beside the table with the
// requests a seated player makes most often: undo, call the director, claim,
// and in the Tarvelo carousel keep this partner or these opponents for the
// next round; in a team match also the match setup. Each button shows only
// while its request makes sense. The table controller shows the panel while
// the user sits in a seat.
#include "model/carousel.h"

#include <wx/panel.h>

class ButtonPanel;
class TableController;

class QuickMenuPanel : public wxPanel, public Carousel::Observer {
public:
    enum {
        ID_KEEP_TABLE = 10000,
        ID_KEEP_PARTNER = 10001,
        ID_CLAIM = 10002,
        ID_UNDO = 10003,
        ID_CALL_DIRECTOR = 10004,
        ID_SETUP_TEAMS = 10005,
    };

    // The faces of the two keep buttons: a request switched on, and the
    // partner mark.
    static const wxColour TOGGLED_COLOUR;  // (224, 224, 224) darker at 80
    static const wxColour PARTNER_COLOUR;  // (112, 170, 255) lighter at 120

    QuickMenuPanel() = default;
    QuickMenuPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxCLIP_CHILDREN);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxCLIP_CHILDREN);

    void SetController(TableController* controller) { this->controller = controller; }
    // Shows claim, undo, director call and match setup as they make sense now.
    void UpdateButtons();
    void UpdateFonts();
    void UpdateCaptions();
    // Follows the carousel (none: stops); the subscription ends with the panel.
    void ObserveCarousel(Carousel* model) { carouselSubscription = model ? model->Subscribe(this) : Subscription(); }
    void OnCarouselChanged(const Carousel& carousel) override;

    ButtonPanel* GetButton(int id) const;

    void OnUndo(wxCommandEvent& event);
    void OnCallDirector(wxCommandEvent& event);
    void OnClaim(wxCommandEvent& event);
    void OnKeepPartner(wxCommandEvent& event);
    void OnKeepTable(wxCommandEvent& event);
    void OnSetupTeams(wxCommandEvent& event);

private:
    void CreateControls();

    ButtonPanel* undo = nullptr;
    ButtonPanel* callDirector = nullptr;
    ButtonPanel* claim = nullptr;
    ButtonPanel* keepPartner = nullptr;
    ButtonPanel* keepTable = nullptr;
    ButtonPanel* setupTeams = nullptr;
    const Carousel* carousel = nullptr;
    TableController* controller = nullptr;
    Subscription carouselSubscription;

    wxDECLARE_DYNAMIC_CLASS(QuickMenuPanel);
};
