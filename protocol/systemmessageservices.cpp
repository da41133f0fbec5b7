/*
 * Forwards the system messages' requests to the services behind `core`, `routes`, `settings` and
 * the global `serverCommand`. Calls that need a controller, the sound player or the command sender
 * look it up at the moment of the call; when it is null they do nothing or return a default.
 * Values read from the table and the tournament are copied into small structs, so callers hold no
 * pointers into the model. A board's result line differs: it is handed out as a function that
 * formats the play when called. Nothing is cached here, so no call has to come before another.
 */
#include "protocol/systemmessageservices.h"

#include "model/activityprocess.h"
#include "model/board.h"
#include "model/boardstore.h"
#include "model/clientuser.h"
#include "model/history.h"
#include "model/table.h"
#include "model/tournament.h"
#include "protocol/messageroutes.h"
#include "protocol/coreservices.h"
#include "protocol/organisedplayservices.h"
#include "protocol/servercommand.h"
#include "protocol/settingsservices.h"
#include "protocol/soundservice.h"
#include "protocol/tablecontrollerservices.h"
#include "protocol/usercontrollerservices.h"

// Stays empty until something is assigned. FindBoard's functions test it when they run, so a
// formatter installed after FindBoard returned still takes effect.
std::function<std::string(const CHistory& play, int seat)> boardResultLine;

// `routes` is kept as a copy, so the caller's object may go away; `core` and `settings` are held
// by reference and must outlive this host.
ServicesSystemMessageHost::ServicesSystemMessageHost(CoreServices& core_, const MessageRoutes& routes_,
                                                     SettingsServices& settings_)
    : core(core_), routes(routes_), settings(settings_) {}

void ServicesSystemMessageHost::SystemMessage(const std::string& text) { routes.notices.SystemMessage(text); }
void ServicesSystemMessageHost::SystemMessageBox(const std::string& text) { routes.notices.SystemMessageBox(text); }
void ServicesSystemMessageHost::DisplayMessage(const std::string& text, int style) { routes.notices.DisplayMessage(text, style); }

int ServicesSystemMessageHost::ShowMessageBox(const std::string& text, int buttons, int defaultButtons) {
    return routes.notices.ShowMessageBox(text, buttons, defaultButtons);
}

void ServicesSystemMessageHost::ShowTournamentMessageBox(int tournamentId, const std::string& text) {
    routes.notices.ShowTournamentMessageBox(tournamentId, text);
}

void ServicesSystemMessageHost::FollowHyperlink(const std::string& address) { routes.notices.FollowHyperlink(address); }
void ServicesSystemMessageHost::ShowBrowser(const std::string& address) { routes.notices.ShowBrowser(address); }
void ServicesSystemMessageHost::SetAutoReconnect(bool on) { routes.link.SetAutoReconnect(on); }
void ServicesSystemMessageHost::SitUser(const std::string& name, int chair, int flag) { routes.table.SitUser(name, chair, flag); }
void ServicesSystemMessageHost::RefreshWindow() { routes.window.RefreshWindow(); }
void ServicesSystemMessageHost::RaiseWindow() { routes.window.RaiseWindow(); }
void ServicesSystemMessageHost::Attention(bool withSound) { routes.window.Attention(withSound); }
bool ServicesSystemMessageHost::JoinActivity(int activityId, int tableId) { return routes.activities.JoinActivity(activityId, tableId); }

// The notice is dropped, not kept for later, when there is no chat handler.
void ServicesSystemMessageHost::ChatNotDelivered(int reason, const std::string& receiver) {
    if (ChatHandlerServices* chat = routes.controllers.GetChatHandler()) chat->NotDelivered(reason, receiver);
}

void ServicesSystemMessageHost::InsufficientParticipationPoints(int points) {
    if (TournamentControllerServices* tournaments = routes.controllers.GetTournamentController())
        tournaments->onInsufficientPPoints(points);
}

SystemMessageTableInfo ServicesSystemMessageHost::GetTable() const {
    // Without a table controller the struct's defaults are returned: scoring 0, levels 0 and an
    // open room. The caller cannot tell this from a real table with those values.
    SystemMessageTableInfo info;
    if (TableControllerServices* controller = routes.controllers.GetTableController()) {
        // Reads the live record but copies four fields, so a struct obtained before SetTableLevels
        // keeps the old levels.
        const Table& table = controller->GetTable();
        info.scoring = table.scoring;
        info.lowestLevel = table.lowestLevel;
        info.highestLevel = table.highestLevel;
        info.open = table.open;
    }
    return info;
}

