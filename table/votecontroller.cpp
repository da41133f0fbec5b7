/*
 * Turns the server's vote messages into chat lines and into questions shown one after another.
 * OnVote records the vote in votes and, if the user is to see it, also in queue; ShowNextVote
 * moves the front of the queue into a VoteFrame, and voteFrame being set holds back the rest. The
 * answer comes back through OnVoteAnswered. A cancel closes the matching window, a verdict closes
 * it or is shown in it, and both drop the vote from the two lists. Once the window is destroyed,
 * OnFrameDestroyed clears voteFrame and schedules the next question.
 */
#include "table/votecontroller.h"

#include "controls/unaskedwindow.h"

#include "app/dip.h"
#include "app/language.h"
#include "model/chair.h"
#include "model/clientuser.h"
#include "model/history.h"
#include "model/utf8.h"
#include "table/tablecontroller.h"
#include "table/tablehost.h"

#include <wx/window.h>

#include <algorithm>
#include <cctype>

namespace {

std::string Tr(const std::string& key, const std::string& a1 = std::string(), const std::string& a2 = std::string())
{
    return TheLanguage().Get(key, std::vector<std::string>{a1, a2}, true);
}

wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// The position is not the answer's value: 1 means acceptance, so the refusals 0, 2, 3 and 4 use
// entries 0, 1, 2 and 3.
const char* const DECLINE_KEYS[] = {"VOTE_PARTNERSHIP_DECLINE_ALT1", "VOTE_PARTNERSHIP_DECLINE_ALT2",
                                    "VOTE_PARTNERSHIP_DECLINE_ALT3", "VOTE_PARTNERSHIP_DECLINE_ALT4"};

// The decline text of a partnership answer: reasons 0, 2, 3 and 4; null for
// any other value.
const char* DeclineKey(int reason)
{
    switch (reason) {
    case 0: return DECLINE_KEYS[0];
    case 2: return DECLINE_KEYS[1];
    case 3: return DECLINE_KEYS[2];
    case 4: return DECLINE_KEYS[3];
    // A std::string cannot be made from null, so a caller with a value from the server has to test
    // the result before handing it to Tr.
    default: return nullptr;
    }
}

// The number at the start of the text, 0 when it does not start with one.
int LeadingNumber(const std::string& text)
{
    std::size_t i = 0;
    bool negative = false;
    // Spaces are not skipped and a sign alone is no number: "10b" gives 10, "-2" gives -2, " 7"
    // and "-" give 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool any = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        any = true;
        if (value < 1000000000)
            value = value * 10 + (text[i] - '0');
    }
    if (!any)
        return 0;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

VoteController::VoteController(wxWindow* parentWindow, TableController& tableController)
    : parent(parentWindow), table(tableController)
{
}

VoteController::~VoteController()
{
    queue.clear();
    votes.clear();
    if (voteFrame) {
        // Unbound and cut off first, because Destroy may put a frame's deletion off: a later event
        // would otherwise call into a controller that is gone.
        voteFrame->Unbind(wxEVT_DESTROY, &VoteController::OnFrameDestroyed, this);
        voteFrame->delegate = nullptr;
        voteFrame->Destroy();
        voteFrame = nullptr;
    }
}

int VoteController::UserChair() const
{
    // Looked up on each call rather than kept, so a change of seat counts from the next message
    // on.
    const ClientUser* user = table.GetUser();
    return user ? user->chair.GetValue() : Chair::NONE;
}

void VoteController::SystemLine(const std::string& key, const std::string& a1, const std::string& a2) const
{
    table.GetHost().SystemMessage(Tr(key, a1, a2));
}

void VoteController::OnVote(const Vote& received)
{
    // The name is the server's and only shown (in lines, questions and the
    // verdict's line): cut to a name's length once, before any of them.
    Vote vote = received;
    vote.name = utf8::ShownName(received.name);
    // The user's own votes are kept too: OnVoteVerdict takes the asker's chair, the name and the
    // data from this list.
    votes.push_back(vote);
    const int userChair = UserChair();
    if (vote.chair == userChair) {
        // The user asked: a line for some kinds, never a question.
        switch (vote.type) {
        case VOTE_PARTNERSHIP: SystemLine("VOTE_SENT_PARTNERSHIP"); break;
        case VOTE_KEEP_TABLE_PARTNER: SystemLine("VOTE_SENT_KEEPTABLE"); break;
        case VOTE_UNDO: SystemLine("VOTE_UNDO_MSG_BY_ME"); break;
        case VOTE_NEW_BOARD: SystemLine("VOTE_NEW_BOARD_SENT_BY_ME"); break;
        default: break;
        }
        return;
    }
    bool ask = vote.answerExpected;
    switch (vote.type) {
    case VOTE_UNDO: SystemLine("VOTE_UNDO_MSG", vote.name); break;
    case VOTE_NEW_BOARD: SystemLine("VOTE_NEW_BOARD_SENT", vote.name); break;
    case VOTE_AUTOMATIC_CLAIM:
        if (Chair(userChair).isPlayer())
            ask = true;  // every player sees the proposal, answer or not
        else if (userChair == Chair::SPECTATOR)
            SystemLine("VOTE_AUTO_CLAIM_SPECTATORS", vote.name, GetClaimProposalText(vote));
        break;
    default: break;
    }
    if (!ask)
        return;
    // Goes through the queue even when no window is open; ShowNextVote then takes it out again at
    // once.
    queue.push_back(vote);
    ShowNextVote();
}

std::string VoteController::GetClaimProposalText(const Vote& vote) const
{
    const CHistory* record = table.GetHistory();
    if (!record)
        return std::string();
    return TheLanguage().GetContractResultText(*record, LeadingNumber(vote.data), false);
}

void VoteController::ShowNextVote()
{
    // Called on arrival and again after a window is gone. While one is open the vote stays queued,
    // and that window's destruction leads back here.
    if (voteFrame || queue.empty())
        return;
    const Vote vote = queue.front();
    queue.pop_front();
    voteFrame = new VoteFrame(parent, 10000, "VoteFrame", wxDefaultPosition, DipSize(400, -1), VoteFrame::STYLE);
    const int userChair = UserChair();
    switch (vote.type) {
    case VOTE_PARTNERSHIP:
        voteFrame->SetTitle(W(Tr("VOTE_TITLE")));
        // SetQuestion shows Yes and No, and AddChoice swaps them for OK, so the question has to
        // come before the choices.
        voteFrame->SetQuestion(W(Tr("VOTE_PARTNERSHIP", vote.name)));
        voteFrame->AddChoice(1, W(Tr("VOTE_PARTNERSHIP_ACCEPT")));
        for (int value : {0, 2, 3, 4})
            voteFrame->AddChoice(value, W(Tr("BUTTON_NO") + ", " + Tr(DeclineKey(value)) + "."));
        break;
    case VOTE_KEEP_TABLE_PARTNER:
        voteFrame->SetTitle(W(Tr("VOTE_TITLE")));
        voteFrame->SetQuestion(W(Tr("VOTE_KEEPTABLE_PARTNER", vote.name)));
        break;
    case VOTE_KEEP_TABLE_OPPONENTS:
        voteFrame->SetTitle(W(Tr("VOTE_TITLE")));
        voteFrame->SetQuestion(W(Tr("VOTE_KEEPTABLE_OPPONENTS", vote.name)));
        break;
    case VOTE_UNDO:
        voteFrame->SetTitle(W(Tr("VOTE_UNDO_TITLE")));
        voteFrame->SetQuestion(W(Tr(vote.data == "b" ? "VOTE_UNDO_BID" : "VOTE_UNDO_PLAY", vote.name)));
        break;
    case VOTE_AUTOMATIC_CLAIM: {
        voteFrame->SetTitle(W(Tr("VOTE_AUTO_CLAIM_TITLE")));
        // Runs as the window opens, so a claim still waiting in the queue does not yet set this
        // flag.
        table.allHandsFaceUp = true;
        table.UpdateHandVisibility();
        const std::string proposal = GetClaimProposalText(vote);
        // The claimer's partner is told of the proposal but not asked; the other viewers of this
        // window get the two answer buttons.
        if (Chair(userChair).isPlayer() && vote.chair == Chair(userChair).Partner().GetValue())
            voteFrame->ShowInfo(W(Tr("VOTE_AUTO_CLAIM_PARTNER", vote.name, proposal)));
        else
            voteFrame->SetQuestionAndLabels(W(Tr("VOTE_AUTO_CLAIM_OPPONENTS", vote.name, proposal)),
                                            W(Tr("BUTTON_ACCEPT")), W(Tr("BUTTON_CANCEL_BOARD")));
        break;
    }
    case VOTE_REPORT_PLAYER:
        voteFrame->SetTitle(W(Tr("VOTE_REPORT_PLAYER_TITLE")));
        voteFrame->SetQuestionAndLabels(W(Tr("VOTE_REPORT_PLAYER", vote.name)), W(Tr("VOTE_REPORT_PLAYER_YES")),
                                        W(Tr("VOTE_REPORT_PLAYER_NO")));
        break;
    case VOTE_NEW_BOARD:
        voteFrame->SetTitle(W(Tr("VOTE_NEW_BOARD_TITLE")));
        voteFrame->SetQuestion(W(Tr("VOTE_NEW_BOARD", vote.name)));
        break;
    default:
        // A kind this client does not know: no question, only the disabled
        // OK; the server's cancel or verdict takes it away.
        voteFrame->SetTitle(W(Tr("VOTE_TITLE")));
        break;
    }
    // With a timeout of 90 the time left is shown from 59 down, as the warning starts below 60. A
    // timeout of 0 or less starts no countdown.
    if (vote.timeout > 0)
        voteFrame->StartCountdown(vote.timeout, 60);
    voteFrame->delegate = this;
    // The vote has left the queue, so this copy is what OnVoteCancel and OnVoteVerdict compare ids
    // with.
    voteFrame->vote = vote;
    voteFrame->Bind(wxEVT_DESTROY, &VoteController::OnFrameDestroyed, this);
    // The server's news: in sight without the keyboard, which stays where
    // the user types.
    BringUpUnasked(voteFrame);
    table.GetHost().RequestAttention();
}

void VoteController::OnFrameDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events travel up from child windows, so those of the frame's buttons and labels can
    // arrive here too.
    if (event.GetWindow() != voteFrame)
        return;
    voteFrame = nullptr;
    // The window is still being torn down: the next question opens from the
    // event loop, after the messages already waiting.
    if (parent)
        parent->CallAfter([this, alive = std::weak_ptr<bool>(lifetime)]() {
            // The weak pointer expires with the controller, so a call that the parent runs later
            // does nothing. It has to be tested before any member is touched.
            if (!alive.expired())
                ShowNextVote();
        });
}

