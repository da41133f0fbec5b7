/*
 * Shows a small form for a new tournament participant and turns what was typed into a Participant
 * for the onSubmit callback. The constructor makes the controls once, names them, and then lets
 * AdaptToTournament show the fields that the participant type needs and list them in `active`.
 * Submit passes through the name validator when there is one, and only its continuation calls
 * Build, which reads `active` and the section choice. The controls must exist before the captions,
 * and the window is fitted after both.
 */
#include "tournaments/participantaddframe.h"
#include "controls/fittocontents.h"

#include "app/dip.h"
#include "controls/placement.h"

#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "model/tournament.h"
#include "controls/limitedtext.h"
#include "tournaments/namevalidator.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_CLASS(ParticipantAddFrame, wxFrame);

wxBEGIN_EVENT_TABLE(ParticipantAddFrame, wxFrame)
    EVT_BUTTON(ParticipantAddFrame::ID_OK, ParticipantAddFrame::OnOk)
    EVT_BUTTON(ParticipantAddFrame::ID_CANCEL, ParticipantAddFrame::OnCancel)
wxEND_EVENT_TABLE()

ParticipantAddFrame::ParticipantAddFrame(wxWindow* parent, std::shared_ptr<Tournament> shownTournament,
                                         TournamentHost* host)
    : wxFrame(parent, ID_FRAME, "ParticipantAddFrame", wxDefaultPosition, DipSize(300, 230),
              wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX, "frame"),
      tournament(std::move(shownTournament))
{
    // The controls are made in the window's font: GTK measures a control
    // whose font changes later at its old font until it next draws, and the
    // window fitted at those sizes squeezes its buttons when shown.
    SetFont(TheFonts().GetDefaultFont(400));
    CreateControls();
    // Without a host there is no validator, and Submit then hands the names on unchecked.
    if (host)
        validator = std::make_unique<NameValidator>(this, HostNameQuery(*host), HostClock(*host));
    // An accelerator arrives as a menu event before anything else, so ID_CANCEL is also bound to
    // wxEVT_MENU in CreateControls; the button entry alone belongs to clicks.
    wxAcceleratorEntry escape(wxACCEL_NORMAL, WXK_ESCAPE, ID_CANCEL);
    SetAcceleratorTable(wxAcceleratorTable(1, &escape));
    UpdateCaptions();
    // Fitted to its contents and held there (its least size), also where
    // no tournament adapts it: given a size alone, it would show lower
    // than its controls turn out to take, the buttons squeezed.
    FitToContents(this);
    AdaptToTournament();
    // Centred on the window it was opened from, wholly on the screen.
    CentreOnOwnerBelowMenus(this);
}

ParticipantAddFrame::~ParticipantAddFrame()
{
    // The child windows go in the base destructor, after this body, so the validator is gone
    // before the text fields it watches.
    validator.reset();
    onSubmit = nullptr;
}

