/*
 * Stands in for the application around the protocol and keeps what the protocol does to it.
 * FakeFrame is the centre: it takes sent frames and window calls, and its getters hand out the
 * controller fakes it owns, which keep their own records. FakeCore gives the user, game and
 * activity and collects errors, FakeSettings answers with preset values, and ScriptedTransport
 * supplies incoming bytes. A test presets public fields, lets the protocol run and reads the
 * fields again. The lists grow until a test clears them, and order is kept within one list, not
 * between lists.
 */
#pragma once
// Recording fakes of the services the protocol reaches: the application
// object, the main window (with its controllers), the settings, a manual
// clock and a scripted socket. Each records what the protocol asked of it so
// that tests can assert on it, without windows or a network.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/activityprocess.h"
#include "model/activitytype.h"
#include "model/clientuser.h"
#include "model/contact.h"
#include "model/game.h"
#include "model/table.h"
#include "support/fakeconventioncardstore.h"
#include "support/fakedebugswitch.h"
#include "support/fakeloggedonuser.h"
#include "support/fakeuserattention.h"
#include "support/manualclock.h"
#include "protocol/messageroutes.h"
#include "protocol/clock.h"
#include "protocol/contactservices.h"
#include "protocol/ccplaycontrollerservices.h"
#include "protocol/coreservices.h"
#include "protocol/invitecontrollerservices.h"
#include "protocol/organisedplayservices.h"
#include "protocol/settingsservices.h"
#include "protocol/tablecontrollerservices.h"
#include "protocol/transport.h"
#include "protocol/usercontrollerservices.h"
#include "protocol/votecontrollerservices.h"

class ConventionCardDefaults;

// Writes control bytes readably: | for 0x02, ~ for 0x03, $ for 0x06, # for 0x07.
std::string Show(const std::string& wire);
// The reverse: | ~ $ # become 0x02 0x03 0x06 0x07.
std::string Wire(const std::string& readable);

// One object plays several services through its bases; members not declared here, such as user,
// come from them. The game and activity are members, so the pointers given out stay valid while
// the core lives, and changes made through them can be read here.
class FakeCore : public CoreServices,
                 public FakeLoggedOnUser,
                 public FakeDebugSwitch,
                 public FakeConventionCardStore {
public:
    FakeCore();
    ~FakeCore() override;

    bool log = false;
    std::vector<std::string> errors;   // "Raise [place] text", "Exception [place] what", "Message text", "Code n place"
    // Counts the calls to PurgeActivityProcesses; activity itself is left as it is.
    int purges = 0;
    Game game;
    ActivityProcess activity;
    // Filled by the constructor. GetSystemFacts returns a copy, so a test that wants other values
    // must set them before the protocol asks.
    SystemFacts facts;

    // The logged-in user's state: 2 (in the lobby) or 1 (not logged on).
    void SetLoggedOn(bool on) { user.state = on ? STATE_LOBBY : STATE_OFFLINE; }

    bool IsLog() const override { return log; }
    Game* GetGame() override { return &game; }
    ActivityProcess* GetActivityProcess() override { return &activity; }
    // The id is ignored: whichever activity is asked for, the answer is the same object. A test
    // with two activities sees both written to it.
    ActivityProcess* GetActivityProcess(int) override { return &activity; }
    void PurgeActivityProcesses() override { ++purges; }
    // Null says that there is no current tournament, so callers run their path for that answer.
    Tournament* GetCurrentTournament() override { return nullptr; }
    SystemFacts GetSystemFacts() const override { return facts; }
    // The four report calls share the errors list and differ in the first word, so the order
    // between different kinds is kept.
    void Raise(const std::string& place, const std::string& text) override;
    void RaiseException(const std::string& place, const std::exception& e) override;
    void RaiseMessage(const std::string& text) override;
    void RaiseCode(int code, const std::string& place, const std::string& extra) override;
};

