// Start-up probe for scripts/startup-timing: shows one frame and reports the
// milliseconds from process start to the frame's first paint. Built as a bare
// frame, and with the font service and the image store made first, as the
// program makes them before its main window (WITH_IMAGE_STORE); either also
// with a text label on the frame (WITH_LABEL), since any real window pays for
// setting up text rendering. With the image store, the cards and symbols of
// the current settings are then prepared, as the program does when idle after
// start-up, and that time is reported too.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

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
            if (scaling.systemDpi > 0) TheFonts().SetDPI(scaling.systemDpi);
        }
        const double afterFonts = MsSinceStart();
        bitmaps = new Bitmaps(*fonts, settings);
        const double afterBitmaps = MsSinceStart();
        std::printf("fonts %.1f ms, image store %.1f ms\n", afterFonts - before, afterBitmaps - afterFonts);
#endif
        frame = new wxFrame(nullptr, wxID_ANY, "Tolvenmark", wxDefaultPosition, wxSize(800, 600));
#ifdef WITH_LABEL
        new wxStaticText(frame, wxID_ANY, "Tolvenmark", wxPoint(20, 20));
#endif
        frame->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
            e.Skip();
            if (!reported) {
                reported = true;
                std::printf("shown %.1f ms\n", MsSinceStart());
#ifdef WITH_IMAGE_STORE
                const double before = MsSinceStart();
                bitmaps->Prepare();
                std::printf("prepared %.1f ms\n", MsSinceStart() - before);
#endif
                std::fflush(stdout);
                // Stay open when the window is being watched from outside.
                if (!std::getenv("STARTUP_PROBE_STAY")) CallAfter([this] { frame->Close(true); });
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
