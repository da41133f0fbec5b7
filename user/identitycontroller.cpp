/*
 * Keeps one identity window per player and runs the card actions their buttons start. Server
 * replies enter through OnIdentity, which uses ShowIdentity to find or make the window and then
 * hands it the record. The frames map serves lookups, while living tracks windows until their
 * destroy event, and ownFrame points to the logged-on user's window. The card actions change the
 * window, the card store and the server together, and a new card has id 0 until the server's list
 * brings its real one.
 */
#include "user/identitycontroller.h"

#include "app/dip.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/messagedialog.h"
#include "model/clientuser.h"
#include "model/identity.h"
#include "protocol/servercommand.h"
#include "user/identityframe.h"
#include "user/identityhost.h"
#include "user/identityrules.h"

#include <wx/button.h>
#include <wx/log.h>

using namespace identity;

IdentityController::IdentityController(std::unique_ptr<IdentityHost> services) : host(std::move(services))
{
    store = host ? host->GetConventionCards() : nullptr;
    // Without a store the windows still work, but CopyToOwn and EditConventionCard return at once.
    if (!store)
        wxLogDebug("IdentityController: no core->conventionCards");
    else
        storeSubscription = store->Subscribe(this);
}

IdentityController::~IdentityController()
{
    // Windows can outlive the controller, since their deletion may still be pending. Each holds a
    // pointer to this object and to the host it owns, so both are cut here before they dangle.
    for (IdentityFrame* frame : living) {
        frame->Unbind(wxEVT_DESTROY, &IdentityController::OnDestroyIdentityFrame, this);
        frame->Detach();
    }
    frames.clear();
}

IdentityFrame* IdentityController::ShowIdentity(const std::string& userName)
{
    const std::string key = WindowKey(userName);
    IdentityFrame* frame = GetFrame(userName);
    if (!frame) {
        frame = new IdentityFrame(host->GetMainWindow(), userName, *host, this, ID_FRAME, "IdentityFrame",
                                  wxDefaultPosition, DipSize(640, 470),
                                  wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX |
                                      wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR);
        frame->Bind(wxEVT_DESTROY, &IdentityController::OnDestroyIdentityFrame, this);
        frames[key] = frame;
        living.insert(frame);
        if (!frame->IsOther())
            ownFrame = frame;
    } else {
        // The title can depend on the scoring at the user's table, which may have changed since
        // the window was made.
        frame->UpdateTitle();
    }
    // This test must come before ShowFrame, after which the window counts as shown and would not
    // be refreshed.
    if (!frame->IsShown())
        frame->RequestIdentity();
    host->ShowFrame(frame, true, true);
    return frame;
}

void IdentityController::OnIdentity(std::shared_ptr<Identity> identity)
{
    // A reply of no known kind carries no name: there is no player to show.
    if (!identity || identity->userName.empty()) {
        wxLogDebug("Identity reply without a user name dropped");
        return;
    }
    if (IdentityFrame* frame = ShowIdentity(identity->userName))
        frame->SetIdentity(identity);
}

void IdentityController::ClearCache()
{
    for (const auto& [key, frame] : frames) {
        // Idle means that neither request timer runs, so a window closed just after asking stays
        // cached until both have run out. Destroy on a frame defers the deletion, so the map is
        // not changed during this loop; OnDestroyIdentityFrame removes the entry later.
        if (!frame->IsShown() && frame->IsIdle()) {
            wxLogDebug("Destroying '%s [%s]'", frame->GetName(), wxString::FromUTF8(key));
            frame->Destroy();
        }
    }
}

void IdentityController::CloseAll()
{
    // The loop runs over a copy, and the map is emptied first so that GetFrame no longer finds a
    // window that is closing. A forced close cannot be vetoed, so the window does not ask about
    // unsaved changes.
    const auto open = frames;
    frames.clear();
    for (const auto& entry : open)
        entry.second->Close(true);
}

void IdentityController::OnDestroyIdentityFrame(wxWindowDestroyEvent& event)
{
    event.Skip();
    wxObject* object = event.GetEventObject();
    for (auto it = living.begin(); it != living.end(); ++it) {
        // Destroy events of child windows also travel up to this handler, so only a matching
        // address counts as the frame itself. The frame is already being destroyed here: compare
        // its pointer, but call nothing on it.
        if (static_cast<wxObject*>(static_cast<wxFrame*>(*it)) == object) {
            living.erase(it);
            break;
        }
    }
    // living is already up to date here, so the destructor will not touch this frame even though
    // the cache is left as it is.
    if (host && host->IsMainWindowClosing())
        return;
    for (auto it = frames.begin(); it != frames.end(); ++it) {
        if (static_cast<wxObject*>(static_cast<wxFrame*>(it->second)) == object) {
            wxLogDebug("Removed entry: %s", wxString::FromUTF8(it->first));
            frames.erase(it);
            break;
        }
    }
    if (ownFrame && static_cast<wxObject*>(static_cast<wxFrame*>(ownFrame)) == object)
        ownFrame = nullptr;
}

void IdentityController::UpdateConventionCards()
{
    // Hidden windows are skipped because reopening one goes through RequestIdentity, which updates
    // the label as well.
    for (const auto& entry : frames)
        if (entry.second->IsShown())
            entry.second->UpdateCardInPlay();
}

