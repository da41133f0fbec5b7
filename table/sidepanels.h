#pragma once
// The small panels around the table: the game information (board, dealer,
// vulnerability, contract, tricks), the score panel, the trick counter, and
// the panels that take the table centre or a review place for a while (quick
// menu, carousel status and end of round, convention-card choice). Each shows
// its state as plain labels.
#include "conventioncards/ccplaychoicepanel.h"
#include "model/chair.h"

#include <wx/panel.h>

class CHistory;
class TableController;
class wxStaticText;

// A panel of a few text lines.
class TextLinesPanel : public wxPanel {
public:
    // lines: the text lines the panel keeps room for.
    TextLinesPanel(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& name, int lines);
    void SetController(TableController* controller) { this->controller = controller; }
    wxString GetText() const;
    void ApplyAppearance();

protected:
    void SetText(const wxString& text);
    TableController* controller = nullptr;

private:
    wxStaticText* text = nullptr;
};

class GameInfoPanel : public TextLinesPanel {
public:
    GameInfoPanel(wxWindow* parent, wxWindowID id, const wxSize& size);
    void Clear();
    // Board, dealer, vulnerability, contract and tricks of the live record.
    void UpdateInfo();
};

class ScoreInfoPanel : public TextLinesPanel {
public:
    ScoreInfoPanel(wxWindow* parent, wxWindowID id, const wxSize& size);
    void Clear();
    void UpdateInfo();
    void ResetScore();
    void SetTableScore(int a, int b, int c, int d, int e);
    void SetRoundTimer(int seconds);
    void SetScoreInfoMode(bool tournament) { tournamentMode = tournament; }
    void SetRoundInfo(int round, int rounds, bool twoHalves, bool secondHalf);
    bool GetScoreInfoMode() const { return tournamentMode; }
    int GetRoundTimer() const { return roundTimer; }

private:
    int score[5] = {};
    int roundTimer = -1;
    bool tournamentMode = false;
    int round = 0;
    int rounds = 0;
    int half = 0;  // 0 no halves, 1 first, 2 second
};

// Tricks of each side, drawn under the bottom hand.
class TrickCounterPanel : public TextLinesPanel {
public:
    TrickCounterPanel(wxWindow* parent, wxWindowID id, const wxSize& size);
    void SetHistory(CHistory* record) { history = record; }
    void SetTopChair(const Chair& chair) { topChair = chair; }
    void Repaint();
    int GetBestHeight() const;

private:
    CHistory* history = nullptr;
    Chair topChair = Chair(Chair::NORTH);
};

// Panels whose content later comes with their own features; here they keep
// their place, their visibility and their calls.
class QuickMenuPanel : public wxPanel {
public:
    QuickMenuPanel(wxWindow* parent, wxWindowID id);
    void UpdateButtons() {}
    void UpdateFonts() {}
};

class CarouselStatusPanel : public wxPanel {
public:
    CarouselStatusPanel(wxWindow* parent, wxWindowID id);
    void UpdateFonts() {}
};

class CarouselEndRoundPanel : public wxPanel {
public:
    CarouselEndRoundPanel(wxWindow* parent, wxWindowID id);
    void UpdateFonts() {}
};
