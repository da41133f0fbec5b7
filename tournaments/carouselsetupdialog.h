#pragma once
// Registering for the Tarvelo carousel: CarouselSetupPanel asks for the
// scoring preference (the radios follow what the carousel offers) and, when
// registering with a partner, the partner's user name; CarouselSetupDialog
// holds it with OK and Cancel. The dialog follows the carousel while it is
// open: a registration reported meanwhile, or the carousel going away, ends
// it with Cancel, and it refuses to open at all in that state.
//
// Scoring methods: 1 Match Points, 2 Butler, -1 no preference.
#include "app/dip.h"
#include "model/carousel.h"

#include <wx/dialog.h>
#include <wx/panel.h>

class wxButton;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CarouselSetupPanel : public wxPanel, public Carousel::Observer {
public:
    enum { ID_PANEL = 10258, ID_NO_PREFERENCE = 10002, ID_MATCH_POINTS = 10142, ID_BUTLER = 10000,
           ID_PARTNER = 10149, ID_ENTER = 10151 };
    static constexpr int MAX_PARTNER_LENGTH = 10;

    CarouselSetupPanel();
    CarouselSetupPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    void Init(Carousel* carousel, bool withPartner, int scoringMethod, const wxString& partner);
    void OnCarouselChanged(const Carousel& carousel) override;
    int GetScoringMethod() const;
    wxString GetPartnerName() const;
    void FocusPartner();
    bool IsWithPartner() const { return withPartner; }

    wxRadioButton* GetRadio(int id) const;
    wxTextCtrl* GetPartnerField() const { return partnerField; }
    wxButton* GetEnterButton() const { return enterButton; }

private:
    void CreateControls();
    void SetTexts();

    wxStaticText* registrationText = nullptr;
    wxStaticText* scoringLabel = nullptr;
    wxRadioButton* matchPoints = nullptr;
    wxRadioButton* noPreference = nullptr;
    wxRadioButton* butler = nullptr;
    wxStaticText* partnerLabel = nullptr;
    wxTextCtrl* partnerField = nullptr;
    wxButton* enterButton = nullptr;
    const Carousel* carousel = nullptr;
    bool withPartner = false;

    wxDECLARE_DYNAMIC_CLASS(CarouselSetupPanel);
};

class CarouselSetupDialog : public wxDialog, public Carousel::Observer {
public:
    enum { ID_DIALOG = 10242, ID_OK = 10151, ID_CANCEL = 10255 };

    CarouselSetupDialog();
    CarouselSetupDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = DipSize(400, 300), long style = wxCAPTION | wxTAB_TRAVERSAL);
    ~CarouselSetupDialog() override;

    // Remembers the carousel; refuses (ends with Cancel as soon as it is
    // shown) when the carousel is not available or the user is registered.
    void SetCarousel(Carousel* carousel, bool withPartner, int scoringMethod, const wxString& partner,
                     bool keepTable);
    int ShowModal() override;
    void OnCarouselChanged(const Carousel& carousel) override;
    // OK: stays open, with the partner field focused, while a partner is
    // asked for and none is given.
    void Submit();

    int GetScoringMethod() const;
    wxString GetPartnerName() const;
    // There is no keep-table choice in the dialog.
    bool GetKeepTable() const { return false; }
    CarouselSetupPanel* GetPanel() const { return panel; }

private:
    void CreateControls();
    void SetTexts();
    void Detach();

    CarouselSetupPanel* panel = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;
    Carousel* carousel = nullptr;
    Subscription panelSubscription;  // the panel is the dialog's child
    Subscription dialogSubscription;
    bool refused = false;

    wxDECLARE_DYNAMIC_CLASS(CarouselSetupDialog);
};
