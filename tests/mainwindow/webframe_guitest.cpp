// The web window: its build, the variants, what it loads and where new
// windows go, the membership page, load errors, the guest log-on and the
// default browser when there is no web engine (web controls that record);
// then the real web view loading pages from a small HTTP server of the test
// on 127.0.0.1.
#include "controls/webcontrol.h"
#include "mainwindow/support/clientframefixture.h"
#include "mainwindow/support/recordingsender.h"
#include "mainwindow/webframe.h"
#include "support/pageserver.h"
#include "support/fakeusermessages.h"
#include "support/fakewindowplacement.h"
#include "support/recordingwebcontrol.h"

#include <wx/button.h>
#include <wx/log.h>

#include <arpa/inet.h>
#include <atomic>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Status lines and floats go to `calls` with the rest.
class RecordingWebHost : public WebFrameHost, public FakeUserMessages, public FakeWindowPlacement {
public:
    // Both fakes have a member called log, so each is named through its base. They share one
    // vector, which keeps messages, floats and the host's own calls in the order in which they
    // happened.
    RecordingWebHost()
    {
        FakeUserMessages::log = &calls;
        FakeWindowPlacement::log = &calls;
    }

    bool IsGuestOrLoggedOff() const override { return guestOrLoggedOff; }
    std::vector<std::string> ClubWebHosts() const override { return hosts; }
    void EnterClubAsGuest() override { calls.push_back("guest log-on"); }
    void Relogin() override { calls.push_back("relogin"); }
    void OpenInBrowser(const wxString& address) override { calls.push_back("browser: " + address.utf8_string()); }

    // A plain field, so a test can turn a member into a guest between two page events.
    bool guestOrLoggedOff = false;
    std::vector<std::string> hosts = {"tolvenmark.example"};
    std::vector<std::string> calls;
};

// Each test makes its window with Make() and plays the web engine's part by calling the handlers
// stored in the recording control; what the window does in return shows in the control's lists, in
// host.calls or in the sender's frames. The host is a member of the fixture because the window
// keeps calling it until it is destroyed.
class WebWindow : public ClientFrameTest {
protected:
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        sender = std::make_unique<RecordingSender>(*frame, core, *settings, clock);
    }
    void TearDown() override
    {
        // Null when the window has already closed itself, as after the guest button. Destroy()
        // only queues a top-level window for deletion, so the events are pumped next, while the
        // host, the sender and the main window still exist.
        if (web)
            web->Destroy();
        PumpEvents();
        sender.reset();
        ClientFrameTest::TearDown();
    }
    WebFrame* Make()
    {
        web = new WebFrame(frame, wxDefaultSize, host);
        // Destroy events of child windows travel up to their parent as well, so the event's window
        // is compared before the pointer is cleared. This is what lets a test see the closing as
        // web == nullptr.
        web->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
            if (event.GetWindow() == web)
                web = nullptr;
            event.Skip();
        });
        return web;
    }
    // The frame's web control (made on first use).
    RecordingWebControl& Control()
    {
        // Called for its effect: it makes the control if no page has been loaded yet. Without it
        // Last() could be null and the next line would dereference it.
        web->GetWebControl();
        return *webControls.Last();
    }
    bool Called(const std::string& call) const
    {
        return std::find(host.calls.begin(), host.calls.end(), call) != host.calls.end();
    }

    RecordingWebHost host;
    WebFrame* web = nullptr;
    std::unique_ptr<RecordingSender> sender;
};

