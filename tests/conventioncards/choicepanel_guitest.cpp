// The offer of the partner's card in the table centre, under Xvfb.
#include "app/config.h"
#include "controls/buttonpanel.h"
#include "controls/labelctrl.h"
#include "conventioncards/ccplaychoicepanel.h"
#include "conventioncards/support/cardtesthome.h"
#include "conventioncards/support/faketable.h"
#include "protocol/support/fakes.cpp"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace {

TEST(AcceptButton, SizeBySizeIndexAndChatSize)
{
    struct Case {
        int sizeIndex, chatSizeIndex;
        wxSize expected;
    };
    const Case cases[] = {
        {0, 0, {110, 30}}, {0, 1, {110, 30}}, {1, 0, {110, 30}}, {1, 1, {130, 36}},
        {0, 2, {130, 36}}, {1, 2, {140, 40}}, {1, 5, {140, 40}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AcceptButtonSize(c.sizeIndex, c.chatSizeIndex), c.expected) << c.sizeIndex << "/" << c.chatSizeIndex;
}

TEST(ChoicePanel, NamesThePartnerAndAcceptSendsHisName)
{
    CardTestHome home;
    home.core.user.chair = Chair(Chair::SOUTH);
    FakeTable table(home.core.user);
    table.names = {"north", "east", "me", "west"};
    CCPlayController controller(table, &home.services);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Table", wxPoint(0, 0), wxSize(600, 400));
    auto* centre = new wxPanel(frame, wxID_ANY);  // as the table view holds it
    auto* panel = new CCPlayChoicePanel(centre, 10000);
    panel->SetController(&controller);
    frame->Show();

    // A window made later overlaps it (as the hands do in the table centre).
    new wxPanel(centre, wxID_ANY, wxPoint(0, 0), wxSize(300, 300));
    controller.OnConventionCardPlay("", Chair::NORTH, false);
    ASSERT_TRUE(table.choiceShown);
    panel->Show(true);
    // Shown, it is drawn last among its siblings, so above them.
    EXPECT_EQ(centre->GetChildren().back(), panel);
    EXPECT_EQ(panel->GetTitle()->GetLabel(), "Do you want to play the convention card of north?");
    EXPECT_NE(panel->GetDescription()->GetLabel().Find("your partner north"), wxNOT_FOUND);
    EXPECT_EQ(panel->GetAcceptButton()->GetLabel(), "Accept");

    wxCommandEvent click(wxEVT_BUTTON, CCPlayChoicePanel::ID_ACCEPT);
    click.SetEventObject(panel->GetAcceptButton());
    panel->GetAcceptButton()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(home.Sent(), std::vector<std::string>{"2036|north"});
    EXPECT_FALSE(table.choiceShown);
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

}  // namespace
