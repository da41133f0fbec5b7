#pragma once
// The main window as the table sees it (TableHost): commands go to the one
// command sender, reactions to the main window, web pages to the default
// browser. The table view's own commands (the bidding review, docking, the
// trick list, the last trick, the played cards) are carried out here for the
// table and the menu alike, keeping the menu's check marks and the settings
// in step with the view.
#include "mainwindow/clientframecards.h"
#include "mainwindow/clientframeroles.h"
#include "table/tablehost.h"

class ClientFrame;
class TablePanel;
struct MainWindowParts;

class ClientFrameTable : public TableHost, public ClientFrameRoles {
public:
    ClientFrameTable(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts), cards(frame, parts) {}

    User* FindUser(const std::string& name) override;
    bool SetWaitForReply() override;
    bool SendCard(int chair, const Card& card) override;
    bool SendBid(const Bid& call) override;
    void SendCarouselReady(bool ready) override;
    void SendCarouselQuit(bool quit) override;
    void SendCarouselKeepPartner(bool value) override;
    void SendCarouselKeepTable(bool value) override;
    void SendUndo(int table) override;
    void SendCallDirector(int table) override;
    void ShowTeamsSetup(int table) override;
    std::string GetMatchHost(int table) override;
    void SendVoteResponse(const Vote& vote, int answer) override;
    void SendUserLeaveOpinion(int request, int answer) override;
    void RequestAttention() override;
    void FocusOnChat() override;
    void SetReviewBidding(bool show) override;
    void DockBidding(bool docked) override;
    void DockTricks(bool docked) override;
    void EnableReviewTricks(bool on) override;
    void ShowPreviousTrick(bool show) override;
    void RequestSit(int chair) override;
    void ShowClaim() override;
    void ShowTableMessage(const wxString& text, const wxString& caption, std::function<void()> closed) override;
    void UpdateControls() override;
    bool OpenWebPage(const std::string& address) override;
    void SendSystemMessage(const std::string& text) override;
    void FollowPlayer(const std::string& name, bool follow) override;
    void EditParticipant(const std::string& name, wxWindow* parent) override;
    ConventionCardServices* GetCardServices() override { return &cards; }

    // The trick list where its rule allows it (allow false: hidden).
    void ShowTricks(bool allow);
    // The trick list opens by itself only for a spectator who asked for it,
    // once the opening lead is on the table.
    bool TrickListWanted() const;
    void ShowPlayedCards(bool show);

private:
    void CheckMenuItem(int id, bool check);
    // The table view, once built.
    TablePanel* Panel() const;

    ClientFrame& frame;
    const MainWindowParts& parts;
    ClientFrameCards cards;
};
