#pragma once
// The main window as the identity controller and its windows see it.
#include "mainwindow/clientframeroles.h"
#include "user/identityhost.h"

class ClientFrame;

class ClientFrameIdentityHost : public IdentityHost, public ClientFrameRoles {
public:
    explicit ClientFrameIdentityHost(ClientFrame& frame) : ClientFrameRoles(frame), frame(frame) {}
    ConventionCardDefaults* GetConventionCards() override;
    wxWindow* GetMainWindow() override;
    void ShowFrame(wxFrame* window, bool show, bool activate) override;
    bool IsMainWindowClosing() const override;
    void AddContact(const wxString& name, bool known, wxWindow* parent) override;
    int GetTableScoringKind() const override;
    std::string GetCardOwner(const std::string& userName) const override;
    std::optional<ConventionCard> EditConventionCard(wxWindow* parent, const ConventionCard& card) override;
    std::optional<ConventionCard> ChooseConventionCard(wxWindow* parent, const ConventionCard& card) override;

private:
    ClientFrame& frame;
};
