// Repaint of the whole table view at 1600 x 900, in the cards view and in the
// diagram view, in the middle of a board (every hand face up, an auction,
// three tricks and a trick under way), against a baseline measured in the
// same run: the repaint of one plain panel of the same size. Each iteration
// invalidates every window of the view and paints it at once. The cards view
// is measured at 1280 x 720 too (against a plain panel of that size) and
// with the settings' scale factor 2 (card pictures and buffers drawn at
// twice the pixels).
//
// CardPlayed: one card played, from the game's move to the screen updated:
// the table's reactions to the card and the repaint of what they damaged.
//
// With --picture=DIR the program writes the screen with each scene to
// DIR/<scene>.png instead of measuring (to compare what is shown before and
// after a change of the drawing).
//
// Runs on a display (xvfb-run -a -s '-screen 0 1600x900x24').
#include <benchmark/benchmark.h>

#include "app/bitmaps.h"
#include "bench/benchpictures.h"
#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/modelhost.h"
#include "table/tablecontroller.h"
#include "table/tablehost.h"
#include "support/fakeloggedonuser.h"
#include "support/fakecurrenttournament.h"
#include "support/fakedebugswitch.h"
#include "support/fakemainwindowaccess.h"
#include "support/fakeuserattention.h"
#include "support/fakeusermessages.h"
#include "table/tablepanel.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

class QuietHost : public TableHost, public FakeLoggedOnUser, public FakeUserMessages, public FakeMainWindowAccess,
                  public FakeCurrentTournament, public FakeDebugSwitch, public FakeUserAttention {
public:
    wxWindow* GetMainWindow() override { return window; }
    User* FindUser(const std::string&) override { return nullptr; }
    bool SetWaitForReply() override { return true; }
    bool SendCard(int, const Card&) override { return true; }
    bool SendBid(const Bid&) override { return true; }
    void SendCarouselReady(bool) override {}
    void SendCarouselQuit(bool) override {}
    void SendCarouselKeepPartner(bool) override {}
    void SendCarouselKeepTable(bool) override {}
    void SendUndo(int) override {}
    void SendCallDirector(int) override {}
    void ShowTeamsSetup(int) override {}
    std::string GetMatchHost(int) override { return std::string(); }
    void SendVoteResponse(const Vote&, int) override {}
    void SendUserLeaveOpinion(int, int) override {}
    void RequestAttention() override {}
    void FocusOnChat() override {}
    void RaiseMainWindow() override {}
    void SetReviewBidding(bool) override {}
    void DockBidding(bool) override {}
    void DockTricks(bool) override {}
    void EnableReviewTricks(bool) override {}
    void ShowPreviousTrick(bool) override {}
    void RequestSit(int) override {}
    void ShowClaim() override {}
    void ShowTableMessage(const wxString&, const wxString&, std::function<void()> closed) override { closed(); }
    void UpdateControls() override {}
    void PlaySound(SoundRole) override {}
    bool OpenWebPage(const std::string&) override { return true; }
    void SendSystemMessage(const std::string&) override {}
    void ShowIdentity(const std::string&) override {}
    void AddContact(const std::string&, wxWindow*) override {}
    void OpenPrivateChat(const std::string&) override {}
    void FollowPlayer(const std::string&, bool) override {}
    void EditParticipant(const std::string&, wxWindow*) override {}
    wxWindow* window = nullptr;
};

struct UserHost : ModelHost {
    const ClientUser* user = nullptr;
    void Raise(const std::string&, const std::string&) override {}
    void RaiseCode(const std::string&, int, const std::string&) override {}
    void Debug(const std::string&, const std::string&) override {}
    int GetActivityType() const override { return 0; }
    BoardStore* GetCurrentBoardStore() const override { return nullptr; }
    const ClientUser* GetClientUser() const override { return user; }
    std::string Translate(const std::string& key) const override { return key; }
};

// Invalidates a window with all its children and paints them now, in one
// pass as an expose of the whole view would.
void RepaintTree(wxWindow* window)
{
    window->Refresh(false);
    window->Update();
}

