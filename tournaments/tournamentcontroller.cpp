/*
 * Turns the server's tournament messages into questions, notices and information windows, and
 * sends what the user decides there back as commands. Windows are registered by tournament or
 * participant id, so a second request reuses the open one, and a destroy handler takes a window
 * out of its register again. Many answers arrive later, through callbacks that may outlive the
 * controller: they hold a weak reference to the alive token and give up when it has expired.
 * Participant windows and their commands work on the host's current tournament, while information
 * windows are tied to a tournament id.
 */
#include "tournaments/tournamentcontroller.h"

#include "app/language.h"
#include "app/texts.h"
#include "controls/userinputwatch.h"
#include "model/clientuser.h"
#include "model/collection.h"
#include "model/participant.h"
#include "model/tournament.h"
#include "model/tournamentregistration.h"
#include "protocol/servercommand.h"
#include "tournaments/participantaddframe.h"
#include "tournaments/participantinfoframe.h"
#include "tournaments/tournamentinfoframe.h"
#include "tournaments/tournamentquestions.h"

#include <wx/datetime.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/weakref.h>
#include <wx/window.h>

// Shared by all controllers of the process: while one question is open, onParticipate drops
// further ones instead of stacking boxes.
bool TournamentController::participateQuestionOpen = false;

namespace {

using namespace tournamenttexts;

// Partnership states of a registration request sent to the server.
constexpr int REQUEST_UNREGISTER = 1;
// Both values are used as the action of the reply that AnswerInvitation builds for servers without
// the invitation response command.
constexpr int REQUEST_REGISTER = 2;

// The start as the user reads it: the local time of day ("%X").
std::string StartTimeText(const Tournament& t)
{
    // An unset or impossible start gives an empty text, which goes into the question in place of a
    // time.
    const ServerDateTime& start = t.startTime;
    if (!start.IsValid())
        return std::string();
    // wxDateTime counts months from 0, the server's date from 1: month 3 becomes 2, which is
    // March.
    const wxDateTime when(static_cast<wxDateTime::wxDateTime_t>(start.day),
                          static_cast<wxDateTime::Month>(start.month - 1), start.year,
                          static_cast<wxDateTime::wxDateTime_t>(start.hour),
                          static_cast<wxDateTime::wxDateTime_t>(start.minute),
                          static_cast<wxDateTime::wxDateTime_t>(start.second));
    return when.IsValid() ? when.Format("%X").utf8_string() : std::string();
}

// Keeps the process-wide question flag set for one question, also when the
// question's handling throws.
class QuestionOpen {
public:
    // The flag is cleared without regard to its earlier value, so two of these must not be nested
    // on one flag. onParticipate tests the flag before it makes one.
    explicit QuestionOpen(bool& flag) : flag_(flag) { flag_ = true; }
    ~QuestionOpen() { flag_ = false; }

private:
    // Only a reference is held, so the flag must outlive the object; the static member does.
    bool& flag_;
};

// Removes the first occurrence of the marker; true when there was one.
bool TakeMarker(std::string& name, char marker)
{
    // A later occurrence stays in the name: taking '+' from "+a+b" leaves "a+b".
    const std::size_t at = name.find(marker);
    if (at == std::string::npos)
        return false;
    name.erase(at, 1);
    return true;
}

}  // namespace

// alive is the only lasting owner of a pointer to this controller. Callbacks take a weak_ptr to it
// and lock it when they run, so a lock that fails means the controller is gone.
TournamentController::TournamentController(std::unique_ptr<TournamentHost> host)
    : host(std::move(host)), alive(std::make_shared<TournamentController*>(this))
{
}

