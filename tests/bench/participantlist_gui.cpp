// The participant list of the tournament window with 3,000 pairs, in a shown
// window (run under Xvfb): filling it sorted when the tournament is set, and
// reflecting one participant message (one participant changed in the map,
// the list rebuilt incrementally, sorted and repainted).
//
// Baselines measured in the same run, on a plain report list of the same
// size:
//   PlainFill3000    3,000 rows of two cells inserted, no sorting, no colours:
//                    the least that showing that many rows costs;
//   PlainOneCell     one cell of a 3,000-row list changed and repainted: the
//                    least that showing one change costs.
#include "model/tournament.h"
#include "tournaments/participantlistctrl.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/log.h>

#include <memory>
#include <string>

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

constexpr int kPairs = 3000;

std::string Name(int i)
{
    // Names in no particular order, so that sorting has work to do.
    return "player" + std::to_string((i * 7919) % 10007);
}

std::shared_ptr<Tournament> PairsTournament()
{
    auto t = std::make_shared<Tournament>();
    t->id = 7;
    t->participantType = 2;
    t->numberOfSections = 4;
    ObservedMap<Participant>::Container map;
    for (int i = 1; i <= kPairs; ++i) {
        auto p = std::make_shared<Participant>();
        p->id = i;
        p->state = i % 5;
        p->section = i % 5;
        p->members = {{Name(2 * i), i % 7 != 0, -1}, {Name(2 * i + 1), true, i % 3}};
        map[i] = p;
    }
    t->participants.Replace(map);
    return t;
}

struct Window {
    Window()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(600, 700));
        frame->Show();
        wxTheApp->Yield(true);
    }
    ~Window()
    {
        frame->Destroy();
        wxTheApp->Yield(true);
    }
    wxFrame* frame = nullptr;
};

void BM_Fill3000Pairs(benchmark::State& state)
{
    Window window;
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<Tournament> t = PairsTournament();
        auto* list = new ParticipantListCtrl(window.frame, wxID_ANY, wxDefaultPosition, wxSize(500, 600));
        window.frame->Layout();
        state.ResumeTiming();
        list->SetTournament(t);
        list->Update();
        wxTheApp->Yield(true);
        state.PauseTiming();
        list->Destroy();
        wxTheApp->Yield(true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Fill3000Pairs)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OneParticipantMessage(benchmark::State& state)
{
    Window window;
    std::shared_ptr<Tournament> t = PairsTournament();
    auto* list = new ParticipantListCtrl(window.frame, wxID_ANY, wxDefaultPosition, wxSize(500, 600));
    window.frame->Layout();
    list->SetTournament(t);
    wxTheApp->Yield(true);
    int round = 0;
    for (auto _ : state) {
        const int id = 1 + (round * 131) % kPairs;
        Participant changed = *t->participants.Find(id);
        changed.members[1].name = "substitute" + std::to_string(round++);
        changed.state = round % 5;
        // The map tells the list, which rebuilds and repaints at once.
        t->participants.Update(id, changed);
    }
}
BENCHMARK(BM_OneParticipantMessage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PlainFill3000(benchmark::State& state)
{
    Window window;
    for (auto _ : state) {
        state.PauseTiming();
        auto* list = new wxListCtrl(window.frame, wxID_ANY, wxDefaultPosition, wxSize(500, 600), wxLC_REPORT);
        list->AppendColumn("Player 1");
        list->AppendColumn("Player 2");
        window.frame->Layout();
        state.ResumeTiming();
        for (int i = 0; i < kPairs; ++i) {
            const long row = list->InsertItem(i, wxString::FromUTF8(Name(2 * i)));
            list->SetItem(row, 1, wxString::FromUTF8(Name(2 * i + 1)));
        }
        wxTheApp->Yield(true);
        state.PauseTiming();
        list->Destroy();
        wxTheApp->Yield(true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainFill3000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PlainOneCell(benchmark::State& state)
{
    Window window;
    auto* list = new wxListCtrl(window.frame, wxID_ANY, wxDefaultPosition, wxSize(500, 600), wxLC_REPORT);
    list->AppendColumn("Player 1");
    list->AppendColumn("Player 2");
    for (int i = 0; i < kPairs; ++i) {
        const long row = list->InsertItem(i, wxString::FromUTF8(Name(2 * i)));
        list->SetItem(row, 1, wxString::FromUTF8(Name(2 * i + 1)));
    }
    window.frame->Layout();
    wxTheApp->Yield(true);
    int round = 0;
    for (auto _ : state) {
        list->SetItem((round * 131) % kPairs, 1, "substitute" + std::to_string(round));
        ++round;
        list->Update();
    }
}
BENCHMARK(BM_PlainOneCell)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new BenchApp);
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv))
        return 2;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Info);
    wxTheApp->CallOnInit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
