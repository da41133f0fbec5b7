#pragma once
// ScoreInfoPanel: the score panel of the table: the board count and the
// running score with the last result, or, in a tournament, the board within
// the round, the round and the time left in it. The table controller feeds
// it the table-score message, the round data and the round countdown.
#include "table/infopanel.h"
#include "table/infotexts.h"

class Tournament;

class ScoreInfoPanel : public InfoPanel {
public:
    ScoreInfoPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Whether the configured activity is a tournament.
    void SetTournamentMode(bool tournament);
    bool GetScoreInfoMode() const { return tournamentMode; }
    void SetCaptions();
    // Row 1: the board count, or the board within the round.
    void UpdateBoard();
    void UpdateBoardRow() { UpdateBoard(); }
    // The board row and the score again from the stored values.
    void UpdateInfo();
    // The five values of the table-score message; a first value of -1 or
    // less redraws the stored ones. Ignored in tournament mode.
    void SetTableScore(int boardsPlayed, int ourScore, int theirScore, int average, int last);
    // No score yet, no boards played.
    void ResetScore() { SetTableScore(0, -1, -1, 0, 0); }
    void RedrawScore() { SetTableScore(-1, -1, -1, 0, 0); }
    void SetRoundInfo(const Tournament& tournament);
    // The round countdown (seconds; -1 or 0 stops it).
    void SetRoundTimer(int seconds) { SetCountdown(seconds); }
    int GetRoundTimer() const { return GetCountdownSeconds(); }
    const TableScore& GetStoredScore() const { return stored; }

private:
    ScoreView View() const;

    TableScore stored;
    bool tournamentMode = false;
};