void ParticipantAddFrame::CreateControls()
{
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frameSizer);
    auto* panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    frameSizer->Add(panel, 1, wxEXPAND | wxALL, 5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(top);
    auto* grid = new wxFlexGridSizer(3, 0, 0);
    grid->AddGrowableCol(1);
    top->Add(grid, 0, wxEXPAND | wxALL, 5);

    // The ids do not rise with the entry index (B is 10003, C is 10002), so this table fixes which
    // id each entry gets.
    const int ids[4] = {ID_NAME_A, ID_NAME_B, ID_NAME_C, ID_NAME_D};
    for (int i = 0; i < 4; ++i) {
        entries[i].field = new wxTextCtrl(panel, ids[i], wxEmptyString, wxDefaultPosition, DipSize(100, -1));
        // The server gives a watched name its spelling, which may be
        // longer than one typed.
        NameValidator::LimitName(entries[i].field);
    }
    entries[0].label = new wxStaticText(panel, wxID_STATIC, "Open");
    entries[2].label = new wxStaticText(panel, wxID_STATIC, "Closed");
    // Entries 1 and 3 share the label of their row.
    entries[1].label = new wxStaticText(panel, wxID_STATIC, wxEmptyString);
    entries[3].label = new wxStaticText(panel, wxID_STATIC, wxEmptyString);
    // These two labels get no grid cell, so nothing would place them if they were shown.
    entries[1].label->Hide();
    entries[3].label->Hide();
    // Each pass fills one grid row of three cells: row 0 takes label 0 with fields 0 and 1, row 2
    // takes label 2 with fields 2 and 3.
    for (int rowStart : {0, 2}) {
        grid->Add(entries[rowStart].label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
        grid->Add(entries[rowStart].field, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 4);
        grid->Add(entries[rowStart + 1].field, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 4);
    }
    sectionLabel = new wxStaticText(panel, wxID_STATIC, "Section");
    sectionChoice = new wxChoice(panel, ID_SECTION);
    // These letters last only without a tournament; AdaptToTournament clears them and fills in the
    // sections that exist.
    for (const char* letter : {"A", "B", "C", "D"})
        sectionChoice->Append(letter);
    grid->Add(sectionLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(sectionChoice, 0, wxALL, 5);
    // Fills the third cell, so that the section row is complete in the three-column grid.
    grid->AddSpacer(0);

    top->AddStretchSpacer(1);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxEXPAND | wxALL, 5);
    buttons->AddStretchSpacer(1);
    okButton = new wxButton(panel, ID_OK, "&OK");
    cancelButton = new wxButton(panel, ID_CANCEL, "Cancel");
    buttons->Add(okButton, 0, wxALL, 4);
    buttons->Add(cancelButton, 0, wxALL, 5);

    // Catches the Escape accelerator, which the event table's button entries do not cover.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(false); }, ID_CANCEL);
}

void ParticipantAddFrame::OnOk(wxCommandEvent&)
{
    Submit();
}

void ParticipantAddFrame::OnCancel(wxCommandEvent&)
{
    Close(false);
}

void ParticipantAddFrame::UpdateCaptions()
{
    SetTitle(Tr("FPARTICIPANT_TITLE_ADD"));
    if (tournament) {
        const int type = tournament->participantType;
        entries[0].label->SetLabel(Tr(type == 1 ? "L_PLAYER" : (type == 4 ? "L_PAIR_OPEN" : "L_PAIR")));
        if (type == 4)
            entries[2].label->SetLabel(Tr("L_PAIR_CLOSED"));
    }
    sectionLabel->SetLabel(Tr("L_SECTION"));
    okButton->SetLabel(Tr("BUTTON_OK"));
    cancelButton->SetLabel(Tr("BUTTON_CANCEL"));
}

void ParticipantAddFrame::AdaptToTournament()
{
    if (!tournament)
        return;
    // Lifts the least size held by an earlier fit, so that the window can shrink when fewer fields
    // are shown.
    SetMinSize(wxDefaultSize);
    if (validator)
        validator->UnwatchAll();
    sectionChoice->Clear();
    // "-" takes index 0 and stands for no section, which makes the selected index equal to the
    // section number. Build relies on that.
    sectionChoice->Append("-");
    const bool sections = tournament->numberOfSections > 0;
    sectionLabel->Show(sections);
    sectionChoice->Show(sections);
    // 64 + n gives the letter: 1 becomes 'A' and 26 becomes 'Z', the last one offered.
    for (int n = 1; n <= std::min(tournament->numberOfSections, 26); ++n)
        sectionChoice->Append(wxString::Format("%c", static_cast<char>(64 + n)));
    sectionChoice->SetSelection(0);
    active.clear();
    for (Entry& entry : entries) {
        NameValidator::LimitName(entry.field).Fill(wxString());
        entry.field->Hide();
        // The labels of entries 1 and 3 have been hidden since they were made and are not shown
        // below, so they are passed over.
        if (entry.label != entries[1].label && entry.label != entries[3].label)
            entry.label->Hide();
    }
    // The participant type doubles as the number of names: 2 shows fields 0 and 1 behind label 0.
    // The clamp keeps the index inside `entries`, so a negative type shows none and a larger one
    // shows four.
    const int count = std::min(std::max(tournament->participantType, 0), 4);
    for (int i = 0; i < count; ++i) {
        entries[i].field->Show();
        if (i == 0 || i == 2)
            entries[i].label->Show();
        // The order in `active` becomes the order of the members in Build.
        active.push_back(entries[i]);
        if (validator)
            validator->Watch(entries[i].field);
    }
    FitToContents(this);
}

Participant ParticipantAddFrame::Build() const
{
    Participant p;
    for (const Entry& entry : active) {
        p.AddMember(NameValidator::Name(entry.field).Strip(wxString::both).utf8_string());
    }
    // With nothing selected the choice gives wxNOT_FOUND (-1), which is sent as section 0.
    const int section = sectionChoice->GetSelection();
    p.section = section == wxNOT_FOUND ? 0 : section;
    return p;
}

void ParticipantAddFrame::Submit()
{
    if (!onSubmit)
        return;
    // With a validator this runs when the validator calls it, so the callback is tested again and
    // the fields are read only then, with the spelling the check left in them.
    auto finish = [this] {
        if (onSubmit)
            onSubmit(Build());
        Close(false);
    };
    if (validator)
        validator->validateAndThen(finish);
    else
        finish();
}
