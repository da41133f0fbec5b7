// The lobby's table list with thousands of tables in one activity (a real
// virtual list control; run under Xvfb):
//   FirstFill        the list takes a fresh activity of 5,000 tables: rows
//                    written, sorted and painted;
//   UpdateTen        one table-list message changing 10 of them: rows
//                    brought up to date in place, sorted and painted;
//   RebuildTen       the same message shown by emptying the list and filling
//                    it again (what an update in place saves);
//   CopyAndSortBaseline  copying the 5,000 records and sorting them by
//                    number: the least any list of them must do.
// Counter bytes_per_row: heap bytes the filled list holds per row.
#include "app/language.h"
#include "lobby/tablelistctrl.h"
#include "model/activityprocess.h"
#include "model/activitytype.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <wx/app.h>
#include <wx/log.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kTables = 5000;

wxFrame* frame = nullptr;

void Fill(ActivityProcess& activity, unsigned seed)
{
    std::mt19937 random(seed);
    Collection<Table>& tables = *activity.GetTables();
    const char* statuses[] = {"spel 3 slag 5", "#b# 2 #a#", "Waiting", "", "spel 12"};
    for (int n = 1; n <= kTables; ++n) {
        auto t = tables.getOrCreate(n);
        t->host = n == 1 ? "#LOBBY#" : "player" + std::to_string(random() % 100000);
        t->scoring = 1 + random() % 2;
        t->mode = 1 + random() % 2;
        t->lowestLevel = 1 + random() % 5;
        t->highestLevel = 6 + random() % 7;
        t->players = random() % 5;
        t->total = t->players + random() % 4;
        t->label = statuses[random() % 5];
        t->state = random() % 4;
    }
}

void ChangeTen(Collection<Table>& tables, std::mt19937& random)
{
    for (int i = 0; i < 10; ++i) {
        auto t = tables.find(2 + random() % (kTables - 1));
        t->players = random() % 5;
        t->total = t->players + random() % 4;
        t->label = "spel " + std::to_string(random() % 30) + " slag " + std::to_string(random() % 13);
    }
}

void Paint(TableListCtrl& list)
{
    list.Refresh(false);
    list.wxListCtrl::Update();  // paint now
}

void FirstFill(benchmark::State& state)
{
    auto activity = std::make_shared<ActivityProcess>();
    activity->id = 7;
    activity->type = ACTIVITY_COMPETITION;
    Fill(*activity, 1);
    auto* list = new TableListCtrl(frame, wxID_ANY);
    frame->Layout();
    for (auto _ : state) {
        list->SetActivity(nullptr);
        list->DeleteAllRows();
        list->SetActivity(activity);  // fills and sorts
        Paint(*list);
    }
    state.counters["rows"] = list->GetItemCount();
    list->Destroy();
}
BENCHMARK(FirstFill)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void UpdateTen(benchmark::State& state)
{
    auto activity = std::make_shared<ActivityProcess>();
    activity->type = ACTIVITY_COMPETITION;
    Fill(*activity, 2);
    auto* list = new TableListCtrl(frame, wxID_ANY);
    list->SetActivity(activity);
    list->SortByColumn(7);  // by players, so changed rows move
    Paint(*list);
    std::mt19937 random(3);
    for (auto _ : state) {
        ChangeTen(*activity->GetTables(), random);
        activity->GetTables()->notifyChanged();
        Paint(*list);
    }
    list->Destroy();
}
BENCHMARK(UpdateTen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void RebuildTen(benchmark::State& state)
{
    auto activity = std::make_shared<ActivityProcess>();
    activity->type = ACTIVITY_COMPETITION;
    Fill(*activity, 2);
    auto* list = new TableListCtrl(frame, wxID_ANY);
    list->SetActivity(activity);
    list->SortByColumn(7);
    Paint(*list);
    std::mt19937 random(3);
    for (auto _ : state) {
        ChangeTen(*activity->GetTables(), random);
        list->DeleteAllRows();
        activity->GetTables()->notifyChanged();
        Paint(*list);
    }
    list->Destroy();
}
BENCHMARK(RebuildTen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void CopyAndSortBaseline(benchmark::State& state)
{
    ActivityProcess activity;
    Fill(activity, 1);
    for (auto _ : state) {
        std::vector<std::unique_ptr<Table>> rows;
        rows.reserve(kTables);
        for (const auto& [number, table] : *activity.GetTables())
            rows.push_back(std::make_unique<Table>(*table));
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->number > b->number; });
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(CopyAndSortBaseline)->Unit(benchmark::kMillisecond);

void MemoryPerRow(benchmark::State& state)
{
    auto activity = std::make_shared<ActivityProcess>();
    activity->type = ACTIVITY_COMPETITION;
    Fill(*activity, 1);
    double perRow = 0;
    for (auto _ : state) {
        auto* list = new TableListCtrl(frame, wxID_ANY);
        Paint(*list);
        const size_t before = mallinfo2().uordblks;
        list->SetActivity(activity);
        Paint(*list);
        const size_t after = mallinfo2().uordblks;
        perRow = static_cast<double>(after - before) / kTables;
        list->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    state.counters["bytes_per_row"] = perRow;
}
BENCHMARK(MemoryPerRow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 2;
    wxTheApp->CallOnInit();
    // Log lines go to standard error: a message box at the end would wait
    // for a user.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    Language english(1, 1);
    english.Install();
    frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    wxTheApp->ProcessPendingEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxEntryCleanup();
    return 0;
}