TournamentController::~TournamentController()
{
    // Comes first, so that a callback which runs from here on finds the token expired.
    alive.reset();
    // The windows belong to the main window or another parent and can outlive the controller.
    // Their destroy events must no longer be delivered to it.
    for (auto& entry : infoFrames)
        entry.second->Unbind(wxEVT_DESTROY, &TournamentController::OnInfoFrameDestroyed, this);
    for (auto& entry : participantFrames)
        entry.second->Unbind(wxEVT_DESTROY, &TournamentController::OnParticipantFrameDestroyed, this);
    if (participantAddFrame)
        participantAddFrame->Unbind(wxEVT_DESTROY, &TournamentController::OnAddFrameDestroyed, this);
    // These windows also hold a pointer to the controller or to its host, which the controller
    // owns and which ends with it, so they are told to let go.
    for (auto& entry : infoFrames)
        entry.second->SetController(nullptr);
    for (auto& entry : participantFrames)
        entry.second->ReleaseHost();
}

// Without a host or a logged-on user the answer is false, so the texts are worded as for a full
// user.
bool TournamentController::IsGuest() const
{
    const ClientUser* user = host ? host->GetUser() : nullptr;
    return user && user->roleLevel == ROLE_GUEST;
}

// Without a connection the version is 0, which a comparison with a positive minimum version treats
// as an old server.
int TournamentController::ServerVersion() const
{
    ServerCommand* command = Command();
    return command ? command->GetServerVersion() : 0;
}

// ---------------------------------------------------------------------------
// Server events

void TournamentController::onParticipate(std::shared_ptr<Tournament> tournament, int mode)
{
    // declined is set further down when a refusal is final; it keeps the same tournament from
    // asking again.
    if (!tournament || participateQuestionOpen || tournament->declined)
        return;
    const std::string question = ParticipationQuestion(TheLanguage(), *tournament, mode, StartTimeText(*tournament));
    host->RaiseMainWindow();
    host->PlaySound(SoundRole::Tournament);

    // Set before the box opens, because a modal box goes on processing events and another server
    // message can arrive while it waits.
    QuestionOpen open(participateQuestionOpen);
    // For a pair this is only a notice: it has a single OK button and nothing is sent to the
    // server.
    if (mode == AS_PAIR) {
        host->ShowMessageBox(W(question), wxString(), host->GetMainWindow(), wxOK, wxOK);
        return;
    }
    const int answer = host->ShowMessageBox(W(question), wxString(), host->GetMainWindow(), wxYES | wxNO, wxYES);
    if (answer == wxYES) {
        // Fetched after the box has closed, since the connection may have ended while the user was
        // thinking. Without one the answer is dropped.
        if (ServerCommand* command = Command())
            command->TournamentParticipate(tournament->id, mode);
        return;
    }
    // Closed without an answer (the session that asked is gone): no refusal.
    if (answer != wxNO)
        return;
    // A refusal is not sent to the server. The user gets a line about it, and only a mode whose
    // refusal is final marks the tournament.
    host->SystemMessage(ParticipationDeclined(TheLanguage(), mode, question));
    if (DeclineIsFinal(mode))
        tournament->declined = true;
}

// Asks without blocking: the box reports to a callback later. The request is copied because the
// caller's reference need not last that long, while the shared pointer keeps the tournament alive
// until then.
void TournamentController::onPartnershipRequest(std::shared_ptr<Tournament> tournament,
                                                const RegistrationRequest& request)
{
    if (!tournament)
        return;
    const std::string text = Invitation(TheLanguage(), *tournament, request, IsGuest());
    std::weak_ptr<TournamentController*> token = alive;
    RegistrationRequest copy = request;
    host->ShowMessage(
        W(text), W(utf8::ShownTitle(tournament->name)), nullptr,
        [token, tournament, copy](int answer) {
            if (auto self = token.lock())
                (*self)->AnswerInvitation(tournament, copy, answer);
        },
        wxYES | wxNO, wxYES);
}

