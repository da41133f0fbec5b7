// The director's call sheet as a real panel under Xvfb, over the recording
// host and a real command sender, with a hand-set clock: the order of rows
// as calls come, repeat, close and get ticked (a table of steps), the
// clearing timer's waits, director moves, the details with chat links, the
// chat and go-to-table actions, and the panel's creation.
#include "tournaments/callsheetpanel.h"

#include "controls/labelctrl.h"
#include "model/tournamentdirectorcall.h"
#include "model/utf8.h"
#include "tournaments/support/tournamentfixture.h"

// The recording fakes of the protocol tests.
#include "protocol/support/fakes.cpp"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/timer.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

class CallSheet : public TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        sheet = new CallSheetPanel(main, CallSheetPanel::ID_PANEL);
        sheet->SetHost(host);
        sheet->SetClock([this] { return clock; });
        sheet->GetTimer()->Stop();  // the tests tick by hand
    }

    DirectorCall Call(const std::string& caller, const std::string& table = "T1", bool closed = false)
    {
        DirectorCall call;
        call.caller = caller;
        call.table = table;
        call.text = caller + " text";
        call.closed = closed;
        call.received = clock;
        return call;
    }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> out;
        for (unsigned i = 0; i < sheet->GetList()->GetCount(); ++i)
            out.push_back(sheet->GetList()->GetString(i).utf8_string() + (sheet->GetList()->IsChecked(i) ? "+" : ""));
        return out;
    }
    // Ticks or unticks a row as a click on its box does.
    void Tick(int row, bool on)
    {
        sheet->GetList()->Check(row, on);
        wxCommandEvent event(wxEVT_CHECKLISTBOX, CallSheetPanel::ID_LIST);
        event.SetInt(row);
        event.SetEventObject(sheet->GetList());
        sheet->GetList()->GetEventHandler()->ProcessEvent(event);
    }
    void Select(int row)
    {
        sheet->GetList()->SetSelection(row);
        wxCommandEvent event(wxEVT_LISTBOX, CallSheetPanel::ID_LIST);
        event.SetInt(row);
        event.SetEventObject(sheet->GetList());
        sheet->GetList()->GetEventHandler()->ProcessEvent(event);
    }
    void Click(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        wxWindow* button = wxWindow::FindWindowById(id, sheet);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    CallSheetPanel* sheet = nullptr;
    std::int64_t clock = 1700000000;
};

TEST_F(CallSheet, IsMadeWithItsControlsAndARunningTimer)
{
    CallSheetPanel* fresh = new CallSheetPanel(main);
    EXPECT_EQ(CallSheetPanel::ID_PANEL, fresh->GetId());
    EXPECT_EQ("panel", fresh->GetName());
    EXPECT_EQ(CallSheetPanel::ID_LIST, fresh->GetList()->GetId());
    EXPECT_EQ("listBox", fresh->GetList()->GetName());
    EXPECT_EQ(CallSheetPanel::ID_DETAIL, fresh->GetDetail()->GetId());
    EXPECT_EQ("label", fresh->GetDetail()->GetName());
    EXPECT_TRUE(fresh->GetDetail()->wrap);
    EXPECT_EQ(CallSheetPanel::ID_CHAT, fresh->GetChatButton()->GetId());
    EXPECT_EQ(CallSheetPanel::ID_GO_TO_TABLE, fresh->GetGoToTableButton()->GetId());
    EXPECT_EQ("Join table", fresh->GetGoToTableButton()->GetLabel());
    ASSERT_NE(nullptr, fresh->GetTimer());
    EXPECT_TRUE(fresh->GetTimer()->IsRunning());
    EXPECT_EQ(CallSheetPanel::TIMER_MS, fresh->GetTimer()->GetInterval());
    EXPECT_FALSE(fresh->GetTimer()->IsOneShot());
    EXPECT_NE(nullptr, wxClassInfo::FindClass("CallSheetPanel"));
}