// Getters answer from the fields and setters store into them, so a test both presets and checks
// here. A repeated setter overwrites: what remains is the last value, not the number of calls.
class FakeSettings : public SettingsServices {
public:
    int activityId = 0;
    // No activity until a test sets one. The status lines for the own table depend on this type.
    int activityType = ACTIVITY_NONE;
    // An empty JSON object, so code that parses it gets valid input with nothing in it.
    std::string preferences = "{}";
    // Keyed by kind; a kind that is missing was not set, which a stored 0 would not show.
    std::map<int, int> maxLevels;
    int maxBlocked = 0;
    // Starts at -1 so that a delay of 0 can be told from no call.
    int biddingDelay = -1;
    bool video = false;
    std::map<int, std::string> urls;
    // ClearActivity raises this and leaves activityId and activityType as they were.
    int clears = 0;

    int GetCurrentActivityId() const override { return activityId; }
    int GetCurrentActivityType() const override { return activityType; }
    void ClearActivity() override { ++clears; }
    void SetMaxLevel(int kind, int value) override { maxLevels[kind] = value; }
    void SetMaxBlockedContacts(int value) override { maxBlocked = value; }
    void SetBiddingDelay(int seconds) override { biddingDelay = seconds; }
    void SetVideo(bool on) override { video = on; }
    void SetUrl(int slot, const std::string& address) override { urls[slot] = address; }
    std::string GetPreferencesJson() const override { return preferences; }
};

// The table is a real one and the other calls are just recorded. GetTable returns a reference, so
// the protocol's changes land in the object that a test presets and reads; SetTableScore and
// ResetScore do not touch it.
class FakeTableController : public TableControllerServices {
public:
    Table table;
    std::vector<std::string> calls;
    Table& GetTable() override { return table; }
    void ShowHand(int chair) override { calls.push_back("ShowHand " + std::to_string(chair)); }
    // Fixed at 0, whatever ShowHand or UpdateSeats was asked for before.
    int GetTopChair() const override { return 0; }
    void UpdateSeats() override { calls.push_back("UpdateSeats"); }
    void FollowPlayer(const std::string& name) override { calls.push_back("FollowPlayer " + name); }
    void SetTableScore(int a, int b, int c, int d, int e) override;
    void ResetScore() override { calls.push_back("ResetScore"); }
    void OpenVideoBridge(const std::string& link) override { calls.push_back("OpenVideoBridge " + link); }
    void SetHideCardsDuringKibitz(bool hide) override { calls.push_back(std::string("Hide ") + (hide ? "1" : "0")); }
};

// One list per kind of call. Verdicts and answers share the type VoteResult, so the separate lists
// are what tells them apart; the order between the lists is lost.
class FakeVoteController : public VoteControllerServices {
public:
    std::vector<Vote> votes;
    std::vector<int> cancelled;
    std::vector<VoteResult> verdicts;
    // A second answer under the same name is added, not put in place of the first.
    std::vector<std::pair<std::string, VoteResult>> responses;
    void OnVote(const Vote& vote) override { votes.push_back(vote); }
    void OnVoteCancel(int id) override { cancelled.push_back(id); }
    void OnVoteVerdict(const VoteResult& verdict) override { verdicts.push_back(verdict); }
    void OnVoteResponse(const std::string& name, const VoteResult& answer) override { responses.emplace_back(name, answer); }
};

class FakeLeaveOpinion : public UserLeaveOpinionServices {
public:
    std::vector<std::string> calls;
    void RequestOpinion(int request, const std::string& player, int chair, int second, int third) override;
};

class FakeServerLogController : public ServerLogControllerServices {
public:
    // Shares ownership, so a log can still be read after the message that brought it is done.
    std::vector<std::shared_ptr<ServerLog>> logs;
    void OnLogReceived(std::shared_ptr<ServerLog> log) override { logs.push_back(std::move(log)); }
};