// Runs when the invitation box reports, perhaps long after the request came, so the connection is
// looked up again. Any answer other than Yes counts as a refusal, including a box closed in
// another way.
void TournamentController::AnswerInvitation(std::shared_ptr<Tournament> tournament, const RegistrationRequest& request,
                                            int answer)
{
    ServerCommand* command = Command();
    if (!command || !tournament)
        return;
    const bool accept = answer == wxYES;
    // Newer servers have a command of their own for this, which names the request's first member
    // and the decision.
    if (ServerVersion() >= INVITE_RESPONSE_VERSION) {
        command->TournamentInviteResponse(tournament->id, request.members[0], accept);
        return;
    }
    // Older servers get the request itself back as a registration, with the action changed: 2 to
    // accept, 1 to refuse. A refusal also replaces the payment mode with the unknown one.
    RegistrationRequest reply = request;
    if (accept) {
        reply.action = REQUEST_REGISTER;
    } else {
        reply.paymentMode = RegistrationRequest::kPaymentUnknown;
        reply.action = REQUEST_UNREGISTER;
    }
    command->TournamentRegistrate(tournament->id, reply, true);
}

void TournamentController::onPartnershipResponse(std::shared_ptr<Tournament> tournament, const std::string& partner,
                                                 int response)
{
    if (!tournament)
        return;
    std::string line;
    int style = 0;
    // The function fills in line and style and tells by its result whether there is anything to
    // show for this response.
    if (PartnerAnswerLine(TheLanguage(), *tournament, partner, response, IsGuest(), line, style))
        host->DisplayMessage(line, style);
}

// Does nothing unless the tournament's window is open. The view is refreshed at once from the
// record, and the participant list is then requested, as the registration may have changed it.
void TournamentController::updateRegistration(std::shared_ptr<Tournament> tournament)
{
    if (!tournament)
        return;
    TournamentInfoFrame* frame = findInfoFrame(tournament->id);
    if (!frame)
        return;
    frame->UpdateView();
    if (ServerCommand* command = Command())
        command->TournamentParticipantsGet(tournament->id);
}

// Replaces the whole list, so a participant missing from the new one disappears. A list for an
// unknown tournament is dropped, not used to create one.
void TournamentController::setParticipants(int tournamentId,
                                           const std::map<int, std::shared_ptr<Participant>>& participants)
{
    Collection<Tournament>* tournaments = host->GetTournaments();
    std::shared_ptr<Tournament> tournament = tournaments ? tournaments->find(tournamentId) : nullptr;
    if (!tournament) {
        wxLogDebug("(%s) Can't find tournament with serverId = %d", "TournamentController::setParticipants",
                   tournamentId);
        return;
    }
    ObservedMap<Participant>::Container copy = participants;
    tournament->participants.Replace(copy);
}

// Builds participants from a flat list of names, numbering them from 1 in list order; these ids
// are made here, not by the server. For type 2, the names "anna", "-ben", "cleo" give participant
// 1 with anna and ben in state 1, and participant 2 with cleo alone in state 2.
std::map<int, std::shared_ptr<Participant>> TournamentController::ParticipantsFromNames(
    int tournamentType, const std::vector<std::string>& names)
{
    // Individual one name each, pairs two; teams (or an unknown type) the
    // type's count, at least one. A last group that is short still makes a
    // participant, so every name is consumed.
    const std::size_t perParticipant = tournamentType == 2 ? 2 : (tournamentType > 2 ? tournamentType : 1);
    std::map<int, std::shared_ptr<Participant>> result;
    int nextId = 1;
    for (std::size_t i = 0; i < names.size(); i += perParticipant) {
        auto participant = std::make_shared<Participant>();
        participant->id = nextId++;
        // State 2 holds unless a marker changes it: '-' or '+' sets 1, '~' sets 0. The members
        // share this one state and the last marker handled wins, so "~anna", "-ben" ends in state
        // 1 and "-anna", "~ben" in state 0.
        participant->state = 2;
        // The nominal size of the group, not the number of names found: a last pair with one name
        // still has size 2.
        participant->size = static_cast<int>(perParticipant);
        for (std::size_t j = i; j < names.size() && j < i + perParticipant; ++j) {
            ParticipantMember member;
            member.name = names[j];
            // The markers are cut from the name as they are read. '-' and '+' also set the
            // member's flag, to false and true; a name with both ends with true, because '+' is
            // handled second.
            if (TakeMarker(member.name, '-')) {
                participant->state = 1;
                member.flag = false;
            }
            if (TakeMarker(member.name, '+')) {
                participant->state = 1;
                member.flag = true;
            }
            if (TakeMarker(member.name, '~'))
                participant->state = 0;
            member.number = -1;
            participant->members.push_back(member);
        }
        result[participant->id] = participant;
    }
    return result;
}

