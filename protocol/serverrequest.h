#pragma once
// The incoming half of the game-server connection (the message receiver).
//
// The main window hands every socket input event to HandleSocketInput. The
// bytes go into one fixed receive buffer; ProcessBuffer cuts complete
// messages out of it with the frame parser and hands each to ExecuteCommand,
// the dispatcher, which writes the traffic log, keeps everything but the
// log-on reply and the configuration away from a client that is not logged
// on, and calls the handler of the message's command code. Handlers read
// their fields in wire order through `data` (a CommandData), update the
// model and then call the feature that reacts through its route
// (messageroutes.h).
//
// Guarantees: messages are handled one at a time, completely, in arrival
// order. A handler that re-enters the receiver (a modal dialog, a command
// sent) only leaves the bytes for the outer call. At most 1000 messages are
// handled per call so that the GUI stays responsive; the rest wait for the
// next call. While the main window holds incoming messages (after the last
// card of a board) nothing is handled.
//
// Handlers are grouped by topic in serverrequest_<group>.cpp. Several
// handler names equal model class names (Bid, Vote, ConventionCard,
// Identity, Log, Timer...): inside ServerRequest write ::Bid for the type.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "protocol/clock.h"
#include "protocol/commanddata.h"
#include "protocol/messageroutes.h"
#include "protocol/server.h"

class Carousel;
class Competition;
class CoreServices;
class Game;
class ServerMessageHandler;
class SettingsServices;
class Transport;

class ServerRequest : public Server {
public:
    static constexpr std::size_t BUFFER_SIZE = 240000;
    static constexpr int MAX_MESSAGES_PER_CALL = 1000;

    ServerRequest(CoreServices& core, const MessageRoutes& routes, SettingsServices& settings,
                  Clock& clock = SteadyClock());
    ~ServerRequest() override;
    ServerRequest(const ServerRequest&) = delete;
    ServerRequest& operator=(const ServerRequest&) = delete;

    // Per-connection reset: parser, current activity's tables, carousel,
    // competitions, idle time and the receive buffer.
    void Reset() override;

    // A socket input event: reads what fits into the buffer, then processes
    // it. Without a transport only the buffered bytes are processed.
    // A nested call (inside a handler's modal loop) that finds the buffer
    // full cannot read, and the socket tells of input again only after a
    // read: the outermost call with a transport reads once more when the
    // nesting is over, so nothing waits in the socket unread.
    void HandleSocketInput(Transport* transport);
    // Appends text as if it had been received (one byte per character, as
    // much as fits), then processes the buffer.
    void HandleData(const std::string& text);
    // Milliseconds since bytes were last read from the socket; 0 before the
    // first read and after a reset.
    std::uint32_t GetIdleTime() const;
    // The receive loop.
    void ProcessBuffer();
    // The dispatcher: log line, log-on gate, handler of the current message.
    void ExecuteCommand();

    // Bytes waiting in the receive buffer.
    std::size_t GetBufferLength() const { return length_; }
    // The last pass stopped at the per-call limit with messages left in
    // the buffer: the caller runs another pass once the GUI has had its turn.
    bool StoppedAtLimit() const { return stoppedAtLimit_; }
    // Code of the last message that passed the gate and was routed to a
    // handler; -1 before any.
    int GetLastRoutedCode() const { return lastRoutedCode_; }

    Carousel* GetCarousel() { return carousel_.get(); }
    Competition* GetPairsCompetition() { return pairsCompetition_.get(); }
    Competition* GetButlerCompetition() { return butlerCompetition_.get(); }
    // The competition of a scoring kind (1 pairs, 2 Butler), shared with a
    // window that may outlive this object; empty for any other kind.
    std::shared_ptr<Competition> ShareCompetition(int kind) const;
    ServerMessageHandler* GetServerMessageHandler() { return systemMessages_.get(); }
    CommandData& GetData() { return data; }

protected:
    // --- handlers, by topic ---
    // serverrequest.cpp (the dispatcher's own replies)
    void Ack();                          // CMD_ACK 0
    void AbortCommand();                 // CMD_ABORT 27

    // serverrequest_login.cpp
    void Login();                        // CMD_LOGIN 9
    void Config();                       // CMD_CONFIG 43
    void Error();                        // CMD_ERROR 5
    void Logout();                       // CMD_LOGOUT 25
    void LevelUpdate();                  // CMD_LEVEL_UPDATE 32
    void OpenUrl();                      // CMD_OPEN_URL 42
    void UserParameters();               // CMD_USER_PARAMETERS 52
    void Debug();                        // SRV_DEBUG 1000
    void UserTableParameters();          // SRV_USER_TABLE_PARAMETERS 1002
    void ActivityReconnectFinished();    // SRV_ACTIVITY_RECONNECT_FINISHED 1005
    void Username();                     // SRV_USERNAME 1013
    void ServerVersion();                // SRV_SERVER_VERSION 1017
    void UrlList();                      // SRV_URL_LIST 1047
    void UserPermission();               // SRV_USER_PERMISSION 1049
    void UpdateClient();                 // SRV_UPDATE_CLIENT 1056

