// The modal runs that stand are ended innermost first, each returning
// before the next is ended, and what follows is called once none stands:
// the program's own dialogs and the toolkit's (its colour chooser and
// message dialog run GTK's own loop), nested up to three deep; and a dialog
// whose colour button's chooser stands (the toolkit's own, with no run of
// its own) ends with the chooser gone.
#include "app/modaldialogs.h"
#include "support/eventpump.h"

#include <gtest/gtest.h>
#include <wx/clrpicker.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>

namespace {

using namespace std::chrono_literals;

// What stands at each depth.
enum class Kind { Dialog, ColourChooser, MessageDialog };

struct Nesting {
    const char* name;
    std::vector<Kind> runs;  // the outermost first
};

void PrintTo(const Nesting& c, std::ostream* os) { *os << c.name; }

class EndingRuns : public ::testing::TestWithParam<Nesting> {
protected:
    void SetUp() override { modalruns::Follow(); }

    // Runs the dialog at `depth` modally, the next one inside it; the
    // innermost, once it stands, asks for the end of them all. Each
    // return is told in `returns` with its code.
    void Run(std::size_t depth)
    {
        const std::vector<Kind>& runs = GetParam().runs;
        if (depth == runs.size())
            return;
        const std::string name = "run " + std::to_string(depth);
        // The next run starts from inside this one's loop; the end is asked
        // from inside the innermost's, once all stand.
        auto next = std::make_unique<wxTimer>();
        next->Bind(wxEVT_TIMER, [this, depth, &runs](wxTimerEvent& event) {
            if (depth + 1 < runs.size()) {
                static_cast<wxTimer*>(event.GetEventObject())->Stop();
                Run(depth + 1);
            } else if (modalruns::Standing() == runs.size() || std::chrono::steady_clock::now() > deadline) {
                static_cast<wxTimer*>(event.GetEventObject())->Stop();
                standingAtTheEnd = modalruns::Standing();
                modalruns::EndAllThen([this] { after = returns; });
            }
        });
        next->Start(20);
        int code = wxID_NONE;
        switch (runs[depth]) {
        case Kind::Dialog: {
            wxDialog dialog(nullptr, wxID_ANY, name);
            code = dialog.ShowModal();
            break;
        }
        case Kind::ColourChooser: {
            wxColourDialog chooser(nullptr);
            code = chooser.ShowModal();
            break;
        }
        case Kind::MessageDialog: {
            wxMessageDialog box(nullptr, name, name, wxYES_NO);
            code = box.ShowModal();
            break;
        }
        }
        next->Stop();
        returns.push_back({depth, code});
        // The runs inside this one had all returned before it was ended.
        EXPECT_EQ(runs.size() - 1 - depth, returns.size() - 1) << name;
        EXPECT_FALSE(called()) << "the end was called before " << name << " returned";
    }

    bool called() const { return !after.empty(); }

    struct Return {
        std::size_t depth;
        int code;
        bool operator==(const Return& other) const { return depth == other.depth && code == other.code; }
    };
    std::vector<Return> returns;
    std::vector<Return> after;
    std::size_t standingAtTheEnd = 0;
    const std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + 20s;
};

TEST_P(EndingRuns, InnermostFirstEachReturningBeforeTheNextThenWhatFollows)
{
    const std::vector<Kind>& runs = GetParam().runs;
    Run(0);
    // What follows comes from the loop, once it dispatches again.
    ASSERT_TRUE(PumpUntil([this] { return called(); }, 10s)) << "what follows was never called";
    EXPECT_EQ(runs.size(), standingAtTheEnd) << "the runs never all stood";
    // Innermost first, each with Cancel.
    std::vector<Return> expected;
    for (std::size_t depth = runs.size(); depth-- > 0;)
        expected.push_back({depth, wxID_CANCEL});
    ASSERT_EQ(expected.size(), returns.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].depth, returns[i].depth);
        EXPECT_EQ(expected[i].code, returns[i].code) << "depth " << returns[i].depth;
    }
    // What follows came once none stood, all of them returned.
    EXPECT_EQ(0u, modalruns::Standing());
    EXPECT_EQ(returns.size(), after.size());
}

INSTANTIATE_TEST_SUITE_P(
    Nestings, EndingRuns,
    ::testing::Values(Nesting{"OneDialog", {Kind::Dialog}},
                      Nesting{"ADialogOverADialog", {Kind::Dialog, Kind::Dialog}},
                      Nesting{"TheColourChooserOverADialog", {Kind::Dialog, Kind::ColourChooser}},
                      Nesting{"AMessageOverTheChooserOverADialog",
                              {Kind::Dialog, Kind::ColourChooser, Kind::MessageDialog}},
                      Nesting{"ThreeDialogs", {Kind::Dialog, Kind::Dialog, Kind::Dialog}}),
    [](const ::testing::TestParamInfo<Nesting>& info) { return std::string(info.param.name); });

TEST(EndingNoRuns, WhatFollowsIsCalledAtOnce)
{
    modalruns::Follow();
    bool called = false;
    modalruns::EndAllThen([&] { called = true; });
    EXPECT_TRUE(called);
}

// The toolkit's colour choosers shown now (a colour button's own included).
int ChoosersShown()
{
    int shown = 0;
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at; at = at->next)
        if (GTK_IS_COLOR_CHOOSER_DIALOG(at->data) && gtk_widget_get_visible(GTK_WIDGET(at->data)))
            ++shown;
    g_list_free(windows);
    return shown;
}

TEST(EndingRunsWithAChooser, TheDialogUnderAColourButtonsChooserEndsAndTheChooserGoes)
{
    modalruns::Follow();
    int code = wxID_NONE;
    bool called = false;
    {
        wxDialog dialog(nullptr, wxID_ANY, "Options");
        auto* picker = new wxColourPickerCtrl(&dialog, wxID_ANY, *wxRED);
        wxTimer open;
        open.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            open.Stop();
            // His click on the colour button: its chooser opens over the
            // dialog, with no run of its own.
            gtk_button_clicked(GTK_BUTTON(picker->GetPickerCtrl()->GetHandle()));
            ASSERT_TRUE(PumpUntil([] { return ChoosersShown() == 1; }, 10s)) << "the chooser did not open";
            EXPECT_EQ(1u, modalruns::Standing());
            modalruns::EndAllThen([&] { called = true; });
        });
        open.Start(20);
        code = dialog.ShowModal();
        EXPECT_FALSE(called) << "what follows came before the dialog's run returned";
    }
    EXPECT_EQ(wxID_CANCEL, code);
    ASSERT_TRUE(PumpUntil([&] { return called; }, 10s)) << "what follows was never called";
    EXPECT_TRUE(PumpUntil([] { return ChoosersShown() == 0; }, 10s)) << "the chooser stands without its dialog";
    EXPECT_EQ(0u, modalruns::Standing());
}

}  // namespace
