#pragma once
// What the identity controller and its windows need of the program around
// them (the main window): besides the shared roles (logged-on user, server
// link, window placement), the convention-card store, the parent of new windows, showing a window, the
// main window's state, the contacts window, the user's table and its card
// controller, and the two modal card windows. The main window implements
// it; tests use a recording fake.
#include <optional>
#include <string>

#include <wx/string.h>

#include "controls/mainwindowaccess.h"
#include "controls/windowplacement.h"
#include "protocol/conventioncardstore.h"
#include "protocol/loggedonuser.h"
#include "protocol/serverlink.h"

class ClientUser;
class ConventionCard;
class ConventionCardDefaults;
class ServerCommand;
class wxFrame;
class wxWindow;

class IdentityHost : public virtual LoggedOnUser,
                     public virtual ServerLink,
                     public virtual WindowPlacement,
                     public virtual MainWindowAccess,
                     public virtual ConventionCardStore {
public:
    virtual ~IdentityHost() = default;

    // The client's card store (ConventionCardStore) outlives every identity
    // window.
    // True once the main window has begun to close down for good.
    virtual bool IsMainWindowClosing() const = 0;
    // The contacts window adds the player and asks the server for details.
    virtual void AddContact(const wxString& name, bool known, wxWindow* parent) = 0;
    // The scoring kind of the user's table (1 matchpoints, 2 Butler).
    virtual int GetTableScoringKind() const = 0;
    // The player whose card that user's partnership plays at the user's
    // table; the user's own name when the table has no agreement for him.
    virtual std::string GetCardOwner(const std::string& userName) const = 0;
    // The modal card editor and card chooser over a card; empty when the
    // user cancels.
    virtual std::optional<ConventionCard> EditConventionCard(wxWindow* parent, const ConventionCard& card) = 0;
    virtual std::optional<ConventionCard> ChooseConventionCard(wxWindow* parent, const ConventionCard& card) = 0;
};
