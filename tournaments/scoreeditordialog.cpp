/*
 * Lets a director correct one played game through a two-page book, one page for a replacement
 * contract and one for a pair of artificial scores, with a reason shared by both. SetGame loads
 * the record into the controls and keeps a pointer to it. Update runs ApplyUpdate, which checks
 * the reason and then hands the visible page to its own apply method, so the record is written
 * only after that page's checks pass. CorrectScore wraps this in a modal run on a copy, sends the
 * result to the server and reports the corrected copy when the reply is a success.
 */
#include "tournaments/scoreeditordialog.h"
#include "controls/fittocontents.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/choicebk.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/dialogescape.h"
#include "controls/limitedtext.h"
#include "controls/messagedialog.h"
#include "controls/placement.h"
#include "model/board.h"
#include "model/history.h"
#include "protocol/servercommand.h"
#include "tournaments/resultentry.h"

wxIMPLEMENT_DYNAMIC_CLASS(ScoreEditorDialog, wxDialog);

wxBEGIN_EVENT_TABLE(ScoreEditorDialog, wxDialog)
    EVT_CHOICEBOOK_PAGE_CHANGING(ScoreEditorDialog::ID_BOOK, ScoreEditorDialog::OnPageChanging)
    EVT_CHOICE(ScoreEditorDialog::ID_CONTRACT, ScoreEditorDialog::OnContractChoice)
    EVT_BUTTON(ScoreEditorDialog::ID_UPDATE, ScoreEditorDialog::OnUpdate)
    EVT_BUTTON(ScoreEditorDialog::ID_CANCEL, ScoreEditorDialog::OnCancel)
wxEND_EVENT_TABLE()

namespace {

wxArrayString ToArray(const std::vector<std::string>& texts)
{
    wxArrayString out;
    for (const std::string& text : texts)
        out.Add(wxString::FromUTF8(text));
    return out;
}

// The selection is deferred with CallAfter because the native control may still place its caret
// while it takes the focus, which would undo a selection made inside the handler. Skipping the
// event lets that native handling go ahead.
void SelectAllOnFocus(wxTextCtrl* field)
{
    field->Bind(wxEVT_SET_FOCUS, [field](wxFocusEvent& event) {
        event.Skip();
        field->CallAfter([field] { field->SelectAll(); });
    });
}

}  // namespace

ScoreEditorDialog::ScoreEditorDialog() = default;

ScoreEditorDialog::ScoreEditorDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

// The steps depend on each other: the captions are written through pointers that CreateControls
// sets, and the final fit comes after the font has reached the whole window tree, so it measures
// the texts as they will be drawn. When the base window cannot be created, it returns before any
// control exists.
bool ScoreEditorDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
{
    // Keeps command events from the dialog's controls from travelling on to the parent window's
    // handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    CreateControls();
    // Escape is Cancel: the score stays as it was.
    EscapePresses(*this, ID_CANCEL);
    ApplyCaptions();
    GetSizer()->SetSizeHints(this);
    EnableChoices();
    const wxFont font = TheFonts().GetDefaultFont(400);
    // Walks the children recursively, because setting a font on a window that already has children
    // does not restyle them. It is a std::function so that the lambda can call itself.
    std::function<void(wxWindow*)> apply = [&](wxWindow* window) {
        window->SetFont(font);
        for (wxWindow* child : window->GetChildren())
            apply(child);
    };
    apply(this);
    Refresh();
    FitToContents(this);
    CentreOnOwnerBelowMenus(this);
    return true;
}

