#pragma once
// Recording fakes of the application, the main window and the organised-play
// controllers for the tests of the tournament, participant, carousel,
// competition, result and convention-card handlers, and a helper that frames
// a server message.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/activityprocess.h"
#include "model/activitytype.h"
#include "model/board.h"
#include "model/boardstore.h"
#include "model/carousel.h"
#include "model/clientuser.h"
#include "model/collection.h"
#include "model/competition.h"
#include "model/conventioncarddefaults.h"
#include "model/game.h"
#include "model/matchresult.h"
#include "model/modelhost.h"
#include "model/participant.h"
#include "model/table.h"
#include "model/teams.h"
#include "model/tournament.h"
#include "model/tournamentdirectorcall.h"
#include "protocol/messageroutes.h"
#include "protocol/commandcodes.h"
#include "protocol/ccplaycontrollerservices.h"
#include "protocol/coreservices.h"
#include "protocol/messagereader.h"
#include "protocol/organisedplayservices.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/settingsservices.h"
#include "support/fakeconventioncardstore.h"
#include "support/fakedebugswitch.h"
#include "support/fakeloggedonuser.h"
#include "support/fakeuserattention.h"
#include "protocol/tablecontrollerservices.h"

namespace orgfake {

// The record separator inside a message built with Frame.
inline const std::string REC = "\x03";

// A server frame: code, then each field ended by 0x02; an element equal to
// REC ends the record instead.
inline std::string Frame(int code, const std::vector<std::string>& fields)
{
    // Every field brings its own 0x02, also the last one of a record. With | for 0x02, ~ for 0x03
    // and $ for 0x06, Frame(46, {"7", "x", REC, "8"}) gives "46|7|x|~8|$", so an empty field
    // stands between the last separator and the record end. A field whose whole text is 0x03
    // cannot be sent, as it is taken for REC.
    std::string text = std::to_string(code) + '\x02';
    for (const std::string& f : fields)
        text += f == REC ? REC : f + '\x02';
    return text + '\x06';
}
inline std::string Frame(int code, std::initializer_list<std::string> fields)
{
    // Naming the vector type picks the other overload; passing fields on as it is would call this
    // function again without end.
    return Frame(code, std::vector<std::string>(fields));
}

struct TournamentController : TournamentControllerServices {
    std::vector<std::string> calls;
    std::vector<RegistrationRequest> requests;
    std::map<int, std::shared_ptr<Participant>> participants;
    std::vector<std::string> names;
    std::vector<std::shared_ptr<Participant>> updated;
    std::shared_ptr<Tournament> last;
    // answer starts at -1, so a response with the answer 0 can be told from no response at all.
    int mode = 0, answer = -1, points = 0;
    std::string partner;
    // Runs while the question of a participation or an invitation is open
    // (a question's event loop lets input events in).
    std::function<void()> whileAsking;