// Paint events seen by a window and its children, so that a run can show
// that the children were painted, not only the panel.
int CountPaints(wxWindow* window, int& counter)
{
    window->Bind(wxEVT_PAINT, [&counter](wxPaintEvent& event) {
        ++counter;
        event.Skip();
    });
    int windows = 1;
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            windows += CountPaints(child, counter);
    return windows;
}

// One table view of a style in the middle of a board.
class TableScene {
public:
    explicit TableScene(int viewMode, const wxSize& size = wxSize(1600, 900))
    {
        config->viewMode = viewMode;
        modelHost.user = &user;
        ::modelHost = &modelHost;
        user.userName = "bench";
        user.chair = Chair(Chair::SPECTATOR);
        frame = new wxFrame(nullptr, wxID_ANY, "Table", wxPoint(0, 0), size);
        host.window = frame;
        host.other = &user;
        controller = std::make_unique<TableController>(&game, host);
        controller->CreateTablePanel(frame);
        panel = controller->GetTablePanel();
        panel->Show();
        frame->Show();
        panel->SetSize(frame->GetClientSize());
        NewBoard();
        // Three tricks to West and the lead of the fourth.
        for (int i = 0; i < 13; ++i)
            PlayNext();
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->Yield(true);
        }
    }
    // A board after its auction: each seat holds one suit, West wins every
    // trick and leads again.
    void NewBoard()
    {
        std::string deal;
        for (int i = 1; i <= 52; ++i)
            deal += static_cast<char>('A' + i);
        game.Setup(1, 1, 1, Chair(Chair::SOUTH), 1, deal);
        game.NotifyNewBoard();
        for (int code : {15, 81, 81, 81})
            game.MakeBid(Bid(code), game.GetChairToBid());
        played = 0;
    }
    bool BoardOver() const { return played >= 52; }
    // Plays the next card of the board; false when the board is over.
    bool PlayNext()
    {
        if (played >= 52)
            return false;
        static const int firstCard[4] = {40, 1, 14, 27};
        static const int seat[4] = {Chair::WEST, Chair::NORTH, Chair::EAST, Chair::SOUTH};
        const int trick = played / 4;
        const int turn = played % 4;
        game.MakePlay(Card(firstCard[turn] + trick), Chair(seat[turn]));
        ++played;
        return true;
    }
    wxFrame* GetFrame() const { return frame; }
    ~TableScene()
    {
        controller.reset();
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        ::modelHost = nullptr;
    }
    TablePanel* panel = nullptr;

private:
    UserHost modelHost;
    ClientUser user;
    Game game;
    QuietHost host;
    wxFrame* frame = nullptr;
    std::unique_ptr<TableController> controller;
    int played = 0;
};

void BM_Baseline_PlainPanel(benchmark::State& state)
{
    const wxSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Plain", wxPoint(0, 0), size);
    auto* panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, frame->GetClientSize());
    panel->SetBackgroundColour(wxColour(0, 128, 0));
    frame->Show();
    wxTheApp->Yield(true);
    for (auto _ : state)
        RepaintTree(panel);
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

// The settings' scale factor for one benchmark.
class ScaleFactor {
public:
    explicit ScaleFactor(float factor) : saved(TheSession().scaleFactor) { TheSession().scaleFactor = factor; }
    ~ScaleFactor() { TheSession().scaleFactor = saved; }

private:
    float saved;
};

