/*
 * Declares the adapter through which the identity side reaches the main window. It adds the
 * closing state, contacts, table facts and card dialogs to what ClientFrameRoles is given the
 * frame for.
 */
#pragma once
// The main window as the identity controller and its windows see it.
#include "mainwindow/clientframeroles.h"
#include "user/identityhost.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameIdentityHost : public IdentityHost, public ClientFrameRoles {
public:
    ClientFrameIdentityHost(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}
    bool IsMainWindowClosing() const override;
    void AddContact(const wxString& name, bool known, wxWindow* parent) override;
    int GetTableScoringKind() const override;
    std::string GetCardOwner(const std::string& userName) const override;
    std::optional<ConventionCard> EditConventionCard(wxWindow* parent, const ConventionCard& card) override;
    std::optional<ConventionCard> ChooseConventionCard(wxWindow* parent, const ConventionCard& card) override;

private:
    ClientFrame& frame;
    // Held by reference, not owned: the parts must outlive the adapter, and later changes to them
    // are seen here.
    const MainWindowParts& parts;
};