// The counterpart of setParticipants for a list that holds names only; the tournament's
// participant type decides how many names make one participant.
void TournamentController::setParticipantNames(int tournamentId, const std::vector<std::string>& names)
{
    Collection<Tournament>* tournaments = host->GetTournaments();
    std::shared_ptr<Tournament> tournament = tournaments ? tournaments->find(tournamentId) : nullptr;
    if (!tournament)
        return;
    ObservedMap<Participant>::Container made = ParticipantsFromNames(tournament->participantType, names);
    tournament->participants.Replace(made);
}

// Applies to the host's current tournament, as the participant comes without a tournament id.
void TournamentController::updateParticipant(std::shared_ptr<Participant> participant)
{
    std::shared_ptr<Tournament> tournament = host->GetCurrentTournament();
    if (!tournament || !participant)
        return;
    // Update gives back the stored participant when the id is known, and an open window is filled
    // from that one. An empty result means the id is new, and the participant is added below.
    if (std::shared_ptr<Participant> stored = tournament->participants.Update(participant->id, *participant)) {
        if (ParticipantInfoFrame* frame = findParticipantFrame(participant->id))
            frame->SetParticipant(*stored);
        return;
    }
    tournament->participants.Put(participant->id, *participant);
}

void TournamentController::onInsufficientPPoints(int tournamentId)
{
    wxWindow* parent = host->GetMainWindow();
    // The box belongs to the tournament's own window only when that is open and the main window is
    // not the active one; otherwise it belongs to the main window.
    if (TournamentInfoFrame* frame = findInfoFrame(tournamentId); frame && !host->IsMainWindowActive())
        parent = frame;
    std::weak_ptr<TournamentController*> token = alive;
    host->ShowMessage(
        Tr("MSG_TOURNAMENT_PARTICIPATIONPOINTS_INSUFFICIENT"), wxString(), parent,
        [token](int answer) {
            // The box does not block, so the controller may be gone by the time the user answers.
            // The page opens only on Yes.
            auto self = token.lock();
            if (!self || answer != wxYES)
                return;
            TournamentHost& h = (*self)->GetHost();
            h.ShowBrowser(h.GetParticipationPointsUrl(), nullptr);
        },
        wxYES | wxNO | wxICON_QUESTION, wxYES);
}

// ---------------------------------------------------------------------------
// Information windows

void TournamentController::showInfo(int tournamentId)
{
    ServerCommand* command = Command();
    // When the wait for a reply cannot be started, nothing is requested and no window appears.
    if (!command || !command->SetWaitForReply())
        return;
    RequestInfo(tournamentId, true);
}

// Refreshes without bringing the window forward. If the tournament has no window yet,
// showInfoFrame makes one but leaves it hidden.
void TournamentController::updateInfo(int tournamentId)
{
    RequestInfo(tournamentId, false);
}

