/*
 * Turns the score values and the round data into the title and three rows of the panel.
 * SetTableScore keeps its five values in stored and formats them with the controller's present
 * state, which View gathers, so the same numbers can read differently after a change of seat or
 * scoring. SetRoundInfo fills the same rows for a tournament; SetTableScore returns at once in
 * tournament mode, so a score message can't overwrite them.
 */
#include "table/scoreinfopanel.h"

#include "app/config.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/controlservices.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/tournament.h"
#include "table/tablecontroller.h"
#include "table/tablehost.h"

wxIMPLEMENT_DYNAMIC_CLASS(ScoreInfoPanel, InfoPanel);

ScoreInfoPanel::ScoreInfoPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool ScoreInfoPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!InfoPanel::Create(parent, id, pos, size, style))
        return false;
    SetName("ScoreInfoPanel");
    SetCaptions();
    UpdateAppearance();
    UpdateBoard();
    return true;
}

void ScoreInfoPanel::SetTournamentMode(bool tournament)
{
    if (tournament == tournamentMode)
        return;
    // Only the captions change here; the rows keep their values until the next board, score or
    // round update.
    tournamentMode = tournament;
    SetCaptions();
}

void ScoreInfoPanel::SetCaptions()
{
    SetCaption(0, controlsvc::Text("STR_BOARD"));
    if (tournamentMode) {
        SetCaption(1, controlsvc::Text("STR_ROUND"));
        SetCaption(2, controlsvc::Text("STR_DURATION"));
    } else {
        // Without a controller the score caption is used, so captions can be set before one is
        // attached.
        const bool percentages = controller && controller->scoring == 1;
        SetCaption(1, controlsvc::Text(percentages ? "STR_AVERAGE" : "STR_SCORE"));
        SetCaption(2, controlsvc::Text("STR_LAST"));
    }
    Layout();
}

void ScoreInfoPanel::UpdateBoard()
{
    if (!controller)
        return;
    std::string text = "-";
    const std::shared_ptr<Tournament> tournament = controller->GetHost().GetCurrentTournament();
    // The choice follows the host's current tournament, not tournamentMode, so this row can change
    // form before the captions do.
    if (tournament) {
        const Game* game = controller->GetGame();
        const CBoard* board = game ? game->GetBoard() : nullptr;
        text = TournamentBoardText(board != nullptr, board ? board->number : 0, controller->value1,
                                   controller->value2, tournament->boardsPerRound, tournament->twoHalves);
    } else {
        text = BoardCountText(stored.boardsPlayed, controller->carousel, controller->boardsPerRound);
    }
    SetValue(0, W(text));
}

void ScoreInfoPanel::UpdateInfo()
{
    UpdateBoard();
    RedrawScore();
}

ScoreView ScoreInfoPanel::View() const
{
    // Needs a controller: SetTableScore tests for one before it calls this.
    ScoreView view;
    view.scoring = controller->scoring;
    view.activityType = TheSession().activityType;
    const ClientUser* user = controller->GetUser();
    const Chair chair = user ? user->chair : Chair();
    // A spectator reads the score from the chair being viewed, anyone else from their own.
    view.viewChair = (chair == Chair(Chair::SPECTATOR) ? controller->GetViewedChair() : chair).GetValue();
    view.tableLabel = controller->GetLabel();
    view.quickPlay = controller->carousel;
    view.playingMode = controller->mode;
    view.lowestLevel = controller->lowestLevel;
    view.highestLevel = controller->highestLevel;
    view.openRoom = controller->open;
    return view;
}

void ScoreInfoPanel::SetTableScore(int boardsPlayed, int ourScore, int theirScore, int average, int last)
{
    if (tournamentMode)
        return;
    // Stored ahead of the controller test, so values that come without a controller still serve a
    // later redraw. ResetScore passes 0 and so stores {0, -1, -1, 0, 0}; RedrawScore passes -1 and
    // leaves that as it is.
    if (boardsPlayed > -1)
        stored = TableScore{boardsPlayed, ourScore, theirScore, average, last};
    if (!controller)
        return;
    const ScoreView view = View();
    const ScoreTexts texts = FormatTableScore(TheLanguage(), stored, view);
    // No score yet stays stored as such, so that a redraw shows "-" again
    // rather than a last result of 0.
    SetTitleText(W(texts.title));
    UpdateBoard();
    SetValue(1, W(texts.score));
    SetValue(2, W(texts.last));
}

void ScoreInfoPanel::SetRoundInfo(const Tournament& tournament)
{
    SetCaptions();
    UpdateBoard();
    const std::string round = RoundText(TheLanguage(), tournament.currentRound, tournament.rounds,
                                        tournament.twoHalves, tournament.secondHalf);
    SetTitleText(W(TheLanguage().Get("STR_TABLE") + " " + (controller ? controller->GetLabel() : std::string())));
    SetValue(1, W(round));
    // While a countdown runs, the duration row is left to it; otherwise an old value is cleared.
    if (!IsCountdownRunning())
        SetValue(2, wxString());
}
