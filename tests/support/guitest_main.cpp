// Test main for GUI tests: a private settings home, a real wx application
// object (windows are created under Xvfb), then every GoogleTest case. A
// toolkit assertion, Gtk-CRITICAL or Gtk-WARNING fails the test it comes in
// (and the run, where it comes outside the tests).
#include "support/asserts.h"
#include "support/gtkcomplaints.h"
#include "support/skipsinci.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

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

int expecting = 0;
int counted = 0;
int outside = 0;
wxString lastMessage;

// The application's clean-up after the tests, bounded: one that hangs is
// reported and ends the program at once rather than at the runner's
// time-out, with nothing said of where.
constexpr unsigned CLEANUP_SECONDS = 60;
void CleanUpTooLong(int)
{
    const char text[] = "GUI test program: the clean-up after the tests did not end within 60 s\n";
    ssize_t written = write(STDERR_FILENO, text, sizeof text - 1);
    (void)written;
    _exit(3);
}

void OnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    lastMessage = msg.empty() ? cond : msg;
    if (expecting > 0) {
        ++counted;
        return;
    }
    const std::string text = "toolkit assertion in " + func.utf8_string() + " (" + file.utf8_string() + ":" +
                             std::to_string(line) + "): " + cond.utf8_string() + " " + msg.utf8_string();
    if (::testing::UnitTest::GetInstance()->current_test_info()) {
        ADD_FAILURE() << text;
        return;
    }
    ++outside;
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}
}  // namespace

ExpectedAsserts::ExpectedAsserts()
{
    ++expecting;
    counted = 0;
}

ExpectedAsserts::~ExpectedAsserts()
{
    --expecting;
}

int ExpectedAsserts::Count() const
{
    return counted;
}

const wxString& ExpectedAsserts::LastMessage() const
{
    return lastMessage;
}

void testasserts::Install()
{
    wxSetAssertHandler(OnAssert);
}

int testasserts::RaisedOutsideTests()
{
    return outside;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    UsePrivateHome();
    setenv("NO_AT_BRIDGE", "1", 1);
    testasserts::Install();
    FailTestsOnGtkComplaints();
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv)) return 2;
    // Log to standard error: the GUI log target would open modal boxes
    // that nobody answers in a test.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();
    int rc = skipsinci::Checked(RUN_ALL_TESTS());
    // A test may have put another handler in; the clean-up's assertions are ours.
    testasserts::Install();
    std::signal(SIGALRM, CleanUpTooLong);
    alarm(CLEANUP_SECONDS);
    wxTheApp->OnExit();
    wxEntryCleanup();
    if ((testasserts::RaisedOutsideTests() > 0 || GtkComplaintsOutsideTests() > 0) && rc == 0)
        rc = 1;
    return rc;
}