// Keeps its records in three ways: participants and names by tournament id, single updates in
// order of arrival, and the rest as lines in calls. The Tournament pointers are dropped unread, so
// a test cannot see which tournament a line was about.
class FakeTournamentController : public TournamentControllerServices {
public:
    std::vector<std::string> calls;
    std::map<int, std::map<int, std::shared_ptr<Participant>>> participants;
    std::map<int, std::vector<std::string>> names;
    // Updates are not merged into participants, so a test must check the two apart.
    std::vector<std::shared_ptr<Participant>> updated;
    void onParticipate(std::shared_ptr<Tournament>, int mode) override { calls.push_back("onParticipate " + std::to_string(mode)); }
    void onPartnershipRequest(std::shared_ptr<Tournament>, const RegistrationRequest&) override { calls.push_back("onPartnershipRequest"); }
    void onPartnershipResponse(std::shared_ptr<Tournament>, const std::string& partner, int answer) override;
    void updateRegistration(std::shared_ptr<Tournament>) override { calls.push_back("updateRegistration"); }
    // A new list for the same id replaces the old one, so just the latest can be checked.
    void setParticipants(int id, const std::map<int, std::shared_ptr<Participant>>& list) override { participants[id] = list; }
    void setParticipantNames(int id, const std::vector<std::string>& list) override { names[id] = list; }
    void updateParticipant(std::shared_ptr<Participant> p) override { updated.push_back(std::move(p)); }
    void onInsufficientPPoints(int points) override { calls.push_back("onInsufficientPPoints " + std::to_string(points)); }
};

class FakeTeamsController : public TeamsControllerServices {
public:
    // Each SetTeams adds an entry, so the size is the number of calls and back() is the latest.
    std::vector<std::shared_ptr<Teams>> teams;
    void SetTeams(std::shared_ptr<Teams> t) override { teams.push_back(std::move(t)); }
};

class FakeInviteController : public InviteControllerServices {
public:
    // A cancelled invitation stays in this list as well; Cancel adds to the other one and removes
    // nothing.
    std::vector<PlayInvitation> invited;
    std::vector<PlayInvitation> cancelled;
    void Invite(const PlayInvitation& i) override { invited.push_back(i); }
    void Cancel(const PlayInvitation& i) override { cancelled.push_back(i); }
};

class FakeIdentityController : public IdentityControllerServices {
public:
    std::vector<std::shared_ptr<Identity>> identities;
    void OnIdentity(std::shared_ptr<Identity> identity) override { identities.push_back(std::move(identity)); }
};

// Delivered lines and refusals go into one list, so a test can check their order.
class FakeChatHandler : public ChatHandlerServices {
public:
    std::vector<std::string> calls;
    void OnChat(const std::string& text, const std::string& sender, const std::string& receiver,
                const std::string& table, int channel, int role) override;
    void NotDelivered(int reason, const std::string& receiver) override;
};

class FakeCCPlayController : public CCPlayControllerServices {
public:
    std::vector<std::string> calls;
    void OnConventionCardPlay(const std::string& owner, int chair, bool announce) override;
};

// The contacts window: "Clear", then one copy of each record in order.
class FakeContacts : public ContactServices {
public:
    std::vector<std::string> calls;
    // ClearContacts does not empty this. Where a clearing came between the records shows in calls.
    std::vector<Contact> received;
    void ClearContacts() override { calls.push_back("Clear"); }
    void OnContactReceived(const Contact& contact) override
    {
        calls.push_back("Contact " + contact.name);
        received.push_back(contact);
    }
};