    void onParticipate(std::shared_ptr<Tournament> t, int m) override
    {
        // Everything is recorded before whileAsking runs, so the hook can already look at the open
        // question. If the hook leads to a second call, mode and last keep the values of that
        // inner call afterwards, while calls holds both in the order they began.
        calls.push_back("participate");
        last = t;
        mode = m;
        if (whileAsking)
            whileAsking();
    }
    void onPartnershipRequest(std::shared_ptr<Tournament> t, const RegistrationRequest& r) override
    {
        calls.push_back("request");
        last = t;
        // Stored ahead of the hook as well, so the request being asked about is at the back of
        // requests while whileAsking runs.
        requests.push_back(r);
        if (whileAsking)
            whileAsking();
    }
    void onPartnershipResponse(std::shared_ptr<Tournament> t, const std::string& p, int a) override
    {
        calls.push_back("response");
        last = t;
        partner = p;
        answer = a;
    }
    void updateRegistration(std::shared_ptr<Tournament> t) override { calls.push_back("registration"); last = t; }
    void setParticipants(int id, const std::map<int, std::shared_ptr<Participant>>& p) override
    {
        calls.push_back("participants " + std::to_string(id));
        // The map is replaced, not merged, so only the latest call's participants remain. The
        // Participant objects are shared with the caller, and later changes to them show here too.
        participants = p;
    }
    void setParticipantNames(int id, const std::vector<std::string>& n) override
    {
        calls.push_back("names " + std::to_string(id));
        names = n;
    }
    void updateParticipant(std::shared_ptr<Participant> p) override { calls.push_back("participant"); updated.push_back(p); }
    // Only the number is kept. No entry goes into calls, so Observed, which counts calls, does not
    // notice this one.
    void onInsufficientPPoints(int p) override { points = p; }
};

struct TeamsController : TeamsControllerServices {
    std::vector<std::shared_ptr<Teams>> teams;
    // Each call adds one entry, a null pointer included, so the size is the number of calls.
    void SetTeams(std::shared_ptr<Teams> t) override { teams.push_back(t); }
};

struct CCPlayController : CCPlayControllerServices {
    struct Call { std::string owner; int chair; bool announce; };
    std::vector<Call> calls;
    void OnConventionCardPlay(const std::string& owner, int chair, bool announce) override
    {
        calls.push_back({owner, chair, announce});
    }
};

struct TableController : TableControllerServices {
    Table table;
    // Hands out the fake's own table by reference, so what a handler changes in it can be read
    // afterwards in the member table.
    Table& GetTable() override { return table; }
    void ShowHand(int) override {}
    // A fixed answer that does not depend on the state of the table.
    int GetTopChair() const override { return 2; }
    void UpdateSeats() override {}
    void FollowPlayer(const std::string&) override {}
    void SetTableScore(int, int, int, int, int) override {}
    void ResetScore() override {}
    void OpenVideoBridge(const std::string&) override {}
    void SetHideCardsDuringKibitz(bool) override {}
};

struct ServerLogController : ServerLogControllerServices {
    std::vector<std::shared_ptr<ServerLog>> logs;
    void OnLogReceived(std::shared_ptr<ServerLog> log) override { logs.push_back(log); }
};

// One object implements all these interfaces, so the Fixture can pass the same frame to both the
// sender and the receiver, and what either causes is recorded in one place.
struct Frame_ : LinkServices,
                WindowServices,
                SessionServices,
                NoticeServices,
                ActivityServices,
                TableServices,
                ResultServices,
                ControllerDirectory,
                FakeUserAttention {
    std::vector<std::string> events;
    std::vector<std::string> systemMessages;
    std::vector<DirectorCall> directorCalls;
    // These are the addresses of the caller's boards, not copies, as are the history pointers in
    // the next list. Comparing them is always possible, but reading through them needs the board
    // or history to be still alive.
    std::vector<const CBoard*> boardResults;
    std::vector<std::pair<const CHistory*, bool>> historyResults;
    std::vector<std::shared_ptr<MatchResult>> gamesPlayed;
    std::vector<std::string> sent;
    TournamentController tournaments;
    TeamsController teams;
    CCPlayController cards;
    TableController table;
    ServerLogController serverLog;
    // When false, the getters of the five controllers faked here return null, so a test can run a
    // handler while no controller exists. The other controller getters return null in either case.
    bool withControllers = true;

    // Reports success and keeps the text; the flag is dropped.
    bool Send(const std::string& f, bool) override { sent.push_back(f); return true; }
    void ResumeMessages(bool) override {}
    // Together with IsBusy below, this shows the handlers a frame that is never holding messages
    // and never busy, whatever ResumeMessages or SetBusy was called with.
    bool IsHoldingMessages() const override { return false; }
    void SetBusy(bool) override {}
    bool IsBusy() const override { return false; }
    void ChangeState(int) override {}
    int GetClientWidth() const override { return 800; }
    int GetClientHeight() const override { return 600; }
    void SetAutoReconnect(bool) override {}
    void LoginSucces(int) override {}
    void LoginFailed(int, const std::string&) override {}
    void ActivityReconnectFinished() override {}
    void Config(const ActivityProcess&) override {}
    void ServerVersion() override {}
    void OnLogout() override {}
    void InstallUpdate(const std::string&, bool) override {}
    void Abort() override {}
    void ActivityChangeStart(const ActivityProcess&) override {}
    void ActivityChangeEnd(const ActivityProcess&) override {}
    void OnActivityList() override {}
    void SetActivityTimer(int, int) override {}
    bool JoinActivity(int, int) override { return true; }
    void SetActivity(const ActivityProcess&) override {}
    void LevelUpdate(int, int, int, int, bool) override {}
    void UserParameters() override {}
    void HandlePermissionDenied(const UserPermission&) override {}
    void UpdateTournamentControls() override { events.push_back("tournament controls"); }
    void TableParameters() override {}
    void UpdateTableUsers(int, CommandData&) override {}
    void JoinedTable() override {}
    void AddOwnUser() override {}
    void SitUser(const std::string&, int, int) override {}
    void RemoveUser(const std::string&) override {}
    void RemoveAllUsers() override {}
    void UserMoved() override {}
    void UpdateUserList() override {}
    void UpdateControls(bool) override {}
    void UpdateChatTargets() override {}
    void UpdateTurn() override {}
    void Claim(int, int, const std::string&) override {}
    void ClaimResponse(int, int, int) override {}
    void OnVideoBridgeWarning(int, bool) override {}
    void UpdateBoardResult(const CBoard& b) override { boardResults.push_back(&b); }
    void UpdateHistoryResult(const CHistory& h, bool flag) override { historyResults.push_back({&h, flag}); }
    // Only the fact of the call is noted here and in EraseHistory, not which board or history was
    // meant.
    void EraseBoard(const CBoard&) override { events.push_back("erase board"); }
    void EraseHistory(const CHistory&) override { events.push_back("erase history"); }
    void ShowGamesPlayed(std::shared_ptr<MatchResult> r) override { gamesPlayed.push_back(r); }
    void OnHistoryByPlayer(int board, const std::string& player, int result) override
    {
        // The parts are joined by blanks: board 30, player "me" and result 4 give "by player 30 me
        // 4".
        events.push_back("by player " + std::to_string(board) + " " + player + " " + std::to_string(result));
    }
    void TeamNames(const std::string& a, const std::string& b) override { events.push_back("team names " + a + "/" + b); }
    void OnDirectorCall(const DirectorCall& c) override { directorCalls.push_back(c); }
    void OnDirectorMoved(const std::string& d, const std::string& t) override { events.push_back("moved " + d + " " + t); }
    void DisplayMessage(const std::string&, int) override {}
    void SystemMessage(const std::string& text) override { systemMessages.push_back(text); }
    // Not recorded, unlike SystemMessage, so an empty systemMessages does not show that no message
    // box was asked for.
    void SystemMessageBox(const std::string&) override {}
    void FollowHyperlink(const std::string&) override {}
    void ShowBrowser(const std::string&) override {}
    TableControllerServices* GetTableController() override { return withControllers ? &table : nullptr; }
    VoteControllerServices* GetVoteController() override { return nullptr; }
    UserLeaveOpinionServices* GetUserLeaveOpinionHandler() override { return nullptr; }
    ServerLogControllerServices* GetServerLogController() override { return withControllers ? &serverLog : nullptr; }
    TournamentControllerServices* GetTournamentController() override { return withControllers ? &tournaments : nullptr; }
    TeamsControllerServices* GetTeamsController() override { return withControllers ? &teams : nullptr; }
    InviteControllerServices* GetInviteController() override { return nullptr; }
    IdentityControllerServices* GetIdentityController() override { return nullptr; }
    ChatHandlerServices* GetChatHandler() override { return nullptr; }
    CCPlayControllerServices* GetCCPlayController() override { return withControllers ? &cards : nullptr; }
};

struct Core : CoreServices, FakeLoggedOnUser, FakeDebugSwitch, FakeConventionCardStore {
    // cards is inherited and is pointed at this object's own store. A copied Core would still
    // point at the store of the first one, so a Core should be passed by reference.
    Core() { cards = &cardStore; }