void IdentityController::UpdateFonts()
{
    // Hidden windows are included, because reopening one does not set its fonts again.
    for (const auto& entry : frames)
        entry.second->UpdateFonts();
}

IdentityFrame* IdentityController::GetFrame(const std::string& userName) const
{
    const auto found = frames.find(WindowKey(userName));
    return found == frames.end() ? nullptr : found->second;
}

// ---- card actions -------------------------------------------------------------

void IdentityController::ShowLibraryFull(IdentityFrame* window)
{
    MessageDialog::Show(Tr("DLG_TOO_MANY_CC", "20"), Tr("DLG_TOO_MANY_CC_TITLE"), window, wxOK);
}

bool IdentityController::AskMakeDefault(IdentityFrame* window, const std::string& cardName)
{
    return MessageDialog::Show(Tr("DLG_CC_MAKE_DEFAULT", cardName), Tr("DLG_CC_MAKE_DEFAULT_TITLE"), window,
                               wxYES | wxNO, wxYES) == wxYES;
}

void IdentityController::CopyToOwn(IdentityFrame* window, const ConventionCard& card)
{
    if (!window || !store)
        return;
    // The name in the server's record is preferred; the name the window was opened with serves
    // until there is one.
    const std::string player = window->GetIdentity() ? window->GetIdentity()->userName : window->GetUserName();
    if (MessageDialog::Show(Tr("DLG_CC_COPY_TO_OWN", player), Tr("DLG_CC_COPY_TO_OWN_TITLE"), window,
                            wxYES | wxNO, wxYES) != wxYES)
        return;
    ServerCommand* command = host->GetServerCommand();

    if (card.standard) {
        // A standard card is never copied: it can only become the default.
        if (store->GetSelectedId() != 0 && store->GetSelectedId() == card.id)
            return;
        if (AskMakeDefault(window, card.name) && command)
            command->ConventionCardSelect(card.id);
        return;
    }

    ConventionCard target;
    // Copies are stored under the player's name, which is how an earlier one is found. For
    // example, if the copy named Anna has id 7, a second copy from Anna keeps id 7 and its other
    // fields and takes over only the content.
    std::shared_ptr<ConventionCard> existing = store->GetCardByName(player);
    if (existing && existing->id > 0) {
        // The player's card copied earlier is overwritten.
        target = *existing;
        target.content = card.content;
    } else {
        std::shared_ptr<ConventionCard> copy = store->CreateCopy(card);
        if (!copy) {
            ShowLibraryFull(window);
            return;
        }
        target = *copy;
        target.name = player;
    }

    bool select = false;
    std::shared_ptr<ConventionCard> selected = store->GetSelectedCard();
    // A card that is already the default raises no question, and select stays false. Answering No
    // still stores the copy; it only leaves the default as it was.
    if (!(selected && selected->id != 0 && selected->id == target.id)) {
        if (AskMakeDefault(window, target.name)) {
            select = true;
            if (ownFrame)
                ownFrame->SetConventionCard(target);
        }
    }
    if (command)
        command->ConventionCardSet(target, select);
    // With id 0 the store has no entry to update yet. Once the list arrives, a window showing the
    // card finds it by name and takes over its id.
    if (target.id == 0) {
        // The stored copy comes back with its id in the own list.
        const ClientUser* user = host->GetUser();
        if (command && user)
            command->ConventionCardList(user->userName);
    } else {
        store->UpdateCard(target, select);
    }
}

void IdentityController::EditConventionCard(IdentityFrame* window, const ConventionCard& card)
{
    if (!window || !store)
        return;
    ConventionCard working = card;
    if (card.standard) {
        // A standard card is never changed: the user edits a fresh copy.
        std::shared_ptr<ConventionCard> copy = store->CreateCopy(card);
        if (!copy) {
            ShowLibraryFull(window);
            return;
        }
        working = *copy;
    }
    const std::optional<ConventionCard> edited = host->EditConventionCard(window, working);
    // A cancelled edit ends here, before the window, the server or the store has seen a change.
    if (!edited)
        return;
    window->SetConventionCard(*edited);
    ServerCommand* command = host->GetServerCommand();
    if (command) {
        command->SetWaitForReply();
        // Unlike CopyToOwn, this selects the card without asking.
        command->ConventionCardSet(*edited, true);
    }
    store->UpdateCard(*edited, false);
    if (edited->id == 0) {
        const ClientUser* user = host->GetUser();
        if (command && user)
            command->ConventionCardList(user->userName);
        // SetConventionCard above sets the state of OK itself, so the button is disabled only
        // after it. It is set again when the window next takes a card, such as the stored copy
        // with its id.
        if (wxWindow* ok = window->GetButton(wxID_OK))
            ok->Disable();
    }
}

void IdentityController::ChooseConventionCard(IdentityFrame* window, const ConventionCard& card)
{
    if (!window)
        return;
    const std::optional<ConventionCard> chosen = host->ChooseConventionCard(window, card);
    if (!chosen)
        return;
    // The choice appears in the user's own window, if there is one, and only the card's id goes to
    // the server. No store is needed for this action.
    if (ownFrame)
        ownFrame->SetConventionCard(*chosen);
    if (ServerCommand* command = host->GetServerCommand())
        command->ConventionCardSelect(chosen->id);
}
