#pragma once
// The two panels of the table view that show the user's place in the
// Tarvelo carousel: CarouselStatusPanel (a framed box with the registration
// and waiting lines) and CarouselEndRoundPanel (the table's centre between
// rounds: what the table waits for, New Round and Stop Playing). Both observe
// the carousel; the end-of-round buttons go to the server through the table
// controller, and the panel changes only when the server's answer updates
// the carousel.
#include "app/dip.h"
#include "model/carousel.h"

#include <wx/panel.h>

class ButtonPanel;
class LabelCtrl;
class TableController;
class wxBoxSizer;

// The end-of-round status line: what the table waits for.
std::string EndRoundStatusKey(const Carousel& carousel, int userChair);

class CarouselStatusPanel : public wxPanel, public Carousel::Observer {
public:
    CarouselStatusPanel() = default;
    CarouselStatusPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = DipSize(400, 400), long style = wxCLIP_CHILDREN);
    void UpdateFonts();
    // Follows the carousel (none: stops); the subscription ends with the panel.
    void ObserveCarousel(Carousel* model) { carouselSubscription = model ? model->Subscribe(this) : Subscription(); }
    void OnCarouselChanged(const Carousel& carousel) override;
    // The registration line and the waiting line.
    const wxString& GetStatusText() const { return status; }
    // The logged-in user's chair (the waiting line asks for the partner's).
    void SetController(TableController* controller) { this->controller = controller; }
    // Draws the framed header and the two lines on any device context: the
    // frame with the panel's colours, the text in the context's own colour.
    void Draw(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);

    wxString status;
    const Carousel* carousel = nullptr;
    TableController* controller = nullptr;
    Subscription carouselSubscription;

    wxDECLARE_DYNAMIC_CLASS(CarouselStatusPanel);
};

class CarouselEndRoundPanel : public wxPanel, public Carousel::Observer {
public:
    enum { ID_NEW_ROUND = 10005, ID_QUIT = 10013 };

    CarouselEndRoundPanel() = default;
    CarouselEndRoundPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = DipSize(400, 300), long style = wxCLIP_CHILDREN);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    void SetController(TableController* controller) { this->controller = controller; }
    // Remembers the carousel and observes it.
    void SetCarousel(Carousel* carousel);
    void UpdateFonts();
    void UpdateStatus();
    void OnCarouselChanged(const Carousel& carousel) override;
    void OnButton(wxCommandEvent& event);

    wxString GetMessage() const;
    wxString GetStatus() const;
    ButtonPanel* GetNewRoundButton() const { return newRound; }
    ButtonPanel* GetQuitButton() const { return quit; }

private:
    void CreateControls();
    void OnPaint(wxPaintEvent& event);

    TableController* controller = nullptr;
    Carousel* carousel = nullptr;
    Subscription carouselSubscription;  // ends with the panel
    wxBoxSizer* inner = nullptr;
    LabelCtrl* message = nullptr;
    LabelCtrl* status = nullptr;
    wxBoxSizer* buttonRow = nullptr;
    ButtonPanel* newRound = nullptr;
    ButtonPanel* quit = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CarouselEndRoundPanel);
};
