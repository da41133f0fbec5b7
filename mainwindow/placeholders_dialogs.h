#pragma once
// The base of stand-ins for modal dialogs that menu commands open and whose
// own issues are still to come. Each keeps the class name,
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