// The main window. Frames written are kept in `sent`; every other call is
// recorded as one line in `calls` ("Name arg,arg").
class FakeFrame : public LinkServices,
                  public WindowServices,
                  public SessionServices,
                  public NoticeServices,
                  public ActivityServices,
                  public TableServices,
                  public ResultServices,
                  public ControllerDirectory,
                  public FakeUserAttention {
public:
    // Attention requests go to `calls` among the others.
    FakeFrame() { log = &calls; }
    // A fresh fake in place of this one (the fuzz target starts each input
    // with one); the attention requests stay bound to this fake's `calls`,
    // not to the temporary's.
    void Renew()
    {
        *this = FakeFrame();
        // Has to follow the assignment, which also copies the temporary's log pointer; that would
        // point to a list that is already destroyed.
        log = &calls;
    }

    // When false, Send returns false and keeps nothing.
    bool connected = true;
    bool busy = false;
    // Set by a test; ResumeMessages puts it back to false, with or without processing.
    bool holding = false;
    int clientWidth = 800;
    int clientHeight = 600;
    // Raw frames with their control bytes; Show makes them readable for comparison.
    std::vector<std::string> sent;
    // Window calls and attention requests in one sequence, so a test can check the order of steps.
    // The controllers below have lists of their own, which clearing this one does not touch.
    std::vector<std::string> calls;
    // Separate from calls, so the order between a text line and a window call cannot be checked. A
    // DisplayMessage of style 5 looks the same as a SystemMessage.
    std::vector<std::pair<std::string, int>> messages;   // DisplayMessage / SystemMessage (style 5)
    int resumes = 0;
    // Counts each SetBusy, also one that repeats the present value.
    int busyChanges = 0;

    // The controllers are parts of the frame, so Renew replaces their records together with the
    // frame's own.
    FakeTableController tableController;
    FakeVoteController voteController;
    FakeLeaveOpinion leaveOpinion;
    FakeServerLogController serverLogController;
    FakeTournamentController tournamentController;
    FakeTeamsController teamsController;
    FakeInviteController inviteController;
    FakeIdentityController identityController;
    FakeChatHandler chatHandler;
    FakeCCPlayController ccPlayController;
    FakeContacts contacts;

    // The calls whose line starts with `name`.
    std::vector<std::string> CallsOf(const std::string& name) const;

    bool Send(const std::string& frame, bool primary) override;
    void ResumeMessages(bool process) override;
    bool IsHoldingMessages() const override { return holding; }
    // Not in calls; a test looks at busy for the state and at busyChanges for how often it was
    // set.
    void SetBusy(bool on) override { busy = on; ++busyChanges; }
    bool IsBusy() const override { return busy; }
    // Recorded and nothing more: FakeCore's user.state is not changed from here.
    void ChangeState(int state) override { Record("ChangeState " + std::to_string(state)); }
    int GetClientWidth() const override { return clientWidth; }
    int GetClientHeight() const override { return clientHeight; }
    void SetAutoReconnect(bool on) override { Record(std::string("SetAutoReconnect ") + (on ? "1" : "0")); }

    void LoginSucces(int result) override { Record("LoginSucces " + std::to_string(result)); }
    void LoginFailed(int result, const std::string& text) override { Record("LoginFailed " + std::to_string(result) + "," + text); }
    void ActivityReconnectFinished() override { Record("ActivityReconnectFinished"); }
    void Config(const ActivityProcess& a) override { Record("Config " + std::to_string(a.id) + "," + std::to_string(a.type) + "," + a.name); }
    void ServerVersion() override { Record("ServerVersion"); }
    void OnLogout() override { Record("OnLogout"); }
    void InstallUpdate(const std::string& notice, bool required) override { Record("InstallUpdate " + notice + "," + (required ? "1" : "0")); }
    void Abort() override { Record("Abort"); }
    void ActivityChangeStart(const ActivityProcess& a) override { Record("ActivityChangeStart " + std::to_string(a.id)); }
    void ActivityChangeEnd(const ActivityProcess& a) override { Record("ActivityChangeEnd " + std::to_string(a.id)); }
    void OnActivityList() override { Record("OnActivityList"); }
    void SetActivityTimer(int kind, int value) override { Record("SetActivityTimer " + std::to_string(kind) + "," + std::to_string(value)); }
    // Answers true whatever the ids, so callers do not see a refused join with this fake.
    bool JoinActivity(int activityId, int tableId) override { Record("JoinActivity " + std::to_string(activityId) + "," + std::to_string(tableId)); return true; }
    void SetActivity(const ActivityProcess& a) override { Record("SetActivity " + std::to_string(a.id)); }
    void LevelUpdate(int level, int kind, int second, int third, bool quiet) override;
    void UserParameters() override { Record("UserParameters"); }
    void HandlePermissionDenied(const UserPermission& p) override;
    void UpdateTournamentControls() override { Record("UpdateTournamentControls"); }

    void TableParameters() override { Record("TableParameters"); }
    // Gets the reader in the middle of a message, with the table number already taken from it.
    void UpdateTableUsers(int tableNumber, CommandData& reader) override;
    void JoinedTable() override { Record("JoinedTable"); }
    void AddOwnUser() override { Record("AddOwnUser"); }
    void SitUser(const std::string& name, int chair, int flag) override { Record("SitUser " + name + "," + std::to_string(chair) + "," + std::to_string(flag)); }
    void RemoveUser(const std::string& name) override { Record("RemoveUser " + name); }
    void RemoveAllUsers() override { Record("RemoveAllUsers"); }
    void UserMoved() override { Record("UserMoved"); }
    void UpdateUserList() override { Record("UpdateUserList"); }
    void UpdateControls(bool now) override { Record(std::string("UpdateControls ") + (now ? "1" : "0")); }
    void UpdateChatTargets() override { Record("UpdateChatTargets"); }
    void UpdateTurn() override { Record("UpdateTurn"); }
    void Claim(int identifier, int tricks, const std::string& explanation) override;
    void ClaimResponse(int identifier, int answer, int chair) override;
    void OnVideoBridgeWarning(int mode, bool flag) override { Record("OnVideoBridgeWarning " + std::to_string(mode) + "," + (flag ? "1" : "0")); }
    // The board is not recorded, so a test sees that a result was updated but not which one. The
    // same holds for the history and erase calls below.
    void UpdateBoardResult(const CBoard&) override { Record("UpdateBoardResult"); }
    void UpdateHistoryResult(const CHistory&, bool flag) override { Record(std::string("UpdateHistoryResult ") + (flag ? "1" : "0")); }
    void EraseBoard(const CBoard&) override { Record("EraseBoard"); }
    void EraseHistory(const CHistory&) override { Record("EraseHistory"); }
    void ShowGamesPlayed(std::shared_ptr<MatchResult>) override { Record("ShowGamesPlayed"); }
    void OnHistoryByPlayer(int boardId, const std::string& player, int result) override;
    void TeamNames(const std::string& first, const std::string& second) override { Record("TeamNames " + first + "," + second); }
    void OnDirectorCall(const DirectorCall&) override { Record("OnDirectorCall"); }
    void OnDirectorMoved(const std::string& director, const std::string& table) override { Record("OnDirectorMoved " + director + "," + table); }

    void DisplayMessage(const std::string& text, int style) override { messages.emplace_back(text, style); }
    void SystemMessage(const std::string& text) override { messages.emplace_back(text, 5); }
    // Goes to calls with the window actions, not to messages like the two above.
    void SystemMessageBox(const std::string& text) override { Record("SystemMessageBox " + text); }
    void FollowHyperlink(const std::string& address) override { Record("FollowHyperlink " + address); }
    void ShowBrowser(const std::string& address) override { Record("ShowBrowser " + address); }

    // The getters return addresses of members, so none gives null, and a pointer stays valid for
    // the life of the frame, even across Renew, which assigns in place.
    TableControllerServices* GetTableController() override { return &tableController; }
    VoteControllerServices* GetVoteController() override { return &voteController; }
    UserLeaveOpinionServices* GetUserLeaveOpinionHandler() override { return &leaveOpinion; }
    ServerLogControllerServices* GetServerLogController() override { return &serverLogController; }
    TournamentControllerServices* GetTournamentController() override { return &tournamentController; }
    TeamsControllerServices* GetTeamsController() override { return &teamsController; }
    InviteControllerServices* GetInviteController() override { return &inviteController; }
    IdentityControllerServices* GetIdentityController() override { return &identityController; }
    ChatHandlerServices* GetChatHandler() override { return &chatHandler; }
    CCPlayControllerServices* GetCCPlayController() override { return &ccPlayController; }
    ContactServices* GetContacts() override { return &contacts; }

private:
    // Takes the line by value and moves it into the list, so a freshly joined text is not copied
    // again.
    void Record(std::string line) { calls.push_back(std::move(line)); }
};

// A socket whose reads hand out queued chunks, one chunk per read (cut to
// the room the receiver offers; the rest stays for the next read).
class ScriptedTransport : public Transport {
public:
    // Filled by a test in order of arrival. A read does not go past the end of a chunk, so a test
    // can split a frame at a chosen byte by queuing it as two chunks.
    std::deque<std::string> chunks;
    std::size_t Read(char* buffer, std::size_t size) override;
};
