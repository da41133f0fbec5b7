// The field of one board with 2,000 results, filled by the real field page
// in a shown window (run under Xvfb): the order for the user's side, every
// row's text, the list rows and their measuring and repaint. The target is
// under 100 ms.
//
// Baseline measured in the same run:
//   AppendOnly  the same 2,000 row texts, made beforehand, put into the same
//               kind of list at once with one refresh: the least that
//               showing the field in that list can cost.
//   AppendOneByOne/2000  the rows appended one at a time (each giving the
//               list its new count), as the field was first filled.
// Parts: OrderOnly (the order alone) and TextsOnly (order and row texts).
#include "app/language.h"
#include "controls/labellistbox.h"
#include "model/support/recordinghost.h"
#include "table/gamefieldpanel.h"
#include "table/playedboardrows.h"
#include "table/support/playedboards.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

constexpr int kResults = 2000;

// 2,000 finished plays of one board: contracts, results and scores vary.
std::unique_ptr<CBoard> Field()
{
    auto board = MakeBoard(1, 7, 1);
    for (int i = 0; i < kResults; ++i) {
        PlaySpec play;
        play.id = i;
        play.north = "north" + std::to_string(i);
        play.level = 1 + i % 7;
        play.strain = 1 + i % 5;
        play.penalty = 1 + i % 3;
        play.declarer = i % 4;
        play.tricks = 6 + i % 8;
        play.score = (i % 23) * 10 - 110;
        play.resultNS = (i * 37) % 10000;
        play.resultEW = 10000 - play.resultNS;
        AddPlay(*board, play);
    }
    board->SetCurrentHistory(0);
    return board;
}

struct Window {
    Window()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(600, 700));
        field = new GameFieldPanel(frame, wxID_ANY);
        list = new LabelListBox(frame, wxID_ANY);
        list->Hide();
        frame->Show();
        frame->Layout();
        wxTheApp->Yield(true);
    }
    ~Window()
    {
        frame->Destroy();
        wxTheApp->Yield(true);
    }
    wxFrame* frame = nullptr;
    GameFieldPanel* field = nullptr;
    LabelListBox* list = nullptr;
};

struct Texts {
    Texts()
    {
        language = std::make_unique<Language>(Language::ENGLISH, Language::ENGLISH);
        language->Install();
    }
    RecordingHost model;
    std::unique_ptr<Language> language;
};

void BM_FillField2000(benchmark::State& state)
{
    Texts texts;
    Window window;
    const auto board = Field();
    for (auto _ : state) {
        window.field->FillBoard(board.get());
        window.field->Update();
    }
    state.SetItemsProcessed(state.iterations() * kResults);
    state.counters["rows"] = window.field->GetList()->GetCount();
}
BENCHMARK(BM_FillField2000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AppendOnly(benchmark::State& state)
{
    Texts texts;
    Window window;
    window.list->Show();
    window.field->Hide();
    window.frame->Layout();
    const auto board = Field();
    wxArrayString rows;
    std::vector<void*> data;
    for (const CHistory* game : playedboards::FieldOrder(*board, 1)) {
        rows.Add(playedboards::FormatFieldRow(*game, *board, 1));
        data.push_back(nullptr);
    }
    window.list->columns = playedboards::FieldColumns();
    for (auto _ : state) {
        window.list->Freeze();
        window.list->Clear();
        window.list->Append(rows, data);
        window.list->RefreshAll();
        window.list->Thaw();
        window.list->Update();
    }
    state.SetItemsProcessed(state.iterations() * kResults);
}
BENCHMARK(BM_AppendOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AppendOneByOne(benchmark::State& state)
{
    Texts texts;
    Window window;
    window.list->Show();
    window.field->Hide();
    window.frame->Layout();
    const auto board = Field();
    wxArrayString rows;
    for (const CHistory* game : playedboards::FieldOrder(*board, 1))
        rows.Add(playedboards::FormatFieldRow(*game, *board, 1));
    window.list->columns = playedboards::FieldColumns();
    for (auto _ : state) {
        window.list->Freeze();
        window.list->Clear();
        for (int i = 0; i < state.range(0); ++i)
            window.list->Append(rows[static_cast<size_t>(i)], nullptr);
        window.list->RefreshAll();
        window.list->Thaw();
        window.list->Update();
    }
}
BENCHMARK(BM_AppendOneByOne)->Arg(kResults)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OrderOnly(benchmark::State& state)
{
    const auto board = Field();
    for (auto _ : state)
        benchmark::DoNotOptimize(playedboards::FieldOrder(*board, 1));
}
BENCHMARK(BM_OrderOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_TextsOnly(benchmark::State& state)
{
    Texts texts;
    const auto board = Field();
    for (auto _ : state)
        for (const CHistory* game : playedboards::FieldOrder(*board, 1))
            benchmark::DoNotOptimize(playedboards::FormatFieldRow(*game, *board, 1));
}
BENCHMARK(BM_TextsOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new BenchApp);
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv))
        return 2;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