// The timer wakes the program only while the sheet has rows to clear: a
// tick that finds it empty stops it, the next call starts it again, and the
// sheet cleared by its own tick stops it once more.
TEST_F(CallSheet, TheTimerRestsWhileTheSheetIsEmpty)
{
    CallSheetPanel* own = new CallSheetPanel(main);
    own->SetClock([this] { return clock; });
    ASSERT_TRUE(own->GetTimer()->IsRunning());
    struct Step {
        const char* what;
        std::function<void()> action;
        bool running;
    };
    DirectorCall called = Call("ann");
    called.received = clock;
    const Step steps[] = {
        {"a tick of the empty sheet", [&] { own->OnTimer(); }, false},
        {"another tick", [&] { own->OnTimer(); }, false},
        {"a call", [&] { own->UpdateCall(called); }, true},
        {"a tick with the call standing", [&] { own->OnTimer(); }, true},
        {"the call ticked", [&] { own->GetList()->Check(0, true); }, true},
        {"a tick three seconds on clears it", [&] { clock += CallSheetPanel::TICK_WAIT; own->OnTimer(); }, false},
        {"the next call", [&] { own->UpdateCall(Call("bob")); }, true},
        {"closed", [&] { own->UpdateCall(Call("bob", "T1", true)); }, true},
        {"the tick after", [&] { own->OnTimer(); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.action();
        EXPECT_EQ(step.running, own->GetTimer()->IsRunning());
        EXPECT_EQ(CallSheetPanel::TIMER_MS, own->GetTimer()->GetInterval());
    }
    own->Destroy();
}

TEST_F(CallSheet, RowsFollowTheCallsInOrder)
{
    struct Step {
        const char* what;
        std::function<void()> action;
        std::vector<std::string> rows;
    };
    const std::vector<Step> steps = {
        {"first call", [&] { sheet->UpdateCall(Call("ann")); }, {"ann"}},
        {"newest on top", [&] { sheet->UpdateCall(Call("bob")); }, {"bob", "ann"}},
        {"unticked repeat keeps its place", [&] { sheet->UpdateCall(Call("ann")); }, {"bob", "ann"}},
        {"ticked", [&] { Tick(1, true); }, {"bob", "ann+"}},
        {"ticked repeat comes back on top, unticked", [&] { sheet->UpdateCall(Call("ann")); }, {"ann", "bob"}},
        {"closed call removes its row", [&] { sheet->UpdateCall(Call("bob", "T1", true)); }, {"ann"}},
        {"closed call without a row changes nothing", [&] { sheet->UpdateCall(Call("cid", "T1", true)); }, {"ann"}},
        {"a third caller", [&] { sheet->UpdateCall(Call("cid", "T2")); }, {"cid", "ann"}},
        {"a name that is the start of another", [&] { sheet->UpdateCall(Call("an")); }, {"an", "cid", "ann"}},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(step.rows, Rows()) << step.what;
        EXPECT_EQ(step.rows.size(), sheet->GetCalls().size()) << step.what;
    }
    EXPECT_EQ(2, sheet->FindRow("ann"));
    EXPECT_EQ(0, sheet->FindRow("an"));
    EXPECT_EQ(-1, sheet->FindRow("Ann"));
    EXPECT_EQ(-1, sheet->FindRow(""));
}

TEST_F(CallSheet, TheSecondCallOfAPlayerIsTheOneShown)
{
    sheet->UpdateCall(Call("ann"));
    DirectorCall again = Call("ann", "T9");
    again.text = "second text";
    sheet->UpdateCall(again);
    ASSERT_EQ(std::vector<std::string>{"ann"}, Rows());
    Select(0);
    EXPECT_EQ("second text", sheet->GetDetail()->GetLabel());
    EXPECT_EQ("T9", sheet->GetSelectedCall().table);
    EXPECT_TRUE(sheet->GetChatButton()->IsEnabled());
}

TEST_F(CallSheet, TickedRowsGoThreeSecondsAfterTheLastTick)
{
    sheet->UpdateCall(Call("ann"));
    sheet->UpdateCall(Call("bob"));
    sheet->UpdateCall(Call("cid"));
    struct Step {
        int advance;  // seconds the clock moves first
        int tick;     // row to tick (-1: none)
        std::vector<std::string> rows;  // after the timer's tick
    };
    const Step steps[] = {
        {0, 2, {"cid", "bob", "ann+"}},
        {2, -1, {"cid", "bob", "ann+"}},
        {0, 0, {"cid+", "bob", "ann+"}},   // another tick postpones both
        {2, -1, {"cid+", "bob", "ann+"}},
        {1, -1, {"bob"}},                  // 3 s after the last tick
        {100, -1, {"bob"}},                // an unticked row stays
    };
    for (const Step& step : steps) {
        clock += step.advance;
        if (step.tick >= 0)
            Tick(step.tick, true);
        sheet->OnTimer();
        EXPECT_EQ(step.rows, Rows()) << clock;
    }
    EXPECT_EQ(1u, sheet->GetCalls().count("bob"));
    EXPECT_EQ(0u, sheet->GetCalls().count("ann"));
}

TEST_F(CallSheet, DirectorMovesRelabelAndCallsLeaveAMinuteAfterTheyCame)
{
    sheet->UpdateCall(Call("ann", "T1"));
    clock += 20;
    sheet->UpdateCall(Call("bob", "T1"));
    sheet->UpdateCall(Call("cid", "t1"));  // case counts
    clock += 30;
    sheet->OnDirectorMoved("T1", "td");
    EXPECT_EQ((std::vector<std::string>{"cid", "bob <- td", "ann <- td"}), Rows());
    EXPECT_EQ("td", sheet->GetCalls().at("ann").director);
    EXPECT_EQ(1, sheet->FindRow("bob"));

    struct Step {
        int at;  // seconds after the first call
        std::vector<std::string> rows;
    };
    const Step steps[] = {
        {59, {"cid", "bob <- td", "ann <- td"}},
        {60, {"cid", "bob <- td"}},  // a minute after its arrival, not after the move
        {79, {"cid", "bob <- td"}},
        {80, {"cid"}},
        {500, {"cid"}},              // no director went there
    };
    const std::int64_t start = clock - 50;
    for (const Step& step : steps) {
        clock = start + step.at;
        sheet->OnTimer();
        EXPECT_EQ(step.rows, Rows()) << step.at;
    }

    // A clock that went back never removes.
    sheet->UpdateCall(Call("dan", "T5"));
    sheet->OnDirectorMoved("T5", "td2");
    clock -= 1000;
    sheet->OnTimer();
    EXPECT_EQ((std::vector<std::string>{"dan <- td2", "cid"}), Rows());
}

// A caller's name is the server's and may be of any length: a row shows it
// cut (the whole name made the list, and the director's console around it,
// wider than a window can be), and the calls are still told apart by the
// whole name, blanks and all.
TEST_F(CallSheet, LongCallerNamesAreShownCutAndKeptWhole)
{
    const std::string common(60000, 'x');
    const std::string first = common + "1";
    const std::string second = common + " 2";
    sheet->UpdateCall(Call(first, "T1"));
    sheet->UpdateCall(Call(second, "T2"));
    sheet->UpdateCall(Call("ann", "T1"));
    sheet->UpdateCall(Call(first, "T1"));  // a repeat keeps its row
    ASSERT_EQ(3u, sheet->GetList()->GetCount());
    EXPECT_EQ(0, sheet->FindRow("ann"));
    EXPECT_EQ(1, sheet->FindRow(second));
    EXPECT_EQ(2, sheet->FindRow(first));
    EXPECT_EQ(-1, sheet->FindRow(common));
    for (const std::string& row : Rows())
        EXPECT_LE(row.size(), 4 * utf8::SHOWN_NAME_LIMIT);
    EXPECT_LT(sheet->GetList()->GetBestSize().x, wxGetDisplaySize().x);
    EXPECT_LT(sheet->GetBestSize().x, wxGetDisplaySize().x);

    sheet->OnDirectorMoved("T1", "td");
    EXPECT_EQ("ann <- td", Rows()[0]);
    EXPECT_EQ(utf8::Shown(first, utf8::SHOWN_NAME_LIMIT) + " <- td", Rows()[2]);
    EXPECT_EQ("td", sheet->GetCalls().at(first).director);
    EXPECT_EQ("", sheet->GetCalls().at(second).director);

    Select(1);
    EXPECT_EQ(second, sheet->GetSelectedCall().caller);
    Click(CallSheetPanel::ID_CHAT);
    EXPECT_EQ(std::vector<std::string>{"chat " + second}, host->calls);

    Tick(1, true);
    clock += 5;
    sheet->OnTimer();
    EXPECT_EQ(-1, sheet->FindRow(second));
    EXPECT_EQ(0u, sheet->GetCalls().count(second));
    EXPECT_EQ(1, sheet->FindRow(first));
    sheet->UpdateCall(Call(first, "T1", true));
    EXPECT_EQ(std::vector<std::string>{"ann <- td"}, Rows());
    EXPECT_EQ(1u, sheet->GetCalls().size());
}

TEST_F(CallSheet, WithoutSelectionTheTickHidesTheDetailsAndDisablesTheButtons)
{
    sheet->UpdateCall(Call("ann"));
    Select(0);
    EXPECT_TRUE(sheet->GetDetail()->IsShown());
    sheet->OnTimer();
    EXPECT_TRUE(sheet->GetDetail()->IsShown());
    EXPECT_TRUE(sheet->GetGoToTableButton()->IsEnabled());

    sheet->GetList()->SetSelection(wxNOT_FOUND);
    sheet->OnTimer();
    EXPECT_FALSE(sheet->GetDetail()->IsShown());
    EXPECT_EQ("", sheet->GetDetail()->GetLabel());
    EXPECT_FALSE(sheet->GetChatButton()->IsEnabled());
    EXPECT_FALSE(sheet->GetGoToTableButton()->IsEnabled());
}

TEST_F(CallSheet, DetailsShowChatLinksAsPlainNames)
{
    DirectorCall call = Call("ann");
    call.text = "\x02$ann\x02 at table \x02@T 4\x02 has called the tournament director.";
    sheet->UpdateCall(call);
    Select(0);
    EXPECT_EQ("ann at table T 4 has called the tournament director.", sheet->GetDetail()->GetLabel());
}

TEST_F(CallSheet, ChatAndGoToTable)
{
    sheet->UpdateCall(Call("ann", "T 4"));
    sheet->UpdateCall(Call("bob", ""));

    // Nothing selected: nothing happens.
    Click(CallSheetPanel::ID_CHAT);
    Click(CallSheetPanel::ID_GO_TO_TABLE);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_TRUE(sent.Frames().empty());

    Select(1);
    Click(CallSheetPanel::ID_CHAT);
    EXPECT_EQ(std::vector<std::string>{"chat ann"}, host->calls);
    Click(CallSheetPanel::ID_GO_TO_TABLE);
    ASSERT_EQ(1u, sent.Frames().size());
    EXPECT_NE(std::string::npos, sent.Frames()[0].find("|T 4|0$")) << sent.Frames()[0];

    // Another command awaits its reply: a double click sends nothing.
    sent.Clear();
    wxCommandEvent twice(wxEVT_LISTBOX_DCLICK, CallSheetPanel::ID_LIST);
    twice.SetEventObject(sheet->GetList());
    sheet->GetList()->GetEventHandler()->ProcessEvent(twice);
    EXPECT_TRUE(sent.Frames().empty());
    sent.Reply(true);
    sheet->GetList()->GetEventHandler()->ProcessEvent(twice);
    EXPECT_EQ(1u, sent.Frames().size());

    // A call without a table goes nowhere.
    sent.Clear();
    sent.Reply(true);
    Select(0);
    Click(CallSheetPanel::ID_GO_TO_TABLE);
    EXPECT_TRUE(sent.Frames().empty());
}

// The list is the sheet's, but anyone holding it may add a row: a row
// without the sheet's own data (none at all, or data of another kind) has
// no caller. It matches no call, selecting it shows no call and opens
// nothing, the clearing timer removes it when ticked, and the calls stay.
TEST_F(CallSheet, RowsWithoutTheSheetsDataHaveNoCaller)
{
    wxCheckListBox* list = sheet->GetList();
    // Before the sheet gave any row its data, the list holds none.
    list->Append("stranger");
    EXPECT_EQ(-1, sheet->FindRow("stranger"));
    Select(0);
    EXPECT_EQ("", sheet->GetSelectedCall().caller);
    sheet->OnTimer();
    Click(CallSheetPanel::ID_CHAT);
    EXPECT_TRUE(host->calls.empty());

    sheet->UpdateCall(Call("ann"));
    list->Append("ann too", new wxStringClientData("ann"));
    EXPECT_EQ((std::vector<std::string>{"ann", "stranger", "ann too"}), Rows());
    EXPECT_EQ(0, sheet->FindRow("ann"));
    for (int row : {1, 2}) {
        Select(row);
        EXPECT_EQ("", sheet->GetSelectedCall().caller) << row;
        Click(CallSheetPanel::ID_CHAT);
        EXPECT_TRUE(host->calls.empty()) << row;
    }

    Tick(2, true);
    Tick(1, true);
    clock += CallSheetPanel::TICK_WAIT;
    sheet->OnTimer();
    EXPECT_EQ((std::vector<std::string>{"ann"}), Rows());
    EXPECT_EQ(1u, sheet->GetCalls().count("ann"));
    sheet->UpdateCall(Call("ann", "T1", true));
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(sheet->GetCalls().empty());
}

}  // namespace
