#pragma once
// A table controller with its real view under a test main window: private
// settings, English texts, fonts and the image store, a real game with a logged-in user, and a host that records
// what the table asks of the main window.
#include "app/bitmaps.h"
#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "model/board.h"
#include "support/eventpump.h"
#include "support/fakeloggedonuser.h"
#include "support/fakecurrenttournament.h"
#include "support/fakedebugswitch.h"
#include "support/fakemainwindowaccess.h"
#include "support/fakeuserattention.h"
#include "support/fakeusermessages.h"
#include "support/testglobals.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "model/modelhost.h"
#include "model/support/recordinghost.h"
#include "support/manualclock.h"
#include "table/biddingpanel.h"
#include "table/bidpanel.h"
#include "table/trickspanel.h"
#include "table/biddingboxframe.h"
#include "table/cardpanel.h"
#include "table/cctablepanel.h"
#include "table/handpanel.h"
#include "table/playpanel.h"
#include "table/tablecontroller.h"
#include "protocol/askingsession.h"
#include "protocol/votecontrollerservices.h"
#include "table/tablehost.h"
#include "table/tablepanel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Status lines go to `lines` ("line: text", "line<style>: text").
class RecordingTableHost : public TableHost,
                           public FakeLoggedOnUser,
                           public FakeUserMessages,
                           public FakeMainWindowAccess,
                           public FakeCurrentTournament,
                           public FakeDebugSwitch,
                           public FakeUserAttention {
public:
    // Attention requests go to `calls` among the others.
    RecordingTableHost() { FakeUserAttention::log = &calls; }

    wxWindow* GetMainWindow() override { return window; }
    // The table's other users as the main window's user map holds them.
    User* FindUser(const std::string& name) override
    {
        if (ClientUser* user = GetUser(); user && user->userName == name)
            return user;
        for (User* other : users)
            if (other->userName == name)
                return other;
        return nullptr;
    }
    bool SetWaitForReply() override
    {
        calls.push_back("SetWaitForReply");
        return !busy;
    }
    bool SendCard(int chair, const Card& card) override
    {
        calls.push_back("SendCard " + std::to_string(chair) + " " + card.ToString());
        return true;
    }
    bool SendBid(const Bid& call) override
    {
        calls.push_back("SendBid " + call.ToStringWithAlert() + (call.explanation.empty() ? "" : " " + call.explanation));
        return true;
    }
    void SendCarouselReady(bool ready) override { calls.push_back(std::string("CarouselReady ") + (ready ? "1" : "0")); }
    void SendCarouselQuit(bool quit) override { calls.push_back(std::string("CarouselQuit ") + (quit ? "1" : "0")); }
    void SendCarouselKeepPartner(bool value) override { calls.push_back(std::string("KeepPartner ") + (value ? "1" : "0")); }
    void SendCarouselKeepTable(bool value) override { calls.push_back(std::string("KeepTable ") + (value ? "1" : "0")); }
    void SendUndo(int table) override { calls.push_back("Undo " + std::to_string(table)); }
    void SendCallDirector(int table) override { calls.push_back("CallDirector " + std::to_string(table)); }
    void ShowTeamsSetup(int table) override { calls.push_back("TeamsSetup " + std::to_string(table)); }
    std::string GetMatchHost(int) override { return matchHost; }
    void SendVoteResponse(const Vote& vote, int answer) override
    {
        calls.push_back("VoteResponse " + std::to_string(vote.type) + " " + std::to_string(vote.id) + " " +
                        std::to_string(answer));
    }
    void SendUserLeaveOpinion(int request, int answer) override
    {
        // (The main window's sender writes nothing that answers a session
        // that has ended: marked, so that a test sees it would be dropped.)
        calls.push_back("LeaveOpinion " + std::to_string(request) + " " + std::to_string(answer) +
                        (askingsession::AnswersEndedSession() ? " for an ended session" : ""));
    }
    void RequestAttention() override { calls.push_back("RequestAttention"); }
    void FocusOnChat() override { calls.push_back("FocusOnChat"); }
    void RaiseMainWindow() override { calls.push_back("RaiseMainWindow"); }
    void SetReviewBidding(bool show) override { calls.push_back(std::string("ReviewBidding ") + (show ? "1" : "0")); }
    void DockBidding(bool docked) override { calls.push_back(std::string("DockBidding ") + (docked ? "1" : "0")); }
    void DockTricks(bool docked) override { calls.push_back(std::string("DockTricks ") + (docked ? "1" : "0")); }
    void EnableReviewTricks(bool on) override { calls.push_back(std::string("ReviewTricks ") + (on ? "1" : "0")); }
    void ShowPreviousTrick(bool show) override { calls.push_back(std::string("PreviousTrick ") + (show ? "1" : "0")); }
    void RequestSit(int chair) override { calls.push_back("RequestSit " + std::to_string(chair)); }
    void ShowClaim() override { calls.push_back("ShowClaim"); }
    void ShowTableMessage(const wxString& text, const wxString&, std::function<void()> closed) override
    {
        calls.push_back("TableMessage " + text.utf8_string());
        messageClosed.push_back(std::move(closed));
    }
    void UpdateControls() override { calls.push_back("UpdateControls"); }
    void PlaySound(SoundRole) override { calls.push_back("PlaySound"); }
    bool OpenWebPage(const std::string& address) override
    {
        opened.push_back(address);
        return true;
    }
    void SendSystemMessage(const std::string& text) override { calls.push_back("SystemMessage " + text); }
    void ShowIdentity(const std::string& name) override { calls.push_back("ShowIdentity " + name); }
    void AddContact(const std::string& name, wxWindow*) override
    {
        if (failAddContact)
            throw std::runtime_error("contacts unavailable");
        calls.push_back("AddContact " + name);
    }
    void OpenPrivateChat(const std::string& name) override { calls.push_back("OpenPrivateChat " + name); }
    void FollowPlayer(const std::string& name, bool follow) override
    {
        calls.push_back("FollowPlayer " + name + (follow ? " 1" : " 0"));
    }
    void EditParticipant(const std::string& name, wxWindow* parent) override
    {
        calls.push_back("EditParticipant " + name + (parent ? " parent " + parent->GetName().utf8_string() : ""));
    }

    // Calls and status lines recorded that start with the text.
    int Count(const std::string& prefix) const
    {
        int n = 0;
        for (const auto* list : {&calls, &lines})
            for (const auto& call : *list)
                if (call.rfind(prefix, 0) == 0)
                    ++n;
        return n;
    }
    // The texts of the system's status lines, in order.
    std::vector<std::string> SystemLines() const
    {
        const std::string mark = "line: ";
        std::vector<std::string> texts;
        for (const auto& line : lines)
            if (line.rfind(mark, 0) == 0)
                texts.push_back(line.substr(mark.size()));
        return texts;
    }

    wxWindow* window = nullptr;
    std::vector<User*> users;  // the other users FindUser knows
    bool busy = false;
    bool failAddContact = false;  // AddContact throws
    std::string matchHost;
    std::vector<std::string> calls;
    std::vector<std::string> opened;
    // What closing each shown table message runs.
    std::vector<std::function<void()>> messageClosed;
};

