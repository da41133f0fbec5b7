// The table's account for end-to-end tests (TOLVENMARK_TABLE_TO_LOG), under
// Xvfb with the table's clock set by hand: it names the hands whose click
// lock runs and is written again when a lock ends, and it is written only
// once the windows it places are where it says on the screen.
#include "support/tablefixture.h"

#include "app/gtkmaps.h"
#include "controls/buttonpanel.h"
#include "conventioncards/ccplaychoicepanel.h"
#include "table/tabletrace.h"

#include <wx/log.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int N = Chair::NORTH, S = Chair::SOUTH, W = Chair::WEST;

// The log's lines, each looked at as it is written.
class RecordingLog : public wxLog {
public:
    std::vector<std::string> lines;
    std::function<void(const std::string&)> onLine;

protected:
    void DoLogRecord(wxLogLevel, const wxString& text, const wxLogRecordInfo&) override
    {
        lines.push_back(text.utf8_string());
        if (onLine)
            onLine(lines.back());
    }
};

class TableTraceTest : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        setenv("TOLVENMARK_TABLE_TO_LOG", "1", 1);
        log = new RecordingLog;
        previousLog = wxLog::SetActiveTarget(log);
    }
    void TearDown() override
    {
        wxLog::SetActiveTarget(previousLog);
        delete log;
        unsetenv("TOLVENMARK_TABLE_TO_LOG");
        TableFixture::TearDown();
    }
    // South declares 1NT; West (all clubs) leads.
    void StartPlay()
    {
        NewBoard(S);
        Auction({"1N", "P", "P", "P"});
        controller->UpdateSeats();
        ASSERT_TRUE(game.MakePlay(Card(40), Chair(W)));  // CA
    }
    void Click(int chair, const Card& card)
    {
        CardPanel* cardPanel = Hand(chair)->GetCardPanel(HandPanel::PanelIndex(card));
        for (wxEventType type : {wxEVT_ENTER_WINDOW, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetEventObject(cardPanel);
            event.SetPosition(wxPoint(2, 2));
            cardPanel->GetEventHandler()->ProcessEvent(event);
        }
    }
    // The last account written after the event ("" when none).
    std::string LastAccount(const std::string& event) const
    {
        const std::string mark = "Table after " + event + ": ";
        for (auto line = log->lines.rbegin(); line != log->lines.rend(); ++line)
            if (line->rfind(mark, 0) == 0)
                return *line;
        return std::string();
    }
    bool WaitForAccount(const std::string& event)
    {
        return PumpUntil([&] { return !LastAccount(event).empty(); }, std::chrono::seconds(10));
    }

    RecordingLog* log = nullptr;
    wxLog* previousLog = nullptr;
};

TEST_F(TableTraceTest, NamesTheHandsWhoseClickLockRunsAndTellsWhenItEnds)
{
    StartPlay();
    EXPECT_NE(std::string::npos, DescribeTable(*panel).find("[click lock: ]"));
    Click(N, Card(1));  // the dummy's SA
    ASSERT_TRUE(Hand(N)->IsClickLocked());
    EXPECT_NE(std::string::npos, DescribeTable(*panel).find("[click lock: N]")) << DescribeTable(*panel);
    ASSERT_TRUE(game.MakePlay(Card(1), Chair(N)));
    ASSERT_TRUE(WaitForAccount("card"));
    EXPECT_NE(std::string::npos, LastAccount("card").find("[click lock: N]")) << LastAccount("card");

    // The lock runs out by the table's clock; its timer wakes the hand,
    // which has the account written again.
    clock.Advance(HandPanel::CLICK_LOCK_MS);
    EXPECT_EQ("", LastAccount("click lock end"));
    wxTimerEvent ended(*Hand(N)->GetClickLock());
    Hand(N)->GetClickLock()->Stop();
    Hand(N)->GetEventHandler()->ProcessEvent(ended);
    ASSERT_TRUE(WaitForAccount("click lock end"));
    EXPECT_NE(std::string::npos, LastAccount("click lock end").find("[click lock: ]")) << LastAccount("click lock end");
}

// Events that come before the table's next frame are written together
// once it has come, each line as its event left the table; only the last
// tells the table as it is on the screen, and it alone carries the mark a
// test acts on (a test may read the log between two of the lines).
TEST_F(TableTraceTest, OfTheAccountsWrittenTogetherOnlyTheLastIsTheOneToActOn)
{
    StartPlay();
    ASSERT_TRUE(WaitForAccount("card"));
    log->lines.clear();
    controller->TraceTable("first");
    controller->TraceTable("second");
    ASSERT_TRUE(WaitForAccount("second"));
    const std::string mark = std::string(" ") + TableTrace::ACT_ON_MARK;
    const auto marked = [&](const std::string& line) {
        return line.size() > mark.size() && line.compare(line.size() - mark.size(), mark.size(), mark) == 0;
    };
    EXPECT_FALSE(marked(LastAccount("first"))) << LastAccount("first");
    EXPECT_TRUE(marked(LastAccount("second"))) << LastAccount("second");
}

TEST_F(TableTraceTest, IsWrittenOnlyOnceTheWindowsItPlacesAreThere)
{
    // At the moment the account of the offer is written, the toolkit has
    // the Accept button where the account says (the panel comes to the
    // front by being taken out and put back, and is placed at the window's
    // next frame).
    const wxWindow* accept = panel->GetCardChoicePanel()->GetAcceptButton();
    bool written = false;
    bool placedWhenWritten = false;
    wxRect placed;
    log->onLine = [&](const std::string& line) {
        if (line.rfind("Table after card choice: ", 0) != 0)
            return;
        written = true;
        placedWhenWritten = gtkwindows::PlacedRect(accept, placed) && placed == accept->GetScreenRect();
    };
    controller->SetConventionCardChoice(true);
    ASSERT_TRUE(PumpUntil([&] { return written; }, std::chrono::seconds(10)));
    EXPECT_TRUE(placedWhenWritten) << "GTK: " << placed.x << "," << placed.y << " " << placed.width << "x"
                                   << placed.height << "; told: " << accept->GetScreenRect().x << ","
                                   << accept->GetScreenRect().y;
    EXPECT_NE(std::string::npos, LastAccount("card choice").find("[card choice: ")) << LastAccount("card choice");
}

}  // namespace
