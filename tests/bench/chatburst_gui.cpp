// A burst of 2,000 chat lines arriving in one read, shown by the real
// communication panel in a shown window (run under Xvfb): every line headed
// and coloured by the chat rules and queued, then the one flush that runs
// when the event loop next turns, and the repaint. That is the time the
// window cannot answer the user.
//
// Baselines measured in the same run:
//   RelayoutOnce   one layout and repaint of a full view of 310 lines: the
//                  least that showing anything new in it can cost (and the
//                  baseline of RelayoutByPaint, the layout its repaint does);
//   OneByOne/200   200 of the lines appended one at a time, each with its own
//                  layout and repaint.
// And one line arriving in a full chat (OneLineArrives) against the chat
// rules for that line alone (RulesForOneLine).
//
// With --picture=DIR the program writes the screen after lines arrived one
// by one to DIR/<scene>.png instead of measuring (to compare what is shown
// before and after a change of the drawing). Runs on a display.
#include "controls/richtextctrl.h"
#include "mainwindow/chatrouting.h"
#include "mainwindow/communicationpanel.h"
#include "bench/benchpictures.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>

#include <string>
#include <vector>

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

std::vector<ChatLine> Burst(int count)
{
    std::vector<ChatLine> lines;
    for (int i = 0; i < count; ++i) {
        ChatLine line;
        line.sender = "player" + std::to_string(i % 37);
        line.table = "T" + std::to_string(i % 11);
        line.text = "line " + std::to_string(i) + ": anyone for a quick game? 4\xE2\x99\xA0 or 3NT";
        line.channel = i % 3 == 0 ? 6 : 1;
        line.role = i % 17 == 0 ? 2 : 0;
        lines.push_back(line);
    }
    return lines;
}

struct Window {
    Window()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(1200, 400));
        panel = new CommunicationPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
        frame->Show();
        frame->Layout();
        wxTheApp->Yield(true);
    }
    ~Window()
    {
        frame->Destroy();
        wxTheApp->Yield(true);
    }
    void ShowLines(const std::vector<ChatLine>& lines)
    {
        ChatFacts facts;
        facts.userName = "me";
        facts.inLobby = true;
        for (const ChatLine& line : lines) {
            const ChatRoute route = chatrules::RouteIncoming(line, facts);
            panel->AppendLine(route.kind, wxString::FromUTF8(line.text), route.header);
        }
    }
    wxFrame* frame = nullptr;
    CommunicationPanel* panel = nullptr;
};