// North holds the spades, East the hearts, South the diamonds, West the
// clubs, each ace first.
inline std::string SuitPerSeatDeal()
{
    std::string deal;
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);
    return deal;
}

class TableFixture : public ::testing::Test, protected TestGlobals {
protected:
    void SetUp() override
    {
        Options options;
        options.prefix = "table";
        options.pictures = true;
        options.afterSettings = [this] { BeforeTable(); };
        InstallGlobals(options);
        user.userName = "south";
        user.chair = Chair(Chair::SOUTH);
        model.user = &user;
        window = new wxFrame(nullptr, wxID_ANY, "TableTest", wxPoint(0, 0), wxSize(1600, 900));
        host.window = window;
        host.other = &user;
        controller = std::make_unique<TableController>(&game, host, &clock);
        controller->CreateTablePanel(window);
        panel = controller->GetTablePanel();
        panel->Show();
        // The panel keeps the size a test gives it: a frame without a sizer
        // fits its only child to itself at each of its layouts, and the
        // toolkit lays it out again whenever a child asks for a new size
        // (under load after the test had measured the table it sized).
        window->SetSizer(new wxBoxSizer(wxVERTICAL));
        panel->SetSize(window->GetClientSize());
        window->Show();
        ASSERT_TRUE(PumpUntilDrawn(window)) << "the table's window was not drawn";
    }
    void TearDown() override
    {
        controller.reset();
        window->Destroy();
        PumpEvents(3);
        RemoveGlobals();
    }
    virtual void BeforeTable() {}