    Game game;
    ActivityProcess activity;
    Collection<Tournament> tournaments;
    ConventionCardDefaults cardStore;
    // The current tournament is found by looking this id up in tournaments, so a test has to add
    // the tournament and also set its id here.
    int currentTournamentId = -1;
    // When false, GetTournaments returns null, but GetCurrentTournament still searches the
    // collection.
    bool withTournaments = true;
    std::vector<std::string> errors;
    std::vector<std::string> exceptions;
    std::vector<std::string> malformed;  // the exceptions that were reports of a damaged message
    // Read through Host by the model. Settings has an activityType of its own that is not linked
    // to this one, so a test in which both are read sets both.
    int activityType = ACTIVITY_NONE;

    bool IsLog() const override { return false; }
    Game* GetGame() override { return &game; }
    ActivityProcess* GetActivityProcess() override { return &activity; }
    // The id is ignored: every activity id leads to the same single activity.
    ActivityProcess* GetActivityProcess(int) override { return &activity; }
    void PurgeActivityProcesses() override {}
    // The plain pointer stays valid only as long as the collection, or someone else, still holds
    // the tournament.
    Tournament* GetCurrentTournament() override { return tournaments.find(currentTournamentId).get(); }
    Collection<Tournament>* GetTournaments() override { return withTournaments ? &tournaments : nullptr; }
    SystemFacts GetSystemFacts() const override { return {}; }
    void Raise(const std::string& place, const std::string& text) override { errors.push_back("[" + place + "] " + text); }
    void RaiseException(const std::string& place, const std::exception& e) override
    {
        // Every report goes into errors, whichever way it comes in. An exception is added to
        // exceptions as well, and a MalformedMessage also to malformed, so one damaged message can
        // appear in all three lists.
        errors.push_back("[" + place + "] " + e.what());
        exceptions.push_back(errors.back());
        // The cast of a pointer gives null for other exception types instead of throwing, so those
        // stay out of malformed.
        if (dynamic_cast<const MalformedMessage*>(&e))
            malformed.push_back(errors.back());
    }
    void RaiseMessage(const std::string& text) override { errors.push_back(text); }
    void RaiseCode(int code, const std::string& place, const std::string&) override
    {
        // Keeps place and code, as in "[place] code 5"; the last text is dropped.
        errors.push_back("[" + place + "] code " + std::to_string(code));
    }
};

// The model's view of the same application: the logged-in user and the
// current activity.
struct Host : ModelHost {
    explicit Host(Core& c) : core(c) {}
    Core& core;
    // Points at the user inside core, so a test that changes core.user changes what the model sees
    // at once.
    const ClientUser* GetClientUser() const override { return &core.user; }
    int GetActivityType() const override { return core.activityType; }
    // Reports from the model join the same errors list as those of the handlers.
    void Raise(const std::string& where, const std::string& what) override { core.Raise(where, what); }
};

struct Settings : SettingsServices {
    int activityId = 0;
    int activityType = ACTIVITY_NONE;
    int GetCurrentActivityId() const override { return activityId; }
    int GetCurrentActivityType() const override { return activityType; }
    void ClearActivity() override {}
    void SetMaxLevel(int, int) override {}
    void SetMaxBlockedContacts(int) override {}
    void SetBiddingDelay(int) override {}
    void SetVideo(bool) override {}
    void SetUrl(int, const std::string&) override {}
    std::string GetPreferencesJson() const override { return "{}"; }
};

// A logged-on user "me", a receiver and a sender at server version 60600.
struct Fixture {
    // Members are built in the order they stand here, so core, frame and settings must stay above
    // command, receiver and host, which are given them. They are also destroyed after those.
    Core core;
    Frame_ frame;
    Settings settings;
    ServerCommand command{core, frame, settings};
    ServerRequest receiver{core, frame, settings};
    Host host{core};
    // The old globals are saved here, before the constructor body replaces them, and the
    // destructor puts them back. Fixtures that overlap must therefore end in reverse order, or a
    // global is left pointing at a destroyed object.
    ServerCommand* previous = serverCommand;
    ModelHost* previousHost = modelHost;

