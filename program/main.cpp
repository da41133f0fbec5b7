// Entry point: replaced by the application object once it exists.
#include <wx/app.h>
#include <wx/frame.h>

class PlaceholderApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, 1004, "Tolvenmark", wxDefaultPosition, wxDefaultSize,
                                  wxDEFAULT_FRAME_STYLE, "ClientFrame");
        frame->Show();
        return true;
    }
};
wxIMPLEMENT_APP(PlaceholderApp);
