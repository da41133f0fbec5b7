#pragma once
// CompetitionResultPanel: one page of the competition results window, for
// one scoring kind (1 pairs, 2 Butler). It shows one evaluation period at a
// time: after how many counted boards the result stands, the average real
// and compensated scores, the period's date, the verdict (promotion in
// green, no change, demotion in red) and the list of board results.
//
// The page observes its competition and every evaluation it has heard of.
// The first evaluation it hears of is shown; after that the shown one
// changes only through the "<" and ">" buttons, or when a newly started
// period (no verdict yet, following a period that has one) gets its first
// counted board. Showing the oldest known evaluation asks the server for the
// one before it. A double click on a reviewable board asks the server for
// that board; on another board it explains the "+" mark.
//
// The list keeps the user's keys while its rows go and come: it stays shown
// while it has the keyboard, and the result the user chose last (by its key)
// is selected again wherever it comes back, else the first row is current.
//
// The page never owns an evaluation: when its competition is cleared it
// forgets them all before the competition deletes them.
#include "model/competition.h"

#include <wx/panel.h>

#include <map>
#include <memory>
#include <optional>

class CompetitionResultHost;
class CompetitionResultListBox;
class wxButton;
class wxCommandEvent;
class wxPaintEvent;
class wxStaticText;

class CompetitionResultPanel : public wxPanel,
                               public CompetitionEvaluation::Observer,
                               public Competition::Observer {
public:
    enum {
        ID_PREVIOUS = 10000,
        ID_NEXT = 10001,
        ID_LIST = 10135,
        ID_STATIC = 5105,
    };
    // Verdict colours.
    static const wxColour PROMOTION;

    CompetitionResultPanel();
    CompetitionResultPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~CompetitionResultPanel() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // The sender of the page's requests (not owned; may be null).
    void SetHost(CompetitionResultHost* owner) { host = owner; }
    // Observes this competition from now on (the previous one, if any, no more).
    void Observe(std::shared_ptr<Competition> competition);

    void UpdateFonts();
    void Reset();

    // Lays the contents out at the page's size, or at what they need where
    // the page is smaller.
    bool Layout() override;

    // ---- Competition::Observer / CompetitionEvaluation::Observer ----------------
    void OnCompetitionUpdated(Competition* competition, CompetitionEvaluation* evaluation) override;
    void OnCompetitionCleared(Competition* competition) override;
    void OnEvaluationUpdated(CompetitionEvaluation* evaluation, CompetitionResult* result) override;

    // 1 pairs, 2 Butler; set by the frame.
    int kind = 0;

    const CompetitionEvaluation* GetShownEvaluation() const { return shown; }
    wxStaticText* GetHeader() const { return header; }
    wxButton* GetPreviousButton() const { return previousButton; }
    wxButton* GetNextButton() const { return nextButton; }
    wxStaticText* GetRealLabel() const { return realLabel; }
    wxStaticText* GetRealValue() const { return realValue; }
    wxStaticText* GetCompensatedLabel() const { return compensatedLabel; }
    wxStaticText* GetCompensatedValue() const { return compensatedValue; }
    wxStaticText* GetDateLine() const { return dateLine; }
    wxStaticText* GetVerdictLine() const { return verdictLine; }
    CompetitionResultListBox* GetList() const { return list; }

private:
    void CreateControls();
    void ApplyFonts();
    void SelectEvaluation(CompetitionEvaluation* evaluation);
    void ShowEvaluation(CompetitionEvaluation* evaluation);
    void ClearResults();
    // After the list's rows changed: the chosen result selected again where
    // the list holds it, else a current row while the list has the keyboard.
    void KeepSelection();
    void UpdateTotals();
    void UpdateNavigation();
    void ShowFigures(bool show);
    void ForgetEvaluations();
    CompetitionEvaluation* Neighbour(const CompetitionEvaluation* evaluation, bool before) const;

    void OnPrevious(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnResultDoubleClick(wxCommandEvent& event);
    void OnResultSelected(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);

    wxStaticText* header = nullptr;
    wxButton* previousButton = nullptr;
    wxButton* nextButton = nullptr;
    wxStaticText* realLabel = nullptr;
    wxStaticText* realValue = nullptr;
    wxStaticText* compensatedLabel = nullptr;
    wxStaticText* compensatedValue = nullptr;
    wxStaticText* dateLine = nullptr;
    wxStaticText* verdictLine = nullptr;
    CompetitionResultListBox* list = nullptr;

    CompetitionEvaluation* shown = nullptr;
    // The result the user selected last, by its key.
    std::optional<CompetitionResultKey> chosen;
    std::map<int, CompetitionEvaluation*> known;
    std::map<int, Subscription> evaluationSubscriptions;  // one for each known evaluation

    CompetitionResultHost* host = nullptr;
    std::shared_ptr<Competition> observed;
    Subscription competitionSubscription;

    wxDECLARE_DYNAMIC_CLASS(CompetitionResultPanel);
};
