#pragma once
// TournamentController: the client's coordinator of tournaments. The message
// receiver calls it for the tournament events that need a question, a status
// line or a window (the participation question, partnership and team
// invitations, partners' answers, registration changes, participant lists,
// too few participation points); the windows call it to open each other and
// to send the participant and director commands.
//
// It keeps no tournament data of its own (the records live in the
// application's tournament collection), only the windows it opened: one
// information window per tournament, one participant window per participant
// and the one participant add window. Every window leaves its map when it is
// destroyed, whoever destroys it, so no entry ever points at a dead window.
//
// Everything runs on the GUI thread. Reply callbacks of commands hold only
// a weak token of the controller, so a reply after its end does nothing.
#include "protocol/organisedplayservices.h"
#include "tournaments/tournamenthost.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Async;
class Participant;
class ParticipantAddFrame;
class ParticipantInfoFrame;
class RegistrationRequest;
class Tournament;
class TournamentInfoFrame;
class wxWindow;
class wxWindowDestroyEvent;

class TournamentController : public TournamentControllerServices {
public:
    // Window ids and the server version of the participant commands.
    enum { ID_INFO_FRAME = 10183 };
    static constexpr int PARTICIPANT_COMMANDS_VERSION = 60500;
    static constexpr int INVITE_RESPONSE_VERSION = 60570;

    explicit TournamentController(std::unique_ptr<TournamentHost> host);
    ~TournamentController() override;
    TournamentController(const TournamentController&) = delete;
    TournamentController& operator=(const TournamentController&) = delete;

    TournamentHost& GetHost() { return *host; }

    // ---- server events ------------------------------------------------------
    void onParticipate(std::shared_ptr<Tournament> tournament, int mode) override;
    void onPartnershipRequest(std::shared_ptr<Tournament> tournament, const RegistrationRequest& request) override;
    void onPartnershipResponse(std::shared_ptr<Tournament> tournament, const std::string& partner,
                               int response) override;
    void updateRegistration(std::shared_ptr<Tournament> tournament) override;
    void setParticipants(int tournamentId, const std::map<int, std::shared_ptr<Participant>>& participants) override;
    void setParticipantNames(int tournamentId, const std::vector<std::string>& names) override;
    void updateParticipant(std::shared_ptr<Participant> participant) override;
    void onInsufficientPPoints(int tournamentId) override;

    // ---- information windows ------------------------------------------------
    // Asks for the tournament's information and shows its window with the
    // answer; nothing while another reply is awaited. The window takes the
    // keyboard unless the user pressed a key or a mouse button meanwhile
    // (he went on elsewhere: his keys stay there).
    void showInfo(int tournamentId);
    // The same request; the answer refreshes (or makes, hidden) the window.
    void updateInfo(int tournamentId);
    void showInfoFrame(std::shared_ptr<Tournament> tournament, bool show, bool requestParticipants,
                       bool withKeyboard = true);
    void addDirector(int tournamentId, const std::string& userName);
    void removeDirector(int tournamentId, const std::string& userName);
    TournamentInfoFrame* findInfoFrame(int tournamentId) const;
    void updateAllInfo();
    void closeInfoFrames();

    // ---- participant windows ------------------------------------------------
    void showParticipantAdd(wxWindow* unused);
    void showParticipantInfo(std::shared_ptr<Participant> participant, wxWindow* parent);
    void showParticipantInfoWithMember(const std::string& memberName, wxWindow* parent);
    void closeParticipantFrames();
    ParticipantInfoFrame* findParticipantFrame(int participantId) const;
    ParticipantAddFrame* getParticipantAddFrame() const { return participantAddFrame; }

    // Whether a participation question is on screen (one for the process).
    static bool IsParticipateQuestionOpen() { return participateQuestionOpen; }

    // The participants of the names-only list of older servers: one name per
    // participant in an individual tournament, two in a pairs tournament
    // (the type's count otherwise); markers "-", "+" and "~" set the
    // participant's state and the member's flag. Ids count from 1.
    static std::map<int, std::shared_ptr<Participant>> ParticipantsFromNames(int tournamentType,
                                                                             const std::vector<std::string>& names);

private:
    void OnInfoFrameDestroyed(wxWindowDestroyEvent& event);
    void OnParticipantFrameDestroyed(wxWindowDestroyEvent& event);
    void OnAddFrameDestroyed(wxWindowDestroyEvent& event);
    void RequestInfo(int tournamentId, bool show);
    void AnswerInvitation(std::shared_ptr<Tournament> tournament, const RegistrationRequest& request, int answer);
    void InstallParticipantCallbacks(ParticipantInfoFrame* frame, const Participant& participant);
    void RemoveParticipant(const Participant& participant);
    void MoveParticipant(const Participant& participant, const std::string& destination, const std::string& label);
    void ShowParticipantNotFound(const std::string& memberName, wxWindow* parent);
    void ResetTableChoice(int participantId);
    void ShowAbort(const Async& reply);
    bool IsGuest() const;
    int ServerVersion() const;
    ServerCommand* Command() const { return host ? host->GetServerCommand() : nullptr; }

    std::unique_ptr<TournamentHost> host;
    std::map<int, TournamentInfoFrame*> infoFrames;
    std::map<int, ParticipantInfoFrame*> participantFrames;
    ParticipantAddFrame* participantAddFrame = nullptr;
    // Reply callbacks hold this weakly: gone, the controller is gone.
    std::shared_ptr<TournamentController*> alive;

    static bool participateQuestionOpen;
};
