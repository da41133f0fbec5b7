// Failures inside the hand display and its menu are reported through the
// error reporter, with the handler's place, to the server as a system
// message; the panel goes on.
#include "support/tablefixture.h"

#include "app/err.h"
#include "model/user.h"
#include "protocol/servercommand.h"
#include "table/dghandpanel.h"

// The recording fakes of the protocol tests (application, main window,
// settings): the command sender that the reports go through.
#include "protocol/support/fakes.cpp"

#include <stdexcept>

namespace {

// A card panel whose card cannot be changed.
class BrokenCardPanel : public CardPanel {
public:
    void SetCard(const Card&) override { throw std::runtime_error("card panel broken"); }
    void Paint(wxDC&) override {}
};

// A diagram hand whose first card panel is broken.
class BrokenHand : public DGHandPanel {
public:
    void Break(CardPanel* panel) { cards[0] = panel; }
};

class Reports : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        previous = serverCommand;
        serverCommand = &sender;
    }
    void TearDown() override
    {
        serverCommand = previous;
        TableFixture::TearDown();
    }
    // The error reports sent so far, readably.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const std::string& wire : protocolFrame.sent) {
            const std::size_t at = wire.find("ERROR: ");
            if (at != std::string::npos)
                errors.push_back(Show(wire.substr(at)));
        }
        return errors;
    }

    FakeCore fakeCore;
    FakeFrame protocolFrame;
    FakeSettings fakeSettings;
    ServerCommand sender{fakeCore, protocolFrame, fakeSettings};
    ServerCommand* previous = nullptr;
};

TEST_F(Reports, AHandThatCannotShowItsCardsReportsWithItsPlace)
{
    auto* hand = new BrokenHand();
    hand->Create(window, wxID_ANY, wxDefaultPosition, wxSize(200, 100), 0);
    auto* broken = new BrokenCardPanel();
    broken->Create(hand, Card(), wxDefaultPosition, wxSize(10, 10), 0, "broken");
    hand->Break(broken);
    hand->UpdateCards(nullptr);
    EXPECT_EQ(std::vector<std::string>{"ERROR: [void HandPanel::UpdateCards(const Card*)] card panel broken$"},
              Errors());
    EXPECT_EQ(0, hand->GetSuitCount(1));
    hand->Destroy();
}

TEST_F(Reports, APlayerMenuCommandThatFailsReportsWithItsPlace)
{
    User anna;
    anna.userName = "anna";
    controller->OnUserMoved(&anna, Chair(Chair::NORTH));
    controller->OnUserMoved(&user, Chair(Chair::SOUTH));
    HandPanel* north = panel->GetHand(Chair(Chair::NORTH));
    host.failAddContact = true;
    wxCommandEvent add(wxEVT_MENU, HandPanel::ID_ADD_CONTACT);
    add.SetEventObject(north);
    north->GetEventHandler()->ProcessEvent(add);
    EXPECT_EQ(std::vector<std::string>{"ERROR: [HandPanel::OnMenu(wxCommandEvent& )] contacts unavailable$"}, Errors());
    // The panel goes on: the next command is carried out.
    host.calls.clear();
    wxCommandEvent identity(wxEVT_MENU, HandPanel::ID_SHOW_IDENTITY);
    identity.SetEventObject(north);
    north->GetEventHandler()->ProcessEvent(identity);
    EXPECT_EQ(std::vector<std::string>{"ShowIdentity anna"}, host.calls);
}

}  // namespace
