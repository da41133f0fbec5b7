// Test main for GUI tests: a private settings home, a real wx application
// object (windows are created under Xvfb), then every GoogleTest case.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <cstdlib>
#include <string>

namespace {
class GuiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void UsePrivateHome() {
    char tmpl[] = "/tmp/tolvenmark-guitest-XXXXXX";
    if (const char* dir = mkdtemp(tmpl)) {
        setenv("HOME", dir, 1);
        setenv("XDG_CONFIG_HOME", (std::string(dir) + "/.config").c_str(), 1);
    }
}
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    UsePrivateHome();
    setenv("NO_AT_BRIDGE", "1", 1);
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv)) return 2;
    // Log to standard error: the GUI log target would open modal boxes
    // that nobody answers in a test.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();
    const int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