void BM_BurstOf2000(benchmark::State& state)
{
    Window window;
    const std::vector<ChatLine> lines = Burst(2000);
    window.ShowLines(Burst(310));
    window.panel->GetOutput()->FlushLines();
    for (auto _ : state) {
        window.ShowLines(lines);
        window.panel->GetOutput()->FlushLines();
        window.panel->GetOutput()->Update();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
    state.counters["lines_kept"] = window.panel->GetOutput()->GetNumberOfLines();
}
BENCHMARK(BM_BurstOf2000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The parts of a burst: the chat rules alone, and the flush of 2,000 queued
// lines alone.
void BM_RulesOnly(benchmark::State& state)
{
    const std::vector<ChatLine> lines = Burst(2000);
    ChatFacts facts;
    facts.userName = "me";
    facts.inLobby = true;
    for (auto _ : state)
        for (const ChatLine& line : lines)
            benchmark::DoNotOptimize(chatrules::RouteIncoming(line, facts));
}
BENCHMARK(BM_RulesOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_FlushOnly(benchmark::State& state)
{
    Window window;
    window.ShowLines(Burst(310));
    RichTextCtrl* output = window.panel->GetOutput();
    output->FlushLines();
    std::vector<RichTextCtrl::Line> lines;
    for (const ChatLine& line : Burst(2000))
        lines.push_back({wxString::FromUTF8(line.text), *wxBLACK, "\x02$" + wxString::FromUTF8(line.sender) + "\x02"});
    for (auto _ : state) {
        output->AppendLines(lines);
        output->Update();
    }
}
BENCHMARK(BM_FlushOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_RelayoutOnce(benchmark::State& state)
{
    Window window;
    window.ShowLines(Burst(310));
    RichTextCtrl* output = window.panel->GetOutput();
    output->FlushLines();
    for (auto _ : state) {
        // Every line laid out again (a layout of an unchanged view does nothing).
        output->GetBuffer().Invalidate(wxRICHTEXT_ALL);
        output->LayoutContent();
        output->Refresh();
        output->Update();
    }
}
BENCHMARK(BM_RelayoutOnce)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same view laid out anew by its repaint, as after a change of the
// window around it (the lobby shown again on entering an activity). Its
// baseline is RelayoutOnce: the layout asked for directly.
void BM_RelayoutByPaint(benchmark::State& state)
{
    Window window;
    window.ShowLines(Burst(310));
    RichTextCtrl* output = window.panel->GetOutput();
    output->FlushLines();
    output->Update();
    long laidOut = 0;
    for (auto _ : state) {
        output->GetBuffer().Invalidate(wxRICHTEXT_ALL);
        output->Refresh();
        // The toolkit paints when the event loop turns.
        while (output->GetBuffer().IsDirty() && wxTheApp->Yield(true)) {
        }
        laidOut += output->GetBuffer().IsDirty() ? 0 : 1;
    }
    state.counters["laid_out"] = static_cast<double>(laidOut) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RelayoutByPaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OneByOne(benchmark::State& state)
{
    Window window;
    window.ShowLines(Burst(310));
    RichTextCtrl* output = window.panel->GetOutput();
    output->FlushLines();
    const std::vector<ChatLine> lines = Burst(static_cast<int>(state.range(0)));
    ChatFacts facts;
    facts.userName = "me";
    facts.inLobby = true;
    for (auto _ : state) {
        for (const ChatLine& line : lines) {
            const ChatRoute route = chatrules::RouteIncoming(line, facts);
            output->AppendLine(wxString::FromUTF8(line.text), *wxBLACK, route.header);
            output->Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OneByOne)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

// One chat line arriving in a chat of 300 lines, the way the program shows
// it: the chat rules, the panel's queue, the flush and the repaint of what
// changed. The chat stays at its line limit, so every tenth line also trims
// the oldest ten.
void BM_OneLineArrives(benchmark::State& state)
{
    Window window;
    window.ShowLines(Burst(300));
    RichTextCtrl* output = window.panel->GetOutput();
    output->FlushLines();
    output->Update();
    const std::vector<ChatLine> lines = Burst(1000);
    size_t next = 0;
    for (auto _ : state) {
        window.ShowLines({lines[next++ % lines.size()]});
        output->FlushLines();
        output->Update();
    }
    state.counters["lines_kept"] = output->GetNumberOfLines();
}
BENCHMARK(BM_OneLineArrives)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Its baseline: the chat rules for one line.
void BM_RulesForOneLine(benchmark::State& state)
{
    const std::vector<ChatLine> lines = Burst(1000);
    ChatFacts facts;
    facts.userName = "me";
    facts.inLobby = true;
    size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(chatrules::RouteIncoming(lines[next++ % lines.size()], facts));
}
BENCHMARK(BM_RulesForOneLine)->Unit(benchmark::kMicrosecond);

// Lines arriving one at a time, each flushed and painted, as in
// OneLineArrives.
void ArriveOneByOne(Window& window, const std::vector<ChatLine>& lines)
{
    RichTextCtrl* output = window.panel->GetOutput();
    for (const ChatLine& line : lines) {
        window.ShowLines({line});
        output->FlushLines();
        output->Update();
    }
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        wxTheApp->Yield(true);
}

// Writes the screen with each scene to dir/<scene>.png.
int TakePictures(const std::string& dir)
{
    int rc = 0;
    auto shoot = [&rc, &dir](const char* name) {
        Settle();
        if (!benchpictures::ShootScreen(dir, name))
            rc = 1;
    };
    const std::vector<ChatLine> lines = Burst(400);
    {
        // Following the bottom: 300 lines, then 25 one by one (two trims).
        Window window;
        window.ShowLines(std::vector<ChatLine>(lines.begin(), lines.begin() + 300));
        window.panel->GetOutput()->FlushLines();
        window.panel->GetOutput()->Update();
        ArriveOneByOne(window, std::vector<ChatLine>(lines.begin() + 300, lines.begin() + 325));
        shoot("chat-following");
    }
    {
        // Scrolled away: the lines arrive while the user reads older ones.
        Window window;
        window.ShowLines(std::vector<ChatLine>(lines.begin(), lines.begin() + 300));
        RichTextCtrl* output = window.panel->GetOutput();
        output->FlushLines();
        output->Update();
        output->SetAutoScroll(false);
        output->Scroll(0, output->GetScrollPos(wxVERTICAL) / 2);
        output->Update();
        ArriveOneByOne(window, std::vector<ChatLine>(lines.begin() + 300, lines.begin() + 325));
        shoot("chat-scrolled-away");
    }
    {
        // A short chat: the lines arrive below the others, no scrolling.
        Window window;
        ArriveOneByOne(window, std::vector<ChatLine>(lines.begin(), lines.begin() + 6));
        shoot("chat-short");
    }
    return rc;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string pictureDir = benchpictures::TakePictureDir(argc, argv);
    wxApp::SetInstance(new BenchApp);
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv))
        return 2;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();
    int rc = 0;
    if (!pictureDir.empty()) {
        rc = TakePictures(pictureDir);
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