void VoteController::OnVoteAnswered(const Vote& vote, int answer)
{
    // -1 stands for a window closed without an answer. The vote stays in votes until its cancel or
    // verdict comes.
    if (vote.answerExpected && answer != -1)
        table.GetHost().SendVoteResponse(vote, answer);
}

// Takes out the first match in each list and leaves an open window alone. A vote dropped while
// still queued is not shown.
void VoteController::RemoveVote(int id)
{
    const auto sameId = [id](const Vote& vote) { return vote.id == id; };
    const auto open = std::find_if(votes.begin(), votes.end(), sameId);
    if (open != votes.end())
        votes.erase(open);
    const auto queued = std::find_if(queue.begin(), queue.end(), sameId);
    if (queued != queue.end())
        queue.erase(queued);
}

void VoteController::OnVoteCancel(int id)
{
    // If the frame has not answered yet, Close makes it report -1, for which OnVoteAnswered sends
    // nothing.
    if (voteFrame && voteFrame->vote.id == id)
        voteFrame->Close();
    RemoveVote(id);
}

void VoteController::OnVoteVerdict(const VoteResult& result)
{
    Vote vote;
    // Used when the id is not among the open votes: the name stays empty, and the vote does not
    // count as the user's own while he has a chair other than NONE.
    vote.chair = Chair::NONE;
    const auto open = std::find_if(votes.begin(), votes.end(), [&](const Vote& v) { return v.id == result.id; });
    if (open != votes.end())
        vote = *open;
    const bool own = vote.chair == UserChair();
    const bool accepted = result.value == 1;
    std::string verdict;
    switch (result.type) {
    case VOTE_PARTNERSHIP:
        // A refusal is told to the asker alone, and just for a known reason: value 3 gives the
        // ALT3 text, value 7 gives no line.
        if (accepted)
            SystemLine(own ? "VOTE_RESPONSE_PARTNERSHIP_ACCEPT_BY_PARTNER" : "VOTE_RESPONSE_PARTNERSHIP_ACCEPT_BY_ME");
        else if (own && DeclineKey(result.value))
            SystemLine("VOTE_RESPONSE_PARTNERSHIP_DECLINE", Tr(DeclineKey(result.value)));
        break;
    case VOTE_KEEP_TABLE_PARTNER:
        if (!accepted && own)
            SystemLine("VOTE_RESPONSE_KEEPTABLE_DECLINE_BY_PARTNER");
        break;
    case VOTE_KEEP_TABLE_OPPONENTS:
        if (accepted)
            SystemLine("VOTE_RESPONSE_KEEPTABLE_ACCEPT");
        else if (own)
            SystemLine("VOTE_RESPONSE_KEEPTABLE_DECLINE_BY_OPPONENTS");
        break;
    case VOTE_UNDO:
        if (accepted)
            SystemLine(vote.data == "b" ? "VOTE_RESPONSE_UNDO_BID_ACCEPT" : "VOTE_RESPONSE_UNDO_PLAY_ACCEPT", vote.name);
        else
            SystemLine("VOTE_RESPONSE_UNDO_DECLINE");
        break;
    case VOTE_AUTOMATIC_CLAIM:
        verdict = Tr(accepted ? "VOTE_RESPONSE_AUTO_CLAIM_ACCEPT" : "VOTE_RESPONSE_AUTO_CLAIM_DECLINE");
        table.GetHost().SystemMessage(verdict);
        break;
    case VOTE_REPORT_PLAYER:
        SystemLine(accepted ? "VOTE_RESPONSE_REPORT_PLAYER_ACCEPT" : "VOTE_RESPONSE_REPORT_PLAYER_DECLINE", vote.name);
        break;
    case VOTE_NEW_BOARD: SystemLine(accepted ? "VOTE_NEW_BOARD_ACCEPT" : "VOTE_NEW_BOARD_DECLINE"); break;
    default: break;
    }
    if (voteFrame && voteFrame->vote.id == result.id) {
        // A claim is the one kind that fills verdict. Its window stays, and so holds back queued
        // questions until it is closed.
        if (!verdict.empty())
            voteFrame->ShowVerdict(W(verdict));  // stays until the user closes it
        else
            voteFrame->Close();
    }
    RemoveVote(result.id);
}

void VoteController::OnVoteResponse(const std::string& name, const VoteResult& result)
{
    if (result.type != VOTE_NEW_BOARD)
        return;
    SystemLine(result.value == 1 ? "VOTE_NEW_BOARD_RESPONSE_POS" : "VOTE_NEW_BOARD_RESPONSE_NEG",
               utf8::ShownName(name));
}

void VoteController::Reset()
{
    votes.clear();
    queue.clear();
    // Destroy, unlike Close, sends no close event, so no answer is reported. voteFrame stays set
    // until the frame is gone, and a vote arriving meanwhile waits in the queue.
    if (voteFrame)
        voteFrame->Destroy();  // the destroy handler forgets it; the queue is empty
}