    // A board with the given dealer; the controller sees it as the server
    // would make it happen.
    void NewBoard(int dealer = Chair::SOUTH)
    {
        game.Setup(70, 1, 7, Chair(dealer), 1, SuitPerSeatDeal());
        game.NotifyNewBoard();
    }
    // The deal as a game server sends it to the user: his own hand of the
    // suit-per-seat deal, every other card hidden ('A'); all hidden for a
    // spectator.
    std::string DealOfUser() const
    {
        std::string deal(52, 'A');
        const int seat = user.chair.GetValue();
        if (user.chair.isPlayer())
            deal.replace(seat * 13, 13, SuitPerSeatDeal().substr(seat * 13, 13));
        return deal;
    }
    void NewBoardDealtToUser(int dealer = Chair::SOUTH)
    {
        game.Setup(70, 1, 7, Chair(dealer), 1, DealOfUser());
        game.NotifyNewBoard();
    }
    // The server's show-hand message: the chair's 13 cards of the
    // suit-per-seat deal, then the table is told.
    void ServerShowsHand(int chair)
    {
        ASSERT_NE(nullptr, game.GetBoard());
        ASSERT_TRUE(game.GetBoard()->setDeck(SuitPerSeatDeal().substr(chair * 13, 13), Chair(chair)));
        controller->ShowHand(chair);
    }
    // Calls in order, from the chair to call; "1N P P P".
    void Auction(const std::vector<std::string>& calls)
    {
        for (const std::string& text : calls) {
            Bid call;
            if (text == "P")
                call = Bid(Bid::CODE_PASS);
            else if (text == "X")
                call = Bid(Bid::CODE_DOUBLE);
            else if (text == "XX")
                call = Bid(Bid::CODE_REDOUBLE);
            else
                call = Bid(text[0] - '0', std::string("CDHSN").find(text[1]) + 1);
            ASSERT_TRUE(game.MakeBid(call, game.GetChairToBid())) << text;
        }
    }
    HandPanel* Hand(int chair) const { return panel->GetHand(Chair(chair)); }
    // The labels of a hand's shown cards.
    std::vector<std::string> Cards(int chair) const
    {
        std::vector<std::string> labels;
        for (CardPanel* card : Hand(chair)->GetShownCards())
            labels.push_back(card->GetLabel().utf8_string());
        return labels;
    }
    // What the play area shows in front of a chair ("" when nothing).
    std::string PlayAreaCard(int chair) const
    {
        const Card card = panel->GetPlayArea()->GetShownCard(Chair(chair));
        return card.IsCard() ? card.ToString() : std::string();
    }

    RecordingHost model;
    ClientUser user;
    Game game;
    RecordingTableHost host;
    // The table's stopwatches and locks (click lock, trick shown) run on it.
    ManualClock clock;
    wxFrame* window = nullptr;
    std::unique_ptr<TableController> controller;
    TablePanel* panel = nullptr;
};
