#pragma once
// Stand-ins for the modal dialogs that menu commands open and whose own
// issues are still to come: the quick-play registration. Each keeps the class name,
// the construction arguments and the calls the main window makes; it shows an
// OK and a Cancel button and returns the values it was given (tests set them
// before pressing OK).
#include "model/table.h"

#include <wx/dialog.h>

class Carousel;

// One OK/Cancel dialog with an explanatory line.
class StandInDialog : public wxDialog {
public:
    StandInDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                  long style);
};

class CarouselSetupDialog : public StandInDialog {
public:
    CarouselSetupDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                        long style = wxCAPTION | wxTAB_TRAVERSAL)
        : StandInDialog(parent, id, title, pos, size, style)
    {
    }
    void SetCarousel(Carousel*, bool withPartner, int, const wxString& partner, bool keep)
    {
        this->withPartner = withPartner;
        partnerName = partner;
        keepTable = keep;
    }
    wxString GetPartnerName() const { return partnerName; }
    int GetScoringMethod() const { return scoringMethod; }
    bool GetKeepTable() const { return false; }

    bool withPartner = false;
    wxString partnerName;
    int scoringMethod = -1;
    bool keepTable = false;
};
