#pragma once
// CarouselFrontPanel: the lobby's front panel of the Tarvelo carousel,
// shown by the lobby while the carousel can be joined. It describes the
// carousel, links to its information page and offers registering with or
// without a partner; either button hands the choice to the registration
// handler the lobby installs (the main window's registration).
#include <wx/panel.h>

#include <functional>

class ButtonPanel;
class LabelCtrl;
class wxHyperlinkCtrl;
class wxHyperlinkEvent;
class wxStaticText;

class CarouselFrontPanel : public wxPanel {
public:
    enum { ID_PANEL = 10261, ID_LINK = 10000, ID_WITH_PARTNER = 10260, ID_WITHOUT_PARTNER = 10259 };

    CarouselFrontPanel();
    CarouselFrontPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // Called with true for the with-partner button, false for the other.
    void SetRegisterHandler(std::function<void(bool withPartner)> handler) { registerHandler = std::move(handler); }
    void SetTexts();
    void UpdateFonts();

    wxStaticText* GetTitleText() const { return title; }
    LabelCtrl* GetDescription() const { return description; }
    wxHyperlinkCtrl* GetLink() const { return link; }
    ButtonPanel* GetButton(int id) const;

private:
    void CreateControls();
    // One size for both buttons, large enough for both labels.
    void FitButtons();
    void OnRegister(wxCommandEvent& event);
    void OnLink(wxHyperlinkEvent& event);

    wxStaticText* title = nullptr;
    LabelCtrl* description = nullptr;
    wxHyperlinkCtrl* link = nullptr;
    ButtonPanel* withPartner = nullptr;
    ButtonPanel* withoutPartner = nullptr;
    std::function<void(bool)> registerHandler;

    wxDECLARE_DYNAMIC_CLASS(CarouselFrontPanel);
};
