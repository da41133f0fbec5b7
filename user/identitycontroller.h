#pragma once
// IdentityController: the one object that opens, finds, refreshes and
// discards the identity windows, one per player, kept in a cache keyed by
// the lower-cased user name so that reopening a player's identity is
// instant and the server is not asked again too often. A shown window is
// never asked again; a hidden one (closed by the user) is refreshed when it
// is opened again, and destroyed by ClearCache once it is hidden and has not
// asked the server for a while.
//
// It also carries out the three card actions of the identity window: copy a
// player's card to the user's own cards, edit the user's card, choose the
// user's current card.
//
// The main window makes it once, with its host, after the card store exists,
// and closes every window (CloseAll) before it deletes the controller.
#include "model/conventioncarddefaults.h"
#include "protocol/usercontrollerservices.h"

#include <map>
#include <memory>
#include <set>
#include <string>

class IdentityFrame;
class IdentityHost;
class wxWindowDestroyEvent;

class IdentityController : public IdentityControllerServices, public ConventionCardDefaults::Observer {
public:
    explicit IdentityController(std::unique_ptr<IdentityHost> host);
    ~IdentityController() override;
    IdentityController(const IdentityController&) = delete;
    IdentityController& operator=(const IdentityController&) = delete;

    // Opens, or brings to the front, the player's window; asks the server
    // again when the window was not shown.
    IdentityFrame* ShowIdentity(const std::string& userName);
    // An identity reply: shows the player's window with the record. A record
    // without a user name is dropped.
    void OnIdentity(std::shared_ptr<Identity> identity) override;
    // Destroys the windows that are hidden and idle (the main window's tick).
    void ClearCache();
    // Closes every window with force (log-out, leaving the club, program end).
    void CloseAll();
    // The table's card agreements changed: shown windows update their label.
    void UpdateConventionCards();
    void UpdateFonts();

    // ---- the card actions of the identity window -------------------------
    void CopyToOwn(IdentityFrame* window, const ConventionCard& card);
    void EditConventionCard(IdentityFrame* window, const ConventionCard& card);
    void ChooseConventionCard(IdentityFrame* window, const ConventionCard& card);

    // The store's notifications: the controller only registers.
    void OnConventionCardUpdated(const ConventionCard&) override {}
    void OnConventionCardsChanged(ConventionCardDefaults*) override {}

    // The cached window of a player (any letter case), or null.
    IdentityFrame* GetFrame(const std::string& userName) const;
    IdentityFrame* GetOwnFrame() const { return ownFrame; }
    std::size_t FrameCount() const { return frames.size(); }

private:
    void OnDestroyIdentityFrame(wxWindowDestroyEvent& event);
    // "DLG_TOO_MANY_CC" over the window.
    void ShowLibraryFull(IdentityFrame* window);
    // Asks whether the card becomes the default; true on Yes.
    bool AskMakeDefault(IdentityFrame* window, const std::string& cardName);

    std::unique_ptr<IdentityHost> host;
    ConventionCardDefaults* store = nullptr;
    Subscription storeSubscription;
    std::map<std::string, IdentityFrame*> frames;
    // Every window made and not yet destroyed (also after CloseAll emptied
    // the map), so that none calls a controller that is gone.
    std::set<IdentityFrame*> living;
    IdentityFrame* ownFrame = nullptr;
};