    // serverrequest_activity.cpp
    void Timer();                        // CMD_TIMER 45
    void ActivityList();                 // CMD_ACTIVITY_LIST 63
    void ActivityChangeStart();          // SRV_ACTIVITY_CHANGE_START 1006
    void ActivityChangeEnd();            // SRV_ACTIVITY_CHANGE_END 1007
    void ActivityListV2();               // SRV_ACTIVITY_LIST 1046
    void ActivityStatistics();           // SRV_ACTIVITY_STATISTICS 1048

    // serverrequest_table.cpp
    void ViewTableUsers();               // CMD_VIEW_TABLE_USERS 17
    void TableParameters();              // CMD_TABLE_PARAMETERS 44
    void TableParametersUpdate();        // SRV_TABLE_PARAMETERS_UPDATE 1015
    void TableParametersErase();         // SRV_TABLE_PARAMETERS_ERASE 1016
    void TableParametersV2();            // SRV_TABLE_PARAMETERS 1024
    void ViewTablesV2();                 // SRV_VIEW_TABLES 1025

    // serverrequest_game.cpp
    void Bid();                          // CMD_BID 1
    void NewBoard();                     // CMD_NEW_BOARD 10
    void PlayCard();                     // CMD_PLAY_CARD 11
    void ShowHand();                     // CMD_SHOW_HAND 13
    void UpdateGame();                   // CMD_UPDATE_GAME 16
    void Claim();                        // CMD_CLAIM 20
    void ClaimResponse();                // CMD_CLAIM_RESPONSE 21
    void EndOfGame();                    // CMD_END_OF_GAME 23
    void TableScore();                   // CMD_TABLE_SCORE 30
    void ResetScore();                   // CMD_RESET_SCORE 31
    void UserLeaveOpinion();             // SRV_USER_LEAVE_OPINION 1028
    void FollowPlayer();                 // SRV_FOLLOW_PLAYER 1030
    void PlayPause();                    // SRV_PLAY_PAUSE 1044
    void Undo();                         // SRV_UNDO 1045
    void VideoBridge();                  // SRV_VIDEO_BRIDGE 1059
    void VideoBridgeWarning();           // SRV_VIDEO_BRIDGE_WARNING 1060

    // serverrequest_user.cpp
    void Chat();                         // CMD_CHAT 2
    void UserMovement();                 // CMD_USER_MOVEMENT 22
    void Identity();                     // CMD_IDENTITY_GET 24
    void SearchUser();                   // CMD_SEARCH_USER 34
    void Contacts();                     // SRV_CONTACTS 1018

    // serverrequest_invitation.cpp
    void Vote();                         // SRV_VOTE 1040
    void VoteCancel();                   // SRV_VOTE_CANCEL 1041
    void VoteVerdict();                  // SRV_VOTE_VERDICT 1043
    void VoteResponse();                 // SRV_VOTE_RESPONSE 1050
    void InvitePlay();                   // SRV_INVITE_PLAY 1054

    // serverrequest_tournament.cpp
    void TournamentStatus();             // CMD_TOURNAMENT_STATUS 46
    void TournamentParticipate();        // CMD_TOURNAMENT_PARTICIPATE 47
    void TournamentParameters();         // CMD_TOURNAMENT_PARAMETERS 48
    void TournamentRegistrationState();  // SRV_TOURNAMENT_REGISTRATION_STATE 1003
    void TournamentInfo();               // SRV_TOURNAMENT_INFO 1008
    void TournamentPartnershipRequest(); // SRV_TOURNAMENT_PARTNERSHIP_REQUEST 1032
    void TournamentPartnershipResponse();// SRV_TOURNAMENT_PARTNERSHIP_RESPONSE 1033

    // serverrequest_participant.cpp
    void TournamentParticipantListOld(); // SRV_TOURNAMENT_PARTICIPANT_LIST_OLD 1009
    void TeamNames();                    // SRV_TEAMNAMES 1019
    void DirectorCall();                 // SRV_DIRECTOR_CALL 1051
    void DirectorMoved();                // SRV_DIRECTOR_MOVED 1052
    void TeamsMatchSetup();              // SRV_TEAMSMATCH_SETUP 1053
    void ParticipantList();              // SRV_PARTICIPANT_LIST 1057
    void ParticipantInfo();              // SRV_PARTICIPANT_INFO 1058