void BM_TableRepaint(benchmark::State& state, int viewMode, wxSize size, float scale)
{
    ScaleFactor factor(scale);
    TableScene scene(viewMode, size);
    int paints = 0;
    CountPaints(scene.panel, paints);
    for (auto _ : state)
        RepaintTree(scene.panel);
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

void BM_TableRepaint_CardsView(benchmark::State& state) { BM_TableRepaint(state, 0, wxSize(1600, 900), 1.0f); }
void BM_TableRepaint_DiagramView(benchmark::State& state) { BM_TableRepaint(state, 1, wxSize(1600, 900), 1.0f); }
void BM_TableRepaint_CardsView_1280x720(benchmark::State& state)
{
    BM_TableRepaint(state, 0, wxSize(1280, 720), 1.0f);
}
void BM_TableRepaint_CardsView_Scale2(benchmark::State& state) { BM_TableRepaint(state, 0, wxSize(1600, 900), 2.0f); }

// One card's work: the move, the reactions it queued and the repaint of what
// they damaged. A function of its own so that a profiler can single it out
// (callgrind --toggle-collect=*CardToScreen*).
[[gnu::noinline]] void CardToScreen(TableScene& scene, wxWindow* frame)
{
    scene.PlayNext();
    wxTheApp->ProcessPendingEvents();
    frame->Update();
}

void BM_CardPlayed(benchmark::State& state, int viewMode)
{
    TableScene scene(viewMode);
    wxWindow* frame = scene.GetFrame();
    int paints = 0;
    CountPaints(scene.panel, paints);
    paints = 0;
    int boards = 0;
    for (auto _ : state) {
        if (scene.BoardOver()) {
            // A new board between two cards is not part of a card's time.
            scene.NewBoard();
            wxTheApp->ProcessPendingEvents();
            frame->Update();
            ++boards;
        }
        const auto start = std::chrono::steady_clock::now();
        CardToScreen(scene, frame);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
    state.counters["boards"] = boards;
}
void BM_CardPlayed_CardsView(benchmark::State& state) { BM_CardPlayed(state, 0); }
void BM_CardPlayed_DiagramView(benchmark::State& state) { BM_CardPlayed(state, 1); }

BENCHMARK(BM_Baseline_PlainPanel)->Args({1600, 900})->Args({1280, 720})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRepaint_CardsView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRepaint_DiagramView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRepaint_CardsView_1280x720)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableRepaint_CardsView_Scale2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardPlayed_CardsView)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardPlayed_DiagramView)->UseManualTime()->Unit(benchmark::kMillisecond);

// Writes the screen with each scene to dir/<scene>.png.
int TakePictures(const std::string& dir)
{
    struct Picture {
        const char* name;
        int viewMode;
        wxSize size;
        float scale;
    };
    const Picture pictures[] = {
        {"cards", 0, wxSize(1600, 900), 1.0f},
        {"diagram", 1, wxSize(1600, 900), 1.0f},
        {"cards-1280x720", 0, wxSize(1280, 720), 1.0f},
        {"diagram-1280x720", 1, wxSize(1280, 720), 1.0f},
        {"cards-scale2", 0, wxSize(1600, 900), 2.0f},
    };
    int rc = 0;
    for (const Picture& picture : pictures) {
        ScaleFactor factor(picture.scale);
        TableScene scene(picture.viewMode, picture.size);
        RepaintTree(scene.panel);
        for (int i = 0; i < 5; ++i)
            wxTheApp->Yield(true);
        if (!benchpictures::ShootScreen(dir, picture.name))
            rc = 1;
    }
    return rc;
}

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv)
{
    char tmpl[] = "/tmp/tolvenmark-bench-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir)
        return 2;
    setenv("HOME", dir, 1);
    setenv("XDG_CONFIG_HOME", (std::string(dir) + "/.config").c_str(), 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    const std::string pictureDir = benchpictures::TakePictureDir(argc, argv);
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv))
        return 2;
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new wxLogStderr);  // no message box at the end
    int rc = 0;
    {
        ConfigEnvironment environment = ConfigEnvironment::InDirectory(wxString::FromUTF8(dir));
        environment.displaySize = wxSize(1600, 900);
        environment.systemLanguage = 1;
        auto settings = std::make_unique<CConfig>(environment);
        config = settings.get();
        auto translations = std::make_unique<Language>(1, 1);
        translations->Install();
        auto fontService = std::make_unique<Fonts>(*settings);
        fonts = fontService.get();
        auto pictures = std::make_unique<Bitmaps>(*fontService, *settings);
        bitmaps = pictures.get();
        bitmaps->Prepare();
        if (!pictureDir.empty()) {
            rc = TakePictures(pictureDir);
        } else {
            benchmark::Initialize(&argc, argv);
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
        bitmaps = nullptr;
        fonts = nullptr;
        config = nullptr;
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    std::system(("rm -rf '" + std::string(dir) + "'").c_str());
    return rc;
}