TEST_F(WebWindow, BuiltHiddenAndShownWhenAPageHasLoaded)
{
    Make();
    EXPECT_EQ(WebFrame::ID_FRAME, web->GetId());
    EXPECT_EQ("WebFrame", web->GetName());
    EXPECT_EQ("Tolvenmark", web->GetTitle());
    EXPECT_EQ(wxSize(700, 580), web->GetSize());
    EXPECT_FALSE(web->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_EQ("Login as &guest (RBV-members only)", web->GetGuestButton()->GetLabel());
    EXPECT_FALSE(web->GetGuestButton()->IsShown());
    EXPECT_TRUE(Called("float on"));
    // Asked of webControls directly, since Control() would itself make the control and spoil the
    // check.
    EXPECT_EQ(nullptr, webControls.Last()) << "the web engine starts with the first page";

    EXPECT_TRUE(web->LoadUrl("https://www.tolvenmark.example/why"));
    EXPECT_EQ(WebFrame::ID_WEBVIEW, Control().GetWindow()->GetId());
    EXPECT_EQ((std::vector<std::string>{"https://www.tolvenmark.example/why?version=600030037"}), Control().loaded);
    // The handlers are called by hand in the order a real engine would report: first its empty
    // page, then the address that was asked for. Only the second may show the window.
    Control().handlers.loaded("about:blank");
    EXPECT_FALSE(web->IsShown()) << "the empty first page shows nothing";
    Control().handlers.loaded("https://www.tolvenmark.example/why?version=600030037");
    EXPECT_TRUE(web->IsShown());
}

TEST_F(WebWindow, VariantsAndReuse)
{
    Make();
    web->ShowGuestOption();
    EXPECT_TRUE(web->IsGuestOption());
    EXPECT_TRUE(web->GetGuestButton()->IsShown());
    // The guest variant is 40 pixels higher than the normal one (580 + 40 = 620), and ShowNormal
    // has to take them off again.
    EXPECT_EQ(wxSize(700, 620), web->GetSize());
    web->ShowNormal();
    EXPECT_FALSE(web->IsGuestOption());
    EXPECT_FALSE(web->GetGuestButton()->IsShown());
    EXPECT_EQ(wxSize(700, 580), web->GetSize());
}

TEST_F(WebWindow, OnlyWebPagesAreLoadedOrFollowed)
{
    Make();
    // Silences log output until the end of the test, as refused addresses may be logged.
    wxLogNull quiet;
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/x"})
        web->LoadUrl(address);
    // Control() makes a control here if the refused addresses did not, so the empty list shows
    // that none of them reached it.
    EXPECT_TRUE(Control().loaded.empty());
    EXPECT_TRUE(web->GetLastAddress().empty());
    // Navigations inside the page: web pages and the empty page only.
    EXPECT_TRUE(Control().handlers.allowNavigation("https://www.tolvenmark.example/next"));
    EXPECT_TRUE(Control().handlers.allowNavigation("about:blank"));
    EXPECT_FALSE(Control().handlers.allowNavigation("file:///etc/passwd"));
    EXPECT_FALSE(Control().handlers.allowNavigation("javascript:alert(1)"));
    // A new window goes to the default browser (which checks the address);
    // the web window keeps its page.
    web->LoadUrl("https://www.tolvenmark.example/a");
    Control().handlers.newWindow("https://elsewhere.example/b");
    EXPECT_TRUE(Called("browser: https://elsewhere.example/b"));
    // The one load is page /a; the address of the new window was not loaded here too.
    EXPECT_EQ(1u, Control().loaded.size());
}

TEST_F(WebWindow, MembershipPageLogsAGuestOnAgainOnlyOnTheClubsHost)
{
    Make();
    web->ShowGuestOption();
    const char* success = "https://www.tolvenmark.example/membership/success";
    // Everything but the log-on state is right in this first step, so it shows that a member is
    // not logged on again.
    host.guestOrLoggedOff = false;  // a member
    Control().handlers.navigated(success);
    EXPECT_FALSE(Called("relogin"));
    host.guestOrLoggedOff = true;
    // Now a guest, with one thing wrong at a time: a foreign host, the words in the query instead
    // of the path, and other capitals in the path. The same success address as before then passes,
    // which shows that the log-on state was what held it back.
    Control().handlers.navigated("https://evil.example/membership/success");
    Control().handlers.navigated("https://www.tolvenmark.example/x?membership/success");
    Control().handlers.navigated("https://www.tolvenmark.example/Membership/Success");
    EXPECT_FALSE(Called("relogin"));
    Control().handlers.navigated(success);
    EXPECT_TRUE(Called("relogin"));
    EXPECT_FALSE(web->IsGuestOption()) << "back to the normal variant";
}

TEST_F(WebWindow, LoadErrorsReportAndTheGuestVariantShowsAnEscapedPage)
{
    Make();
    web->LoadUrl("https://www.tolvenmark.example/a");
    // The guest option is off here, so the error gives a status line and an error report but no
    // page of its own.
    Control().handlers.error("https://www.tolvenmark.example/a", "Could not resolve host");
    EXPECT_FALSE(web->IsShown()) << "the normal variant stays hidden";
    EXPECT_TRUE(Called("line1: Can't show start screen. Unable to connect to webserver."));
    EXPECT_TRUE(Control().pages.empty());
    bool reported = false;
    // Looks for the description anywhere in the frames, so the test does not depend on the
    // report's code or its other fields.
    for (const std::string& f : sender->Frames())
        reported = reported || f.find("Could not resolve host") != std::string::npos;
    EXPECT_TRUE(reported) << "the description goes to the server as an error report";

    web->ShowGuestOption();
    // The description contains markup, which has to arrive on the page as text. The checks below
    // look both ways: the raw tag must be absent and its escaped form present, so a page that
    // merely dropped the description would fail too.
    Control().handlers.error("https://www.tolvenmark.example/a", "<img src=x onerror=alert(1)> refused");
    EXPECT_TRUE(web->IsShown());
    EXPECT_EQ(wxSize(500, 300), web->GetSize());
    EXPECT_TRUE(web->GetGuestButton()->IsShown());
    ASSERT_EQ(1u, Control().pages.size());
    const std::string& page = Control().pages[0];
    EXPECT_EQ(std::string::npos, page.find("<img")) << page;
    EXPECT_NE(std::string::npos, page.find("&lt;img src=x onerror=alert(1)&gt; refused")) << page;
    EXPECT_NE(std::string::npos, page.find("You can login as a guest.")) << page;
}

TEST_F(WebWindow, GuestButtonLogsOnAsGuestAndCloses)
{
    Make();
    web->ShowGuestOption();
    wxCommandEvent click(wxEVT_BUTTON, web->GetGuestButton()->GetId());
    click.SetEventObject(web->GetGuestButton());
    // The handler runs before ProcessEvent returns, but the window itself is deleted later from
    // the event loop. Only after PumpEvents has the destroy handler bound in Make() set web to
    // null.
    web->GetGuestButton()->GetEventHandler()->ProcessEvent(click);
    PumpEvents();
    EXPECT_EQ(nullptr, web) << "closed";
    EXPECT_TRUE(Called("guest log-on"));
    EXPECT_TRUE(Called("float off"));
}

TEST_F(WebWindow, WithoutAWebEngineThePageGoesToTheDefaultBrowser)
{
    // A maker that returns no control plays a machine without a web engine. It is a program-wide
    // setting, so the previous maker is kept and put back right after the load, before any check.
    const WebControlMaker previous =
        SetWebControlMaker([](wxWindow*, int, WebControl::Handlers) { return std::unique_ptr<WebControl>(); });
    Make();
    web->LoadUrl("https://www.tolvenmark.example/why");
    SetWebControlMaker(previous);
    EXPECT_TRUE(Called("browser: https://www.tolvenmark.example/why?version=600030037"));
    EXPECT_FALSE(web->IsShown());
}

// ---- the real web view -----------------------------------------------------------

TEST(RealWebView, LoadsAPageAndFollowsTheMembershipPageOnTheClubsHost)
{
    // The web view comes from its module, loaded here (the program has not
    // linked the web engine).
    if (!WebEngineMissingReason().empty())
        GTEST_SKIP() << "no web engine: " << WebEngineMissingReason();
    PageServer server({{"/start", "<html><body><p>Start</p></body></html>"},
                       {"/membership/success", "<html><body>Welcome</body></html>"}});
    RecordingWebHost host;
    // The page server runs on the loopback host, so that host has to count as the club's for the
    // membership page to be recognised.
    host.hosts = {"127.0.0.1"};
    host.guestOrLoggedOff = true;
    auto* web = new WebFrame(nullptr, wxDefaultSize, host);
    web->LoadUrl(wxString::FromUTF8(server.Url("/start")));
    // PumpUntil keeps the event loop turning, without which the engine could not report the page.
    // The minute is an upper limit, and the wait ends as soon as the window shows.
    ASSERT_TRUE(PumpUntil([&] { return web->IsShown(); }, std::chrono::seconds(60)))
        << "the page did not load: " << testing::PrintToString(host.calls);
    // Seen from the server's side: the version query is part of the request itself, and the page
    // was fetched once.
    EXPECT_EQ((std::vector<std::string>{"/start?version=600030037"}), server.Requests());

    // A script that leaves for a local file is stopped; the page stays.
    // The engine asks before it leaves, through the event of its library
    // (loaded by the module, not linked here; the frame's own handler, bound
    // first, is asked after this one); the check follows once the answer
    // has been handled.
    void* engine = dlopen("libwx_gtk3u_webview-3.2.so.0", RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD loads nothing: it gives a handle only if the library is already in the process,
    // so null means that the module did not bring it in.
    ASSERT_NE(nullptr, engine) << "the web engine's library is not loaded";
    // dlsym gives the address of the exported variable, not the event type itself, which is why
    // the value is read through the pointer in the Bind below.
    const auto* navigating = static_cast<const wxEventType*>(dlsym(engine, "wxEVT_WEBVIEW_NAVIGATING"));
    dlclose(engine);  // the module keeps it
    ASSERT_NE(nullptr, navigating);
    bool answered = false;
    web->GetWebControl()->GetWindow()->Bind(wxEventTypeTag<wxEvent>(*navigating), [&](wxEvent& event) {
        // Skip passes the event on to the frame's own handler, which makes the decision. CallAfter
        // queues the flag for a later turn of the event loop, so it is set after all handlers of
        // this event have run.
        event.Skip();
        web->CallAfter([&] { answered = true; });
    });
    // Goes to the control directly: the window's own LoadUrl turns such an address away before the
    // engine sees it, and the navigation handler would not be tested.
    web->GetWebControl()->LoadUrl("file:///etc/hostname");
    ASSERT_TRUE(PumpUntil([&] { return answered; }, std::chrono::seconds(30))) << "the engine never asked";
    PumpEvents();
    EXPECT_EQ(wxString::FromUTF8(server.Url("/start?version=600030037")), web->GetWebControl()->GetCurrentUrl());

    web->GetWebControl()->LoadUrl(wxString::FromUTF8(server.Url("/membership/success")));
    EXPECT_TRUE(PumpUntil(
        [&] { return std::find(host.calls.begin(), host.calls.end(), "relogin") != host.calls.end(); },
        std::chrono::seconds(60)))
        << testing::PrintToString(host.calls);
    // The window refers to host, a local of this test, so the queued deletion has to be carried
    // out before the test returns.
    web->Destroy();
    PumpEvents();
}

}  // namespace
