/*
 * Shows one evaluation period of a competition at a time and keeps it in step with the model
 * through observer callbacks. Observe subscribes to a competition; each evaluation it reports is
 * entered in a map ordered by id and subscribed to in turn. SelectEvaluation is the one place that
 * makes another evaluation the shown one: it rebuilds the list, then the totals, the date and
 * verdict, and the two buttons. The buttons and the first counted board of a new period lead there
 * too. The controls exist only after Create, so it has to run before anything that touches them,
 * Observe and Reset included.
 */
#include "tournaments/competitionresultpanel.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/listselection.h"
#include "controls/messagedialog.h"
#include "protocol/servercommand.h"
#include "tournaments/competitionresulthost.h"
#include "tournaments/competitionresultlistbox.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/datetime.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CompetitionResultPanel, wxPanel);

const wxColour CompetitionResultPanel::PROMOTION(0, 128, 0);

namespace {

// The evaluation's date with the configured date format, weekdays in the
// interface language; empty while the server has sent none.
wxString DateText(const ServerDateTime& date)
{
    // No date gives an empty line, which is also what ShowEvaluation sets when there is no
    // evaluation.
    if (!date.IsValid())
        return wxString();
    // wxDateTime counts months from 0 while the server's date counts them from 1, so March arrives
    // as 3 and is passed as 2, wxDateTime::Mar.
    const wxDateTime when(static_cast<wxDateTime::wxDateTime_t>(date.day),
                          static_cast<wxDateTime::Month>(date.month - 1), date.year,
                          static_cast<wxDateTime::wxDateTime_t>(date.hour),
                          static_cast<wxDateTime::wxDateTime_t>(date.minute),
                          static_cast<wxDateTime::wxDateTime_t>(date.second));
    if (!when.IsValid())
        return wxString();
    const std::string text = when.Format(TheConfig().dateFormat).utf8_string();
    return Language::Wx(TheLanguage().TranslateWeekdays(text));
}

// True for the three outcomes -1 (demotion), 0 (no change) and 1 (promotion). Any other value, -2
// included, means the period still counts as open, which OnEvaluationUpdated relies on when it
// decides whether to follow a new period.
bool HasVerdict(const CompetitionEvaluation& evaluation)
{
    return evaluation.change >= -1 && evaluation.change <= 1;
}

}  // namespace

// Needed by the dynamic class macro, which creates the object without arguments. All control
// pointers stay null until Create is called.
CompetitionResultPanel::CompetitionResultPanel() = default;

CompetitionResultPanel::CompetitionResultPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

// Calls ForgetEvaluations rather than Reset, because it touches no controls and so also works for
// a panel on which Create never ran.
CompetitionResultPanel::~CompetitionResultPanel()
{
    ForgetEvaluations();
}

bool CompetitionResultPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                    long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    // The order matters: the size hints are taken from the placeholder texts, and Reset, which
    // replaces the header and hides the figures, needs the controls to exist.
    CreateControls();
    GetSizer()->SetSizeHints(this);
    ApplyFonts();
    Refresh();
    Layout();
    Reset();

    Bind(wxEVT_PAINT, &CompetitionResultPanel::OnPaint, this);
    Bind(wxEVT_BUTTON, &CompetitionResultPanel::OnPrevious, this, ID_PREVIOUS);
    Bind(wxEVT_BUTTON, &CompetitionResultPanel::OnNext, this, ID_NEXT);
    Bind(wxEVT_LISTBOX_DCLICK, &CompetitionResultPanel::OnResultDoubleClick, this, ID_LIST);
    Bind(wxEVT_LISTBOX, &CompetitionResultPanel::OnResultSelected, this, ID_LIST);
    return true;
}

void CompetitionResultPanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    // All the texts share ID_STATIC, so they are told apart by their member pointers and never by
    // id.
    auto text = [this](const wxString& label, long style = 0) {
        return new wxStaticText(this, ID_STATIC, label, wxDefaultPosition, wxDefaultSize, style, "staticText");
    };

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(top, 0, wxEXPAND | wxALL, 5);
    // The texts given here are placeholders that give the sizer something to measure. Reset and
    // UpdateTotals put the translated ones in their place.
    header = text("Result after x games:");
    top->Add(header, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // A stretching spacer: it takes the free width of the row and so pushes the two buttons to the
    // right edge.
    buttons->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL);
    previousButton = new wxButton(this, ID_PREVIOUS, "&<", wxDefaultPosition, DipSize(40, -1), 0, wxDefaultValidator,
                                  "button");
    previousButton->SetDefault();
    buttons->Add(previousButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    nextButton = new wxButton(this, ID_NEXT, "&>", wxDefaultPosition, DipSize(40, -1), 0, wxDefaultValidator,
                              "button");
    buttons->Add(nextButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* figures = new wxFlexGridSizer(2, 2, 0, 0);
    figures->AddGrowableCol(1);
    sizer->Add(figures, 0, wxEXPAND | wxBOTTOM, 8);
    realLabel = text("Real:");
    figures->Add(realLabel, 0, wxLEFT | wxRIGHT, 4);
    realValue = text("50%");
    figures->Add(realValue, 0, wxLEFT | wxRIGHT, 2);
    compensatedLabel = text("Compensated:");
    figures->Add(compensatedLabel, 0, wxLEFT | wxRIGHT, 4);
    compensatedValue = text("50%");
    figures->Add(compensatedValue, 0, wxLEFT | wxRIGHT, 2);

    dateLine = text("1 / 1", wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(dateLine, 0, wxALIGN_CENTER_HORIZONTAL);
    verdictLine = text(wxEmptyString, wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(verdictLine, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 5);
    sizer->Add(5, 5);

    list = new CompetitionResultListBox(this, ID_LIST, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    list->SetSelectionBackground(GetRowBackgroundColour(4));
    // The only item of the outer sizer with a proportion, so the list takes all the height the
    // other rows leave.
    sizer->Add(list, 1, wxEXPAND | wxALL, 5);
    listselection::KeepKeys(*list);
}

void CompetitionResultPanel::ApplyFonts()
{
    // The date line and the buttons keep the toolkit's font.
    const wxFont font = TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL);
    for (wxWindow* window : std::initializer_list<wxWindow*>{header, realLabel, realValue, compensatedLabel,
                                                              compensatedValue, list, verdictLine, this})
        window->SetFont(font);
}

// A new font changes the size the texts need, so the contents are laid out again after it is set.
void CompetitionResultPanel::UpdateFonts()
{
    ApplyFonts();
    Refresh();
    Layout();
}

bool CompetitionResultPanel::Layout()
{
    // Until the notebook gives the page its place, the page keeps the size it
    // was made with, fitted to the texts it had then. A longer text since
    // (the empty list's header) would squeeze the buttons below what they
    // need there, and the toolkit complains when it places them so at the
    // window's first show, before the page's size catches up.
    wxSizer* sizer = GetSizer();
    if (!sizer)
        return wxPanel::Layout();
    // GetMinSize measures the current labels, not those the page was created with. With a client
    // area of 200 x 150 and a need of 260 x 120, the contents are laid out at 260 x 150: each
    // direction takes the larger value, and what does not fit is cut off at the edge.
    const wxSize client = GetClientSize();
    const wxSize least = sizer->GetMinSize();
    sizer->SetDimension(wxPoint(0, 0), wxSize(std::max(client.x, least.x), std::max(client.y, least.y)));
    return true;
}

// Passing null just stops observing. The old subscription and all evaluation pointers go before
// the shared pointer is replaced, since that assignment may release the last hold on the old
// competition and its evaluations with it.
void CompetitionResultPanel::Observe(std::shared_ptr<Competition> competition)
{
    competitionSubscription.Reset();
    Reset();
    observed = std::move(competition);
    if (observed)
        competitionSubscription = observed->Subscribe(this);
}

// ---- what the page shows -----------------------------------------------------------

void CompetitionResultPanel::ForgetEvaluations()
{
    // Subscriptions are dropped before the pointers, so no callback can arrive for an evaluation
    // the page no longer knows. The list's rows are not touched here; Reset clears them straight
    // afterwards.
    evaluationSubscriptions.clear();
    known.clear();
    shown = nullptr;
}

// Brings the page back to its empty state. The chosen key is kept on purpose, so the user's result
// is selected again if it returns with a later fill.
void CompetitionResultPanel::Reset()
{
    ForgetEvaluations();
    ClearResults();
    previousButton->Disable();
    nextButton->Disable();
}

void CompetitionResultPanel::ShowFigures(bool show)
{
    for (wxWindow* window : std::initializer_list<wxWindow*>{realLabel, realValue, compensatedLabel,
                                                              compensatedValue})
        window->Show(show);
    // A hidden list loses the keyboard: while the user is in it, it waits
    // empty for its rows.
    list->Show(show || listselection::HasKeyboard(*list));
}

// Empties the rows and shows the header for no results. UpdateTotals undoes this once the list has
// a row; until then the header stays as set here.
void CompetitionResultPanel::ClearResults()
{
    list->Clear();
    header->SetLabel(Tr("FCOMPETITIONRESULT_NORESULTS"));
    ShowFigures(false);
    dateLine->SetLabel(wxEmptyString);
    Layout();
    Refresh();
}

void CompetitionResultPanel::UpdateTotals()
{
    // With no rows the header from ClearResults must stand, so the list has to be filled before
    // this is called.
    if (list->GetCount() == 0 || !shown)
        return;
    // Sums kept in 64 bits: many results cannot overflow them.
    int countedResults = 0;
    long long realSum = 0;
    long long compensatedSum = 0;
    for (const auto& entry : shown->GetResults()) {
        // Results that do not count are still listed, but enter neither the averages nor the
        // number in the header.
        if (!entry.second->counts)
            continue;
        ++countedResults;
        realSum += entry.second->realScore;
        compensatedSum += entry.second->compensatedScore;
    }
    header->SetLabel(Tr("FCOMPETITIONRESULT_RESULT", countedResults));
    realLabel->SetLabel(Tr("FCOMPETITIONRESULT_AVERAGE_REAL"));
    compensatedLabel->SetLabel(Tr("FCOMPETITIONRESULT_AVERAGE_COMPENSATED"));
    // Rows may be present with none of them counting. The values are then left blank, which also
    // keeps the division below from dividing by zero.
    if (countedResults == 0) {
        realValue->SetLabel(wxEmptyString);
        compensatedValue->SetLabel(wxEmptyString);
    } else {
        // Integer division truncates toward zero; averages of scores fit an int.
        const int real = static_cast<int>(realSum / countedResults);
        const int compensated = static_cast<int>(compensatedSum / countedResults);
        realValue->SetLabel(Language::Wx(TheLanguage().FormatImps(kind, real, true)));
        compensatedValue->SetLabel(Language::Wx(TheLanguage().FormatImps(kind, compensated, true)));
    }
    ShowFigures(true);
    Layout();
    Refresh(false);
}

void CompetitionResultPanel::ShowEvaluation(CompetitionEvaluation* evaluation)
{
    if (!evaluation) {
        dateLine->SetLabel(wxEmptyString);
        verdictLine->SetLabel(wxEmptyString);
        return;
    }
    // Only the shown evaluation may write to these lines, so SelectEvaluation has to set shown
    // before it calls this.
    if (evaluation != shown)
        return;
    dateLine->SetLabel(DateText(evaluation->date));
    // The neutral verdict follows the background, so it stays readable on dark and light themes
    // alike.
    const wxColour plain = IsDarkBackground(GetBackgroundColour()) ? *wxWHITE : *wxBLACK;
    switch (evaluation->change) {
    case 1:
        verdictLine->SetForegroundColour(PROMOTION);
        verdictLine->SetLabel(Tr("COMP_EVALUATION_PROMOTION", evaluation->level));
        break;
    case 0:
        verdictLine->SetForegroundColour(plain);
        verdictLine->SetLabel(Tr("COMP_EVALUATION_NO_CHANGE", evaluation->level));
        break;
    case -1:
        verdictLine->SetForegroundColour(*wxRED);
        verdictLine->SetLabel(Tr("COMP_EVALUATION_DEGRADATION", evaluation->level));
        break;
    // No verdict yet: the line is blanked so that the verdict of the period shown before does not
    // remain.
    case -2:
        verdictLine->SetForegroundColour(plain);
        verdictLine->SetLabel(wxEmptyString);
        break;
    case CompetitionEvaluation::kNone:
        verdictLine->SetLabel(wxEmptyString);
        break;
    default:
        break;
    }
    Layout();
}

void CompetitionResultPanel::UpdateNavigation()
{
    // With fewer than two evaluations there is nowhere to go, and leaving here also keeps begin
    // and rbegin from being read on an empty map.
    if (known.size() < 2) {
        previousButton->Disable();
        nextButton->Disable();
        return;
    }
    // With ids 3, 5 and 8 known, showing 5 enables both buttons, showing 3 only the next one and
    // showing 8 only the previous one. At the oldest, the previous button comes back when the
    // server delivers an older evaluation and OnCompetitionUpdated calls this again.
    previousButton->Enable(shown != known.begin()->second);
    nextButton->Enable(shown != known.rbegin()->second);
}

void CompetitionResultPanel::SelectEvaluation(CompetitionEvaluation* evaluation)
{
    if (!evaluation)
        return;
    if (evaluation != shown) {
        // Set first, because UpdateTotals, ShowEvaluation and UpdateNavigation all read it.
        shown = evaluation;
        // Reaching the oldest period we know of asks for the one before it.
        if (!known.empty() && known.begin()->second == evaluation && host)
            if (ServerCommand* command = host->GetServerCommand())
                command->PreviousCompetitionEvaluation(kind, evaluation->id);
    }
    // The steps build on each other: old rows go, new ones come, the selection is restored, and
    // only then can the totals find a filled list and show the figures again.
    ClearResults();
    list->AddResults(evaluation->GetResults());
    KeepSelection();
    UpdateTotals();
    ShowEvaluation(evaluation);
    UpdateNavigation();
}

void CompetitionResultPanel::KeepSelection()
{
    // The search by key is needed because rebuilding the list loses the selection. If the chosen
    // result is not in this period, the key is left as it is, so it still works when the user
    // pages back.
    if (chosen) {
        const long selected = listselection::CurrentRow(*list);
        const CompetitionResult* current = selected >= 0 ? list->GetItem(static_cast<unsigned>(selected)) : nullptr;
        const auto isChosen = [this](const CompetitionResult* row) { return CompetitionResultKey::Of(*row) == *chosen; };
        if (!current || !isChosen(current)) {
            for (unsigned row = 0; row < list->GetCount(); ++row) {
                if (isChosen(list->GetItem(row))) {
                    list->SetSelection(static_cast<int>(row));
                    break;
                }
            }
        }
    }
    listselection::KeepCurrentRow(*list);
}

CompetitionEvaluation* CompetitionResultPanel::Neighbour(const CompetitionEvaluation* evaluation, bool before) const
{
    // Neighbours are found by id order, not by date. With ids 3, 5 and 8, the one before 5 is 3
    // and the one after it is 8; before 3, after 8 and for an unknown id the answer is null.
    const auto it = known.find(evaluation->id);
    if (it == known.end())
        return nullptr;
    if (before)
        return it == known.begin() ? nullptr : std::prev(it)->second;
    const auto next = std::next(it);
    return next == known.end() ? nullptr : next->second;
}

// ---- observers ---------------------------------------------------------------------

void CompetitionResultPanel::OnCompetitionCleared(Competition*)
{
    // The competition subscription stays in place, so the next evaluation reported finds nothing
    // shown and is selected as the first.
    Reset();
}

void CompetitionResultPanel::OnCompetitionUpdated(Competition*, CompetitionEvaluation* evaluation)
{
    if (!evaluation)
        return;
    if (evaluation == shown) {
        ShowEvaluation(evaluation);
        return;
    }
    // A known evaluation that is not on show needs nothing here: its date, verdict and results are
    // read afresh when it is selected.
    if (known.count(evaluation->id))
        return;
    // Entered in the map before SelectEvaluation runs, which compares it with the oldest entry to
    // decide whether to ask the server for an earlier period.
    known[evaluation->id] = evaluation;
    evaluationSubscriptions[evaluation->id] = evaluation->Subscribe(this);
    if (!shown)
        SelectEvaluation(evaluation);
    else
        UpdateNavigation();
}

void CompetitionResultPanel::OnEvaluationUpdated(CompetitionEvaluation* evaluation, CompetitionResult* result)
{
    if (!evaluation || !result)
        return;
    // The row goes in first, so the first result of an empty period already lets UpdateTotals
    // replace the header for no results and show the figures.
    if (evaluation == shown) {
        list->InsertOrUpdate(result);
        KeepSelection();
        UpdateTotals();
        return;
    }
    // Follow a newly started period from its first counted board, unless the
    // period before it is still open too.
    if (!result->counts || HasVerdict(*evaluation))
        return;
    // With no earlier evaluation known, nothing holds the switch back.
    const CompetitionEvaluation* before = Neighbour(evaluation, true);
    if (before && !HasVerdict(*before))
        return;
    // Exactly one, so the page switches once per period. If the user then goes back to an older
    // period, the second counted board makes the count 2 and leaves them there.
    if (evaluation->CountCountedResults() == 1)
        SelectEvaluation(evaluation);
}

// ---- events ------------------------------------------------------------------------

void CompetitionResultPanel::OnPrevious(wxCommandEvent&)
{
    if (!shown)
        return;
    if (CompetitionEvaluation* evaluation = Neighbour(shown, true)) {
        // The keyboard moves to the button before the list is rebuilt, because ClearResults keeps
        // an empty list visible while the list has the keyboard.
        previousButton->SetFocus();
        SelectEvaluation(evaluation);
    }
}

void CompetitionResultPanel::OnNext(wxCommandEvent&)
{
    if (!shown)
        return;
    if (CompetitionEvaluation* evaluation = Neighbour(shown, false)) {
        nextButton->SetFocus();
        SelectEvaluation(evaluation);
    }
}

void CompetitionResultPanel::OnResultDoubleClick(wxCommandEvent& event)
{
    const CompetitionResult* result =
        event.GetInt() >= 0 ? list->GetItem(static_cast<unsigned>(event.GetInt())) : nullptr;
    if (!result)
        return;
    if (!result->reviewable) {
        MessageDialog::Show(Tr("FCOMPETITIONRESULT_HELP"), Tr("HELP"), this, wxOK, wxOK | wxYES);
        return;
    }
    ServerCommand* command = host ? host->GetServerCommand() : nullptr;
    // One request at a time: while a reply is awaited the click does nothing.
    if (command && command->SetWaitForReply())
        command->BoardResultGetById(result->boardResultId, false);
}

void CompetitionResultPanel::OnResultSelected(wxCommandEvent& event)
{
    const long row = listselection::CurrentRow(*list);
    if (const CompetitionResult* result = row >= 0 ? list->GetItem(static_cast<unsigned>(row)) : nullptr)
        chosen = CompetitionResultKey::Of(*result);
    // Lets other handlers of the same event run as well.
    event.Skip();
}

void CompetitionResultPanel::OnPaint(wxPaintEvent&)
{
    // wxWidgets requires a paint handler to create its wxPaintDC even when nothing is drawn, so
    // this comes before the early return.
    wxPaintDC dc(this);
    if (!list->IsShown())
        return;
    dc.SetPen(*wxBLACK_PEN);
    // The line sits one pixel above the list, at 119 for a list placed at 120, and spans the whole
    // page, past the list's own border.
    const int y = list->GetPosition().y - 1;
    dc.DrawLine(0, y, GetClientSize().GetWidth(), y);
}
