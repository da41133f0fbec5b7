// Start-up probe for scripts/startup-timing: shows one frame and reports the
// milliseconds from process start to the frame being shown. Built twice: bare,
// and with the font service and the image store made first, as the program
// makes them before its main window.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>

#include <chrono>
#include <cstdio>

#ifdef WITH_IMAGE_STORE
#include "app/bitmaps.h"
#include "app/colours.h"
#include "app/displaysettings.h"
#include "app/fonts.h"
#include "app/windows_dpi.h"
#endif

namespace {
// Taken during static initialisation, before main.
const auto processStart = std::chrono::steady_clock::now();

double MsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
}
}  // namespace

class ProbeApp : public wxApp {
public:
    bool OnInit() override {
#ifdef WITH_IMAGE_STORE
        wxLog::SetLogLevel(wxLOG_Warning);
        const double before = MsSinceStart();
        static FixedDisplaySettings settings;
        UseColourSettings(&settings);
        fonts = new Fonts(settings);
        if (loadDPIAwareness()) {
            const DisplayScaling scaling = DecideDisplayScaling(GetDpiAwareness(), settings.hiDPI, true);
            settings.hiDPI = scaling.hiDPI;
            if (scaling.systemDpi > 0) fonts->SetDPI(scaling.systemDpi);
        }
        const double afterFonts = MsSinceStart();
        bitmaps = new Bitmaps(*fonts, settings);
        const double afterBitmaps = MsSinceStart();
        std::printf("fonts %.1f ms, image store %.1f ms\n", afterFonts - before, afterBitmaps - afterFonts);
#endif
        frame = new wxFrame(nullptr, wxID_ANY, "Tolvenmark", wxDefaultPosition, wxSize(800, 600));
        frame->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
            e.Skip();
            if (!reported) {
                reported = true;
                std::printf("shown %.1f ms\n", MsSinceStart());
                std::fflush(stdout);
                CallAfter([this] { frame->Close(true); });
            }
        });
        frame->Show();
        return true;
    }
    int OnExit() override {
#ifdef WITH_IMAGE_STORE
        delete bitmaps;
        delete fonts;
#endif
        return wxApp::OnExit();
    }

private:
    wxFrame* frame = nullptr;
    bool reported = false;
};

wxIMPLEMENT_APP(ProbeApp);