    // serverrequest_carousel.cpp
    void CarouselAvailable();            // SRV_CAROUSEL_AVAILABLE 1020
    void CarouselPlayState();            // SRV_CAROUSEL_PLAY_STATE 1021
    void CarouselRegistrationState();    // SRV_CAROUSEL_REGISTRATION_STATE 1022
    void CarouselUserSettings();         // SRV_CAROUSEL_USER_SETTINGS 1023
    void CompetitionResult();            // SRV_COMPETITION_RESULT 1026
    void CompetitionEvaluation();        // SRV_COMPETITION_EVALUATION 1027
    void CarouselTablePlayers();         // SRV_CAROUSEL_TABLEPLAYERS 1042
    // Makes the carousel and the two competitions (called by the constructor)
    // and resets them (called by Reset).
    void CreateCarouselModels();
    void ResetCarouselModels();

    // serverrequest_results.cpp
    void HistoryResult();                // CMD_HISTORY_RESULT 41
    void BoardResult();                  // SRV_BOARD_RESULT 1001
    void BoardErase();                   // SRV_BOARD_ERASE 1010
    void HistoryErase();                 // SRV_HISTORY_ERASE 1011
    void HistoryByPlayername();          // SRV_HISTORY_GET_BY_PLAYERNAME 1031
    void Log();                          // SRV_LOG 1055
    void GamesPlayedResult();            // SRV_GAMES_PLAYED_RESULT 1061

    // serverrequest_conventioncard.cpp
    void ConventionCard();               // SRV_CONVENTIONCARD 1035
    void ConventionCardList();           // SRV_CONVENTIONCARD_LIST 1036
    void ConventionCardPlay();           // SRV_CONVENTIONCARD_PLAY 1037

    // serverrequest_system.cpp
    void ServerMessage();                // CMD_SYSTEM_MESSAGE 19
    // Makes the system-message handler (called by the constructor).
    void CreateServerMessageHandler();

    // The stub line of a handler that does nothing yet.
    void NotHandled(const char* place);

    // Reports a standard exception that escaped a handler under its place text.
    void ReportException(const char* place, const std::exception& e);
    // Runs a handler, reporting a standard exception under its place text.
    template <typename F>
    void Guarded(const char* place, F&& body);

    // --- state the handlers use ---
    CoreServices& core;
    // Where the handlers hand what they read (see messageroutes.h).
    MessageRoutes routes;
    SettingsServices& settings;
    Game* game;                          // the application's game (never null)
    CommandData data;                    // the current message

    std::shared_ptr<Carousel> carousel_;
    std::shared_ptr<Competition> pairsCompetition_;
    std::shared_ptr<Competition> butlerCompetition_;
    std::shared_ptr<ServerMessageHandler> systemMessages_;

private:
    bool Route(int code);
    // Empties the table list of the current activity (per-connection reset).
    void ResetActivityTables();
    // Logs the buffer with the line's prefix and empties it.
    void DropBuffer(const char* prefix);
    // Logs the message at the front of the buffer with the line's prefix and
    // removes it (up to its end and count), keeping the messages behind it.
    void DropMessage(const char* prefix);
    // The buffered bytes as text (up to a NUL).
    std::string BufferText() const;
    // The buffer's first message, within its first n bytes, without its end.
    std::string MessageText(std::size_t n) const;
    // Removes n bytes from the front of the buffered bytes.
    void Consume(std::size_t n);
    // Moves the buffered bytes to the start of the buffer (before a read).
    void Compact();
    // One read of what fits; notes a read that found no room.
    void ReadFrom(Transport& transport);
    // After a partial message was dropped: discards bytes up to and including
    // the next message end (and its count); false when none has arrived yet.
    bool SkipRestOfDroppedMessage();

    Clock& clock_;
    std::vector<char> buffer_;           // BUFFER_SIZE bytes and a NUL
    std::size_t head_ = 0;               // start of the unprocessed bytes
    std::size_t length_ = 0;             // number of unprocessed bytes
    bool stoppedAtLimit_ = false;
    bool readSkipped_ = false;           // a call with a transport found no room
    bool dataReceived_ = false;
    bool skipToMessageEnd_ = false;      // after dropping a partial message
    std::int64_t lastReadMs_ = 0;
    int lastRoutedCode_ = -1;
};

template <typename F>
void ServerRequest::Guarded(const char* place, F&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        ReportException(place, e);
    }
}
