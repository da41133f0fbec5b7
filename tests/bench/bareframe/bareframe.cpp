// The baseline of the whole-program figures: a wx program that only shows a
// frame. It says "bare frame shown" on standard error after the first paint
// and runs until it is signalled (or two minutes pass).
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <cstdio>

namespace {

class BareApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare frame", wxDefaultPosition, wxSize(800, 600));
        frame->Bind(wxEVT_PAINT, [frame, this](wxPaintEvent& event) {
            event.Skip();
            if (!painted) {
                painted = true;
                std::fprintf(stderr, "bare frame shown\n");
                std::fflush(stderr);
            }
            (void)frame;
        });
        frame->Show();
        stop.Bind(wxEVT_TIMER, [frame](wxTimerEvent&) { frame->Destroy(); });
        stop.StartOnce(120000);
        return true;
    }

private:
    bool painted = false;
    wxTimer stop;
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