    Fixture()
    {
        core.user.userName = "me";
        core.user.state = STATE_LOBBY;
        command.SetServerVersion(60600, "6.06.00", false);
        serverCommand = &command;
        modelHost = &host;
    }
    ~Fixture()
    {
        serverCommand = previous;
        modelHost = previousHost;
    }
    void Receive(const std::string& frameText) { receiver.HandleData(frameText); }
};

// Counts the carousel's notifications.
struct CarouselCounter : Carousel::Observer {
    int notifications = 0;
    // Counting begins only once a test registers the counter with a carousel, as the Fixture does
    // not do it.
    void OnCarouselChanged(const Carousel&) override { ++notifications; }
};

// Everything these handlers can change, as one text to compare.
inline std::string Observed(Fixture& f, const CarouselCounter& carousel)
{
    // Lists enter the text mostly as their sizes, so swapping one entry for another is not seen
    // there. The errors in Core are left out: a message that is only reported and changes nothing
    // gives the same text before and after.
    std::ostringstream out;
    const Frame_& w = f.frame;
    out << "frame " << w.events.size() << ' ' << w.systemMessages.size() << ' ' << w.directorCalls.size() << ' '
        << w.boardResults.size() << ' ' << w.historyResults.size() << ' ' << w.gamesPlayed.size() << ' '
        << w.tournaments.calls.size() << ' ' << w.tournaments.requests.size() << ' ' << w.teams.teams.size() << ' '
        << w.cards.calls.size() << ' ' << w.serverLog.logs.size() << '\n';
    out << "tournaments " << f.core.tournaments.size();
    // Only the tournament with id 7 is shown with its fields, others just add to the count. A test
    // that wants changes to a tournament noticed gives it this id.
    if (auto t = f.core.tournaments.find(7))
        out << " 7: " << t->name << ' ' << t->resultsNumber << ' ' << t->participantType << ' ' << t->status << ' '
            << t->nextRoundCriterion << ' ' << t->feeMembers << ' ' << t->GetRegistration().state;
    out << '\n';
    BoardStore& store = *f.core.activity.GetBoards();
    out << "boards " << store.GetBoards().size() << " results " << store.GetMatchResults()->Size();
    // Board 30 is the one looked into, and a history shows as 1 or 0 for present or not. " 30: 12
    // 1 0" means board number 12 with history 4 but without history 5.
    if (auto board = store.FindBoard(30))
        out << " 30: " << board->number << ' ' << (board->FindHistory(4) != nullptr) << ' '
            << (board->FindHistory(5) != nullptr);
    out << '\n';
    out << "cards " << f.core.cardStore.GetCards().size() << ' ' << f.core.cardStore.GetSelectedId() << '\n';
    out << "carousel " << carousel.notifications << '\n';
    // The pairs competition comes first and the butler one second, one line each. An evaluation is
    // written as id, number of results and level, so " 3:8:1" is evaluation 3 with 8 results at
    // level 1.
    for (Competition* c : {f.receiver.GetPairsCompetition(), f.receiver.GetButlerCompetition()}) {
        out << "competition " << c->GetEvaluations().size();
        for (const auto& [id, evaluation] : c->GetEvaluations())
            out << ' ' << id << ':' << evaluation->GetResults().size() << ':' << evaluation->level;
        out << '\n';
    }
    return out.str();
}

}  // namespace orgfake
