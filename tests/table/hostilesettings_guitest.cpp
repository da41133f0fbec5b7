// The table shown with a settings file whose every number is hostile: the
// numbers the layout computes with are held as they are loaded, and the
// table is laid out inside its window at every size (run under the
// sanitizers, an overflow in the layout stops the test).
#include "support/tablefixture.h"

#include "app/configfile.h"
#include "table/tablelayout.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class HostileSettingsTest : public TableFixture {
protected:
    // The settings as a hostile file gives them, loaded before the table is made.
    void BeforeTable() override
    {
        wxConfigBase& file = *settings->GetConfig();
        const std::vector<std::pair<const char*, const char*>> hostile = {
            {"MaxPanelOffsetToHand", "-2147483648"}, {"CardSpacing", "-2147483648"}, {"SizeIndex", "2147483647"},
            {"ChatSizeIndex", "-2147483648"},        {"CardFace", "2147483647"},     {"ViewMode", "-2147483648"},
            {"MoveTrumps", "-2147483648"},           {"CardOrder", "2147483647"},    {"CardLanguage", "-1"},
        };
        for (const auto& [key, value] : hostile)
            file.Write(wxString("/Preferences/") + key, wxString(value));
        settings->Load();
    }
};

TEST_F(HostileSettingsTest, TheTableIsLaidOutInsideItsWindow)
{
    EXPECT_GE(settings->maxPanelOffsetToHand, 0.0);
    EXPECT_LE(settings->maxPanelOffsetToHand, 2.0);
    EXPECT_EQ(0, settings->cardSpacing);

    NewBoardDealtToUser(Chair::SOUTH);
    Auction({"1S", "P", "P", "P"});
    for (const wxSize size : {wxSize(1600, 900), wxSize(1280, 720), wxSize(800, 600), wxSize(400, 300)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        panel->SetSize(size);
        PumpEvents(2);
        const TableLayout& layout = panel->GetLastLayout();
        const int width = panel->GetClientSize().x;
        for (const wxRect& side : {layout.gameInfo, layout.scoreInfo, layout.biddingList, layout.tricksList}) {
            EXPECT_GE(side.x, 0);
            EXPECT_LE(side.GetRight(), width);
        }
        EXPECT_TRUE(Hand(Chair::SOUTH)->IsShown());
        EXPECT_EQ(13u, Cards(Chair::SOUTH).size());
    }
}

}  // namespace