// Shared by showInfo and updateInfo. The show flag travels with the request and decides, once the
// answer is in, whether the participants are requested and the window is shown.
void TournamentController::RequestInfo(int tournamentId, bool show)
{
    ServerCommand* command = Command();
    if (!command)
        return;
    std::weak_ptr<TournamentController*> token = alive;
    // What the user does while the answer is on its way: a window he asked
    // for takes the keyboard only if he has not gone on elsewhere meanwhile.
    std::shared_ptr<UserInputWatch> watch = show ? std::make_shared<UserInputWatch>() : nullptr;
    command->TournamentInfoGet(tournamentId, [token, tournamentId, show, watch](const Async&) {
        // An abort shows whatever the record holds all the same.
        auto self = token.lock();
        if (!self)
            return;
        // Looked up when the answer arrives, since the collection may be gone by then. getOrCreate
        // supplies a record even for an id not stored so far, so the window has something to show.
        Collection<Tournament>* tournaments = (*self)->GetHost().GetTournaments();
        if (!tournaments)
            return;
        (*self)->showInfoFrame(tournaments->getOrCreate(tournamentId), show, show, !watch || !watch->UserActed());
    });
}

// Finds or makes the tournament's window, fills it and, if asked, shows it. Filling comes before
// showing, so the window does not appear with the content of an earlier call.
void TournamentController::showInfoFrame(std::shared_ptr<Tournament> tournament, bool show, bool requestParticipants,
                                         bool withKeyboard)
{
    if (!tournament)
        return;
    TournamentInfoFrame* frame = findInfoFrame(tournament->id);
    if (!frame) {
        frame = new TournamentInfoFrame(host->GetMainWindow(), ID_INFO_FRAME, "TournamentInfoFrame",
                                        wxDefaultPosition, wxDefaultSize,
                                        (wxDEFAULT_FRAME_STYLE & ~wxMAXIMIZE_BOX) | wxCLIP_CHILDREN);
        frame->SetController(this);
        frame->Bind(wxEVT_DESTROY, &TournamentController::OnInfoFrameDestroyed, this);
        // Registered under the tournament's id, so the next call reuses this window;
        // OnInfoFrameDestroyed removes the entry.
        infoFrames[tournament->id] = frame;
    }
    frame->SetTournament(tournament);
    if (requestParticipants) {
        if (ServerCommand* command = Command())
            command->TournamentParticipantsGet(tournament->id);
    }
    frame->UpdateView();
    if (!show)
        return;
    // The first focus is chosen only when the window is about to appear. One already on screen
    // keeps the focus where the user put it.
    if (!frame->IsShown())
        frame->ChooseFirstFocus(withKeyboard);
    host->ShowFrame(frame, true, withKeyboard);
}

void TournamentController::addDirector(int tournamentId, const std::string& userName)
{
    // A director without a name would be an empty assignment: refused.
    if (userName.find_first_not_of(" \t") == std::string::npos)
        return;
    ServerCommand* command = Command();
    // The information is fetched again only if the command reports success; the window then shows
    // the directors as the server has them.
    if (command && command->TournamentDirectorAssign(tournamentId, true, userName))
        updateInfo(tournamentId);
}

void TournamentController::removeDirector(int tournamentId, const std::string& userName)
{
    // The same rule as in addDirector: a name of blanks and tabs alone, or an empty one, is not
    // sent.
    if (userName.find_first_not_of(" \t") == std::string::npos)
        return;
    ServerCommand* command = Command();
    if (command && command->TournamentDirectorAssign(tournamentId, false, userName))
        updateInfo(tournamentId);
}

TournamentInfoFrame* TournamentController::findInfoFrame(int tournamentId) const
{
    const auto it = infoFrames.find(tournamentId);
    return it == infoFrames.end() ? nullptr : it->second;
}

// Walks over a copy, because an update could close a window and so change the register. Each
// window is compared with the current register before use, so one that has left it meanwhile is
// skipped.
void TournamentController::updateAllInfo()
{
    const std::map<int, TournamentInfoFrame*> open = infoFrames;
    for (const auto& entry : open)
        if (findInfoFrame(entry.first) == entry.second)
            entry.second->UpdateFonts();
}