// Builds the controls with English texts that ApplyCaptions then replaces where a translation is
// looked up. The page order matters: the rest of the code takes index 0 as the replacement page
// and index 1 as the artificial one.
void ScoreEditorDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    book_ = new wxChoicebook(this, ID_BOOK, wxDefaultPosition, wxDefaultSize, wxCHB_TOP);

    auto* replace = new wxPanel(book_, ID_PAGE_REPLACE);
    auto* rs = new wxBoxSizer(wxHORIZONTAL);
    contractLabel_ = new wxStaticText(replace, wxID_ANY, "Contract:");
    contract_ = new wxChoice(replace, ID_CONTRACT, wxDefaultPosition, wxDefaultSize,
                             ToArray(resultentry::ContractTexts()));
    // The order of these entries is part of the logic: SetGame uses the declarer's numeric value
    // directly as an index into this list.
    declarer_ = new wxChoice(replace, ID_DECLARER, wxDefaultPosition, wxDefaultSize, ToArray({"N", "E", "S", "W"}));
    doubling_ = new wxChoice(replace, ID_DOUBLING, wxDefaultPosition, wxDefaultSize, ToArray({"-", "X", "XX"}));
    result_ = new wxChoice(replace, ID_RESULT, wxDefaultPosition, wxDefaultSize, ToArray(resultentry::ResultTexts()));
    leadLabel_ = new wxStaticText(replace, wxID_ANY, "Lead:");
    lead_ = new wxChoice(replace, ID_LEAD, wxDefaultPosition, wxDefaultSize, ToArray(resultentry::LeadTexts()));
    for (wxWindow* w : std::initializer_list<wxWindow*>{contractLabel_, contract_, declarer_, doubling_, result_,
                                                         leadLabel_, lead_})
        rs->Add(w, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    replace->SetSizer(rs);
    book_->AddPage(replace, "Replace score");

    auto* artificial = new wxPanel(book_, ID_PAGE_ARTIFICIAL);
    auto* as = new wxBoxSizer(wxHORIZONTAL);
    nsLabel_ = new wxStaticText(artificial, wxID_ANY, "Score NS:");
    valueNS_ = new wxTextCtrl(artificial, ID_VALUE_NS, wxEmptyString, wxDefaultPosition, DipSize(100, -1));
    // Six characters bound what is typed; stored scores go in through Fill instead.
    LimitedText::Limit(valueNS_, 6);
    unitNS_ = new wxStaticText(artificial, wxID_ANY, "%");
    ewLabel_ = new wxStaticText(artificial, wxID_ANY, "Score EW:", wxDefaultPosition, DipSize(60, -1),
                                wxALIGN_RIGHT);
    valueEW_ = new wxTextCtrl(artificial, ID_VALUE_EW, wxEmptyString, wxDefaultPosition, DipSize(100, -1));
    LimitedText::Limit(valueEW_, 6);
    unitEW_ = new wxStaticText(artificial, wxID_ANY, "%");
    for (wxWindow* w : std::initializer_list<wxWindow*>{nsLabel_, valueNS_, unitNS_, ewLabel_, valueEW_, unitEW_})
        as->Add(w, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    artificial->SetSizer(as);
    book_->AddPage(artificial, "Artificial score");
    top->Add(book_, 0, wxEXPAND | wxALL, 5);

    auto* reasonRow = new wxBoxSizer(wxHORIZONTAL);
    reasonLabel_ = new wxStaticText(this, wxID_ANY, "Reason:");
    reason_ = new wxTextCtrl(this, ID_REASON);
    reason_->SetMaxLength(512);
    reasonRow->Add(reasonLabel_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    reasonRow->Add(reason_, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    top->Add(reasonRow, 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    update_ = new wxButton(this, ID_UPDATE, "Update");
    cancel_ = new wxButton(this, ID_CANCEL, "Cancel");
    update_->SetDefault();
    buttons->AddStretchSpacer();
    buttons->Add(update_, 0, wxALL, 3);
    buttons->Add(cancel_, 0, wxALL, 3);
    top->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(top);

    for (wxTextCtrl* field : {valueNS_, valueEW_}) {
        SelectAllOnFocus(field);
        // The typed score is tidied when the field loses the focus, not at each keystroke, so
        // half-typed numbers are left alone. The event is skipped so that the control completes
        // its own focus handling.
        field->Bind(wxEVT_KILL_FOCUS, [this, field](wxFocusEvent& event) {
            event.Skip();
            FilterValue(field);
        });
    }
    SelectAllOnFocus(reason_);
}

// Going back to the replacement page puts the scores read by SetGame back into the artificial
// fields, so numbers typed there and not applied are dropped. Without a game there is nothing to
// restore.
void ScoreEditorDialog::OnPageChanging(wxBookCtrlEvent& event)
{
    EnableChoices();
    if (event.GetSelection() == 0 && game_)
        FillStoredValues();
    event.Skip();
}

void ScoreEditorDialog::OnContractChoice(wxCommandEvent& event)
{
    EnableChoices();
    event.Skip();
}

void ScoreEditorDialog::OnUpdate(wxCommandEvent&)
{
    ApplyUpdate();
}

void ScoreEditorDialog::OnCancel(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}

// Replaces the texts given at construction with those of the language service. The unit labels are
// missing here because they depend on the game's scoring and are set in SetGame.
void ScoreEditorDialog::ApplyCaptions()
{
    SetTitle(controlsvc::Text("DLG_SCOREEDIT_TITLE"));
    book_->SetPageText(0, controlsvc::Text("DLG_SCOREEDIT_REP_SCORE"));
    book_->SetPageText(1, controlsvc::Text("DLG_SCOREEDIT_ART_SCORE"));
    contractLabel_->SetLabel(controlsvc::Text("DLG_SCOREEDIT_CONTRACT"));
    leadLabel_->SetLabel(controlsvc::Text("DLG_SCOREEDIT_LEAD"));
    nsLabel_->SetLabel(controlsvc::Text("DLG_SCOREEDIT_SCORENS"));
    ewLabel_->SetLabel(controlsvc::Text("DLG_SCOREEDIT_SCOREEW"));
    reasonLabel_->SetLabel(controlsvc::Text("DLG_SCOREEDIT_REASON"));
    update_->SetLabel(controlsvc::Text("BUTTON_UPDATE"));
    cancel_->SetLabel(controlsvc::Text("BUTTON_CANCEL"));
}

// Decides both how stored scores are shown and how typed ones are parsed, so the two directions
// agree. Without a game or a board the answer is false, and the scores are treated as IMPs.
bool ScoreEditorDialog::IsPercentage() const
{
    return game_ && game_->board && game_->board->scoring == SCORING_MATCHPOINTS;
}

std::string ScoreEditorDialog::DecimalSeparator() const
{
    return TheLanguage().GetDecimalSeparator();
}

void ScoreEditorDialog::EnableChoices()
{
    // Entry 0 stands for a game without a contract and wxNOT_FOUND is -1, so both switch off
    // declarer, doubling and result. The lead stays as it is.
    const bool bid = contract_->GetSelection() > 0;
    declarer_->Enable(bid);
    doubling_->Enable(bid);
    result_->Enable(bid);
}

void ScoreEditorDialog::FillStoredValues()
{
    // The server's score may take more characters than one typed here.
    LimitedText::Of(valueNS_)->Fill(
        wxString::FromUTF8(resultentry::FormatArtificialValue(storedNS_, IsPercentage(), DecimalSeparator())));
    LimitedText::Of(valueEW_)->Fill(
        wxString::FromUTF8(resultentry::FormatArtificialValue(storedEW_, IsPercentage(), DecimalSeparator())));
}

// Loads a record, or clears the dialog when given null. The pointer is kept but not owned, so the
// record must outlive its use here, and a later Update writes into it.
void ScoreEditorDialog::SetGame(CHistory* game)
{
    game_ = game;
    if (!game) {
        book_->Enable();
        for (wxChoice* choice : {contract_, declarer_, doubling_, result_, lead_})
            choice->SetSelection(wxNOT_FOUND);
        LimitedText::Of(valueNS_)->Fill(wxString());
        LimitedText::Of(valueEW_)->Fill(wxString());
        // ChangeSelection sends no page events, so OnPageChanging does not run while the controls
        // are being loaded.
        book_->ChangeSelection(0);
        EnableChoices();
        return;
    }
    // The scores are remembered apart from the fields so that FillStoredValues can restore them
    // after the user has typed something else. game_ is already set at this point, which the
    // IsPercentage call below relies on.
    storedNS_ = game->resultNS;
    storedEW_ = game->resultEW;
    const wxString unit = IsPercentage() ? wxString("%") : controlsvc::Text("STR_IMPS");
    unitNS_->SetLabel(unit);
    unitEW_->SetLabel(unit);
    book_->ChangeSelection(game->scoreStatus == resultentry::RESULT_KIND_ARTIFICIAL ? 1 : 0);
    const Bid& bid = game->contract.bid;
    // A bid code of 0 means there is no contract to show: the first entry is chosen for contract,
    // declarer and lead, while doubling and result stay empty.
    if (bid.GetCode() == 0) {
        contract_->SetSelection(0);
        declarer_->SetSelection(0);
        doubling_->SetSelection(wxNOT_FOUND);
        result_->SetSelection(wxNOT_FOUND);
        lead_->SetSelection(0);
    } else {
        contract_->SetSelection(resultentry::ContractIndex(bid));
        declarer_->SetSelection(game->declarer.isPlayer() ? game->declarer.GetValue() : wxNOT_FOUND);
        const int penalty = game->contract.penalty;
        // Penalties 1, 2 and 3 map to entries 0, 1 and 2, that is "-", "X" and "XX"; another value
        // leaves the choice empty.
        doubling_->SetSelection(penalty >= 1 && penalty <= 3 ? penalty - 1 : wxNOT_FOUND);
        // The list runs from most tricks to fewest relative to the contract. At level 4 with 10
        // tricks the position is 4 - 10 + 12 = 6, exactly made; 11 tricks give 5 and 9 tricks give
        // 7. The extremes are level 1 with 13 tricks, 0, and level 7 with none, 19.
        const int position = bid.level - game->GetDeclarerTricks() + 12;
        result_->SetSelection(bid.IsBid() && position >= 0 && position < resultentry::RESULT_ENTRIES ? position
                                                                                                    : wxNOT_FOUND);
        FillStoredValues();
        lead_->SetSelection(resultentry::LeadIndex(game->GetOpeningLead()));
    }
    EnableChoices();
}

// Returns the text as typed; the trimming in ApplyUpdate is done on a copy and serves only the
// check for an empty reason.
std::string ScoreEditorDialog::GetReason() const
{
    return reason_->GetValue().utf8_string();
}

// ChangeValue is used because, unlike SetValue, it sends no text event for this change made by the
// program.
void ScoreEditorDialog::FilterValue(wxTextCtrl* field)
{
    field->ChangeValue(wxString::FromUTF8(resultentry::FilterValueText(field->GetValue().utf8_string(), DecimalSeparator())));
}

// The reason is checked before anything is applied, so a refused update leaves the record
// untouched. A reason of blanks alone counts as empty after the trim. Without a game it returns
// false with no message.
bool ScoreEditorDialog::ApplyUpdate()
{
    wxString reason = reason_->GetValue();
    reason.Trim(true);
    if (reason.empty()) {
        const wxString text = controlsvc::Text("DLG_SCOREEDIT_MANDATORY");
        const wxString caption = controlsvc::Text("DLG_SCOREEDIT_TITLE");
        if (showMessage)
            showMessage(text, caption);
        else
            MessageDialog::Show(text, caption, this, wxOK, wxOK);
        reason_->SetFocus();
        return false;
    }
    if (!game_)
        return false;
    const bool applied = book_->GetSelection() == 1 ? ApplyArtificialPage() : ApplyReplacementPage();
    if (!applied)
        return false;
    // EndModal is valid only while a modal loop runs; a dialog used without one just gets its
    // return code set.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
    return true;
}

// Both sides are parsed before either is written, so one bad number cannot leave the record half
// changed. The focus then goes to the field at fault, to NS first when both fail.
bool ScoreEditorDialog::ApplyArtificialPage()
{
    const std::optional<int> ns =
        resultentry::ParseArtificialValue(LimitedText::ValueOf(valueNS_).utf8_string(), IsPercentage());
    const std::optional<int> ew =
        resultentry::ParseArtificialValue(LimitedText::ValueOf(valueEW_).utf8_string(), IsPercentage());
    if (!ns || !ew) {
        const wxString text = "Please enter both scores as numbers.";
        const wxString caption = controlsvc::Text("DLG_SCOREEDIT_TITLE");
        if (showMessage)
            showMessage(text, caption);
        else
            MessageDialog::Show(text, caption, this, wxOK, wxOK);
        (ns ? valueEW_ : valueNS_)->SetFocus();
        return false;
    }
    resultentry::ApplyArtificial(*game_, *ns, *ew);
    return true;
}

// Passes the choices on as list indexes, with wxNOT_FOUND for an empty one. With no contract
// chosen it returns false silently; a combination for which ReplacementTricks yields nothing is
// explained in a message. Either way the dialog stays open.
bool ScoreEditorDialog::ApplyReplacementPage()
{
    resultentry::Replacement r;
    r.contract = contract_->GetSelection();
    r.declarer = declarer_->GetSelection();
    r.doubling = doubling_->GetSelection();
    r.result = result_->GetSelection();
    r.lead = lead_->GetSelection();
    if (r.contract == wxNOT_FOUND)
        return false;
    if (!resultentry::ReplacementTricks(r)) {
        const wxString text = "This result is not possible for the chosen contract.";
        const wxString caption = controlsvc::Text("DLG_SCOREEDIT_TITLE");
        if (showMessage)
            showMessage(text, caption);
        else
            MessageDialog::Show(text, caption, this, wxOK, wxOK);
        return false;
    }
    return resultentry::ApplyReplacement(*game_, r);
}

bool CorrectScore(wxWindow* parent, const CHistory& game, ServerCommand& command,
                  std::function<void(const CHistory& corrected)> accepted)
{
    // The copy is shared because the reply may come after this function has returned and the
    // dialog is gone; the callback's own reference keeps the record alive until then.
    auto copy = std::make_shared<CHistory>(game);
    ScoreEditorDialog dialog(parent);
    dialog.SetGame(copy.get());
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // The result returned is that of sending the command, not of the server's decision, which
    // reaches the caller only through the callback. A failed reply calls nothing, and an empty
    // callback is allowed.
    return command.HistoryResultSet(*copy, dialog.GetReason(), [copy, accepted](const Async& reply) {
        if (reply.success && accepted)
            accepted(*copy);
    });
}
