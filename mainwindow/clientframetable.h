#pragma once
// The main window as the table sees it (TableHost): commands go to the one
// command sender, reactions to the main window, web pages to the default
// browser.
#include "mainwindow/clientframecards.h"
#include "mainwindow/clientframeroles.h"
#include "table/tablehost.h"

class ClientFrame;

class ClientFrameTable : public TableHost, public ClientFrameRoles {
public:
    explicit ClientFrameTable(ClientFrame& frame) : ClientFrameRoles(frame), frame(frame), cards(frame) {}

    wxWindow* GetMainWindow() override;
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
    Tournament* GetCurrentTournament() override;
    void SendVoteResponse(const Vote& vote, int answer) override;
    void SendUserLeaveOpinion(int request, int answer) override;
    void RequestAttention() override;
    bool IsDebug() const override;
    void Attention(bool beep) override;
    void FocusOnChat() override;
    void RaiseMainWindow() override;
    void SetReviewBidding(bool show) override;
    void DockBidding(bool docked) override;
    void DockTricks(bool docked) override;
    void EnableReviewTricks(bool on) override;
    void ShowPreviousTrick(bool show) override;
    void RequestSit(int chair) override;
    void ShowClaim() override;
    void ShowTableMessage(const wxString& text, const wxString& caption, std::function<void()> closed) override;
    void UpdateControls() override;
    void PlaySound(SoundRole role) override;
    bool OpenWebPage(const std::string& address) override;
    void SendSystemMessage(const std::string& text) override;
    void ShowIdentity(const std::string& name) override;
    void AddContact(const std::string& name) override;
    void OpenPrivateChat(const std::string& name) override;
    void FollowPlayer(const std::string& name, bool follow) override;
    void EditParticipant(const std::string& name, wxWindow* parent) override;
    ConventionCardServices* GetCardServices() override { return &cards; }

private:
    ClientFrame& frame;
    ClientFrameCards cards;
};