void ServicesSystemMessageHost::SetTableLevels(int lowest, int highest) {
    if (TableControllerServices* controller = routes.controllers.GetTableController()) {
        // Writes straight into the controller's live record. The two levels are stored as given,
        // and updating the seats is a separate call.
        Table& table = controller->GetTable();
        table.lowestLevel = lowest;
        table.highestLevel = highest;
    }
}

int ServicesSystemMessageHost::GetTopChair() const {
    const TableControllerServices* controller = routes.controllers.GetTableController();
    // 0 stands in for a missing controller, though it is also the number of a playing chair.
    return controller ? controller->GetTopChair() : 0;
}

void ServicesSystemMessageHost::UpdateSeats() {
    if (TableControllerServices* controller = routes.controllers.GetTableController()) controller->UpdateSeats();
}

void ServicesSystemMessageHost::SendSystemMessage(const std::string& text) {
    // The pointer is tested at call time; without a command sender the text is lost, not queued.
    if (serverCommand) serverCommand->SystemMessage(text);
}

void ServicesSystemMessageHost::JoinLobby(bool back) {
    if (serverCommand) serverCommand->JoinLobby(back ? 1 : 0);
}

void ServicesSystemMessageHost::Print(const std::string& line) { core.Print(line); }
void ServicesSystemMessageHost::Raise(const std::string& place, const std::string& text) { core.Raise(place, text); }

// May be null, which is why GetUserChair tests the same pointer before reading the chair.
ClientUser* ServicesSystemMessageHost::GetUser() const { return core.GetUser(); }

int ServicesSystemMessageHost::GetUserChair() const {
    const ClientUser* user = core.GetUser();
    // -1 covers the missing user, so callers can compare chairs without a null check of their own.
    return user ? user->chair.GetValue() : -1;
}

std::optional<SystemMessageTournament> ServicesSystemMessageHost::GetCurrentTournamentSummary() const {
    const Tournament* tournament = core.GetCurrentTournament();
    // An empty result means no tournament at all, which differs from a tournament whose fields are
    // 0.
    if (!tournament) return std::nullopt;
    // Filled by position: type, scoring, sections. All three fields are ints, so reordering them
    // in the struct would still compile and mix up the values.
    return SystemMessageTournament{tournament->participantType, tournament->scoring, tournament->numberOfSections};
}

std::optional<SystemMessageBoard> ServicesSystemMessageHost::FindBoard(int boardId) const {
    ActivityProcess* activity = core.GetActivityProcess();
    // A missing activity, a missing store and an unknown board id all end in the same empty
    // result.
    BoardStore* store = activity ? activity->GetBoards() : nullptr;
    std::shared_ptr<CBoard> board = store ? store->FindBoard(boardId) : nullptr;
    if (!board) return std::nullopt;

    // Turns one play into an optional room; a null play gives an empty one. This helper runs only
    // inside FindBoard and can capture `board` by reference, but the function it returns outlives
    // FindBoard and therefore needs its own copy of the shared pointer.
    const auto room = [&board](CHistory* play) -> std::optional<SystemMessageRoom> {
        if (!play) return std::nullopt;
        // The line is made while the board is held, so the play stays alive.
        return SystemMessageRoom{play->declarer.GetValue(), [board, play](int seat) {
                                     // The play is read when the line is asked for, so the text
                                     // reflects its state then, not at the time of FindBoard.
                                     // Without a formatter the line is empty.
                                     return boardResultLine ? boardResultLine(*play, seat) : std::string();
                                 }};
    };
    SystemMessageBoard found;
    found.number = board->number;
    // The rooms are filled independently, so a board played in one room has just that one set.
    found.openRoom = room(board->GetOpenRoomHistory());
    found.closedRoom = room(board->GetClosedRoomHistory());
    return found;
}

int ServicesSystemMessageHost::GetMaxLevel(int kind) const { return settings.GetMaxLevel(kind); }
bool ServicesSystemMessageHost::GetBeep(int index) const { return settings.GetBeep(index); }

void ServicesSystemMessageHost::PlaySound(SoundRole role) {
    // Without a sound player the request passes silently.
    if (SoundService* sounds = routes.controllers.GetSoundPlayer()) sounds->Play(role);
}