// The register is emptied and the handlers are removed before the first window closes, so no
// destroy event reaches this controller while the loop runs. Close(true) does not let a window
// refuse.
void TournamentController::closeInfoFrames()
{
    const std::map<int, TournamentInfoFrame*> open = infoFrames;
    infoFrames.clear();
    for (const auto& entry : open) {
        entry.second->Unbind(wxEVT_DESTROY, &TournamentController::OnInfoFrameDestroyed, this);
        entry.second->Close(true);
    }
}

// Destroy events travel up from child windows, so this also runs when a control inside the window
// goes. Comparing the event's object with the registered pointers picks out the window itself.
void TournamentController::OnInfoFrameDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    for (auto it = infoFrames.begin(); it != infoFrames.end(); ++it) {
        if (it->second == event.GetEventObject()) {
            // Erasing ends the iterator's validity, so the loop must not go on; a window is
            // registered under one id.
            infoFrames.erase(it);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Participant windows

void TournamentController::showParticipantAdd(wxWindow*)
{
    // There is at most one such window: a second call brings the existing one forward with what
    // the user has typed.
    if (!participantAddFrame) {
        participantAddFrame = new ParticipantAddFrame(host->GetMainWindow(), host->GetCurrentTournament(), host.get());
        participantAddFrame->Bind(wxEVT_DESTROY, &TournamentController::OnAddFrameDestroyed, this);
        std::weak_ptr<TournamentController*> token = alive;
        // The window can outlive the controller, so the callback reaches it through the token.
        // Without a controller or a connection the submission is dropped.
        participantAddFrame->onSubmit = [token](const Participant& participant) {
            auto self = token.lock();
            ServerCommand* command = self ? (*self)->Command() : nullptr;
            if (!command)
                return;
            command->TournamentParticipantAdd(participant, [token](const Async& reply) {
                // The new participant's id is the server's: its list brings
                // the participant, rather than a record stored here under a
                // made-up id.
                auto self = token.lock();
                if (!self)
                    return;
                // The server's refusal is shown to the user, and the participant list is not
                // requested.
                if (!reply.success) {
                    (*self)->ShowAbort(reply);
                    return;
                }
                // The tournament that is current when the reply arrives, which need not be the one
                // current at the submission.
                std::shared_ptr<Tournament> tournament = (*self)->GetHost().GetCurrentTournament();
                ServerCommand* command = (*self)->Command();
                if (tournament && command)
                    command->TournamentParticipantsGet(tournament->id);
            });
        };
    }
    host->ShowFrame(participantAddFrame, true, true);
}

void TournamentController::OnAddFrameDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Events from the window's child controls arrive here too and must not clear the pointer.
    if (event.GetEventObject() == participantAddFrame)
        participantAddFrame = nullptr;
}

// Opens or reuses the participant's window. The record given here replaces the one it showed
// before, and the host's current tournament supplies the tables requested below.
void TournamentController::showParticipantInfo(std::shared_ptr<Participant> participant, wxWindow* parent)
{
    if (!participant)
        return;
    if (!parent)
        parent = host->GetMainWindow();
    std::shared_ptr<Tournament> tournament = host->GetCurrentTournament();
    ParticipantInfoFrame* frame = findParticipantFrame(participant->id);
    if (!frame) {
        frame = new ParticipantInfoFrame(parent, tournament, host.get());
        frame->Bind(wxEVT_DESTROY, &TournamentController::OnParticipantFrameDestroyed, this);
        participantFrames[participant->id] = frame;
    }
    frame->SetParticipant(*participant);
    if (tournament) {
        if (ServerCommand* command = Command())
            command->ViewTables(tournament->id);
    }
    // Installed again at each call, also for a reused window, because the move callback carries a
    // copy of the participant as shown now.
    InstallParticipantCallbacks(frame, *participant);
    host->ShowFrame(frame, true, true);
}

// Connects the window's actions to server commands. The window may outlive the controller, so each
// callback goes through the token and does nothing once that has expired.
void TournamentController::InstallParticipantCallbacks(ParticipantInfoFrame* frame, const Participant& participant)
{
    std::weak_ptr<TournamentController*> token = alive;
    // No reply handler is passed, so nothing in this class reacts to the outcome of a change.
    frame->onModify = [token](const Participant& changed) {
        auto self = token.lock();
        if (ServerCommand* command = self ? (*self)->Command() : nullptr)
            command->TournamentParticipantModify(changed, nullptr);
    };
    frame->onRemove = [token](const Participant& removed) {
        if (auto self = token.lock())
            (*self)->RemoveParticipant(removed);
    };
    frame->onReplace = [token](const std::string& first, const std::string& second) {
        auto self = token.lock();
        if (ServerCommand* command = self ? (*self)->Command() : nullptr)
            command->TournamentReplacePlayer(first, second);
    };
    // The window reports only the destination and its label, so the participant to move has to be
    // kept here by value; the caller's reference ends with the call.
    const Participant shown = participant;
    frame->onMove = [token, shown](const std::string& destination, const std::string& label) {
        if (auto self = token.lock())
            (*self)->MoveParticipant(shown, destination, label);
    };
}

void TournamentController::RemoveParticipant(const Participant& participant)
{
    // The server is told whom to remove by the first member's name, so a participant without
    // members cannot be removed this way.
    if (participant.members.empty())
        return;
    // Copied for the reply handler, which runs when the participant reference may no longer be
    // valid.
    const int id = participant.id;
    const int answer = host->ShowMessageBox(Tr("DLG_REMOVE_PARTICIPANT"), Tr("FTOURNAMENTDIRECTOR_PARTICIPANT_REMOVE"),
                                            findParticipantFrame(id), wxYES | wxNO, wxYES);
    // Fetched after the question, as the connection may have ended while the box was open.
    ServerCommand* command = Command();
    if (answer != wxYES || !command)
        return;
    std::weak_ptr<TournamentController*> token = alive;
    command->TournamentParticipantRemove(participant.members[0].name, [token, id](const Async& reply) {
        auto self = token.lock();
        if (!self)
            return;
        if (!reply.success) {
            (*self)->ShowAbort(reply);
            return;
        }
        // The window is searched for again, since the user may have closed it while the command
        // was under way.
        if (ParticipantInfoFrame* frame = (*self)->findParticipantFrame(id))
            frame->Close(false);
    });
}

// Asks for confirmation, then sends the move. The window's table choice already shows the new
// table, so a refusal by the user, a lost connection or a failed command has to set it back.
void TournamentController::MoveParticipant(const Participant& participant, const std::string& destination,
                                           const std::string& label)
{
    std::string names =
        participant.members.empty() ? std::string() : utf8::ShownName(participant.members[0].name);
    // The question names at most two members, as in "Anna - Ben"; a larger team is shown by its
    // first two.
    if (participant.members.size() >= 2)
        names += " - " + utf8::ShownName(participant.members[1].name);
    const int id = participant.id;
    const std::string place = utf8::ShownTitle(label);
    const wxString text = W(utf8::ShownMessage(TheLanguage().Get("FMOVETOTABLE_DESCRIPTION", names, place)));
    const int answer =
        host->ShowMessageBox(text, Tr("FMOVETOTABLE_TITLE"), findParticipantFrame(id), wxYES | wxNO, wxYES);
    ServerCommand* command = Command();
    if (answer != wxYES || !command) {
        ResetTableChoice(id);
        return;
    }
    std::weak_ptr<TournamentController*> token = alive;
    command->TournamentParticipantMove(participant, destination, [token, id](const Async& reply) {
        auto self = token.lock();
        // A successful move needs nothing here; only a failure resets the choice and shows the
        // server's reason.
        if (self && !reply.success) {
            (*self)->ResetTableChoice(id);
            (*self)->ShowAbort(reply);
        }
    });
}

void TournamentController::ShowAbort(const Async& reply)
{
    // The server's reason for refusing a director's command is shown, not
    // dropped.
    if (!reply.Text().empty())
        host->SystemMessage(utf8::ShownMessage(reply.Text()));
}

// Does nothing when the participant's window has been closed meanwhile, which is possible because
// replies come late.
void TournamentController::ResetTableChoice(int participantId)
{
    if (ParticipantInfoFrame* frame = findParticipantFrame(participantId))
        frame->SelectFirstTable();
}

// Finds a participant by one member's name, then hands over to showParticipantInfo. How it
// searches depends on the server's version.
void TournamentController::showParticipantInfoWithMember(const std::string& memberName, wxWindow* parent)
{
    if (!parent)
        parent = host->GetMainWindow();
    // An older server cannot be asked, so the members of the current tournament stored here are
    // searched. Without a current tournament the result is the same "not found" box.
    if (ServerVersion() < PARTICIPANT_COMMANDS_VERSION) {
        std::shared_ptr<Tournament> tournament = host->GetCurrentTournament();
        std::shared_ptr<Participant> found = tournament ? tournament->FindParticipantByMember(memberName) : nullptr;
        if (found)
            showParticipantInfo(found, nullptr);
        else
            ShowParticipantNotFound(memberName, parent);
        return;
    }
    ServerCommand* command = Command();
    if (!command)
        return;
    std::weak_ptr<TournamentController*> token = alive;
    // The parent may be gone when the answer comes: the box then belongs to
    // the main window.
    wxWeakRef<wxWindow> weakParent(parent);
    // The name is captured by value, since the caller's string may be gone when the reply arrives
    // and the "not found" text needs it.
    command->TournamentParticipantInfoGet(memberName, [token, memberName, weakParent](const Async& reply) {
        auto self = token.lock();
        if (!self)
            return;
        if (!reply.success) {
            (*self)->ShowParticipantNotFound(memberName, weakParent.get());
            return;
        }
        // A reply that succeeds but carries no participant opens nothing and shows no message.
        if (std::shared_ptr<Participant> participant = reply.As<Participant>())
            (*self)->showParticipantInfo(participant, nullptr);
    });
}

// A null parent, as left by a window that closed during the wait, is replaced by the main window.
void TournamentController::ShowParticipantNotFound(const std::string& memberName, wxWindow* parent)
{
    const wxString text = W(TheLanguage().Get("MSG_PARTICIPANT_NOT_FOUND", memberName));
    host->ShowMessageBox(text, Tr("FPARTICIPANT_TITLE_EDIT"), parent ? parent : host->GetMainWindow(), wxOK, wxOK);
}

ParticipantInfoFrame* TournamentController::findParticipantFrame(int participantId) const
{
    const auto it = participantFrames.find(participantId);
    return it == participantFrames.end() ? nullptr : it->second;
}

// Works like closeInfoFrames: registers emptied and handlers removed first, then forced closes
// that cannot be refused.
void TournamentController::closeParticipantFrames()
{
    const std::map<int, ParticipantInfoFrame*> open = participantFrames;
    participantFrames.clear();
    for (const auto& entry : open) {
        entry.second->Unbind(wxEVT_DESTROY, &TournamentController::OnParticipantFrameDestroyed, this);
        entry.second->Close(true);
    }
    // The local pointer keeps the window reachable after the member is cleared. Clearing it before
    // the close means that code run by the close no longer finds a window that is on its way out.
    if (ParticipantAddFrame* add = participantAddFrame) {
        add->Unbind(wxEVT_DESTROY, &TournamentController::OnAddFrameDestroyed, this);
        participantAddFrame = nullptr;
        add->Close(true);
    }
}

void TournamentController::OnParticipantFrameDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Found by pointer, as the event carries no participant id. An event from a child control
    // matches no entry and changes nothing.
    for (auto it = participantFrames.begin(); it != participantFrames.end(); ++it) {
        if (it->second == event.GetEventObject()) {
            participantFrames.erase(it);
            return;
        }
    }
}
