/*
 * Shows one tournament participant and turns the director's clicks into calls of onModify,
 * onRemove, onReplace and onMove. SetParticipant stores a copy, and UpdateFields rebuilds the
 * window from that copy and the tournament; table list changes rebuild only the table choice. The
 * order of the entries in that choice carries meaning: `tableValues` maps each index to a
 * destination, and OnTableSelected and Submit treat the first two positions specially. The copy is
 * not altered by the controls; Edited merges their values into a new Participant, which Submit
 * compares with the copy before sending.
 */
#include "tournaments/participantinfoframe.h"

#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/fittocontents.h"
#include "controls/inputframe.h"
#include "controls/wheelscroll.h"
#include "controls/placement.h"
#include "model/activityprocess.h"
#include "model/chair.h"
#include "model/table.h"
#include "model/tournament.h"
#include "protocol/servercommand.h"
#include "tournaments/namevalidator.h"
#include "tournaments/tournamenthost.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>

namespace {

// Marks the lobby both in a participant's `name` and as the destination handed to onMove.
constexpr const char* LOBBY = "#LOBBY#";

// States 2 and 4 both count as active. Submit compares through this, so a difference between 2 and
// 4 is not taken for a change.
bool IsActiveState(int state)
{
    return state == 2 || state == 4;
}

// Takes the first UTF-8 character, not the first byte. Bytes of the form 10xxxxxx continue a
// character: for "Öst" (C3 96 73 74) the byte 96 masked with C0 gives 80 and is included, 73 gives
// 40 and ends the loop, so two bytes are returned.
std::string FirstCharacter(const std::string& text)
{
    if (text.empty())
        return text;
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

}  // namespace

// The section choice and the Escape accelerator are not in this table; CreateControls binds them.
wxBEGIN_EVENT_TABLE(ParticipantInfoFrame, wxFrame)
    EVT_BUTTON(ParticipantInfoFrame::ID_REPLACE_0, ParticipantInfoFrame::OnReplacePlayerClick)
    EVT_BUTTON(ParticipantInfoFrame::ID_REPLACE_1, ParticipantInfoFrame::OnReplacePlayerClick)
    EVT_BUTTON(ParticipantInfoFrame::ID_REPLACE_2, ParticipantInfoFrame::OnReplacePlayerClick)
    EVT_BUTTON(ParticipantInfoFrame::ID_REPLACE_3, ParticipantInfoFrame::OnReplacePlayerClick)
    EVT_BUTTON(ParticipantInfoFrame::ID_CLOSE, ParticipantInfoFrame::OnCloseClick)
    EVT_CHOICE(ParticipantInfoFrame::ID_TABLE, ParticipantInfoFrame::OnTableSelected)
    EVT_RADIOBUTTON(ParticipantInfoFrame::ID_ACTIVE_YES, ParticipantInfoFrame::OnActiveChanged)
    EVT_RADIOBUTTON(ParticipantInfoFrame::ID_ACTIVE_NO, ParticipantInfoFrame::OnActiveChanged)
    EVT_BUTTON(ParticipantInfoFrame::ID_REMOVE, ParticipantInfoFrame::OnRemoveClick)
wxEND_EVENT_TABLE()

ParticipantInfoFrame::ParticipantInfoFrame(wxWindow* parent, std::shared_ptr<Tournament> shownTournament,
                                           TournamentHost* owner)
    : wxFrame(parent, ID_FRAME, "ParticipantInfo", wxDefaultPosition, DipSize(550, 300),
              wxCAPTION | wxCLOSE_BOX | wxSTAY_ON_TOP, "frame"),
      tournament(std::move(shownTournament)), host(owner)
{
    // The controls are made in the window's font: GTK measures a control
    // whose font changes later at its old font until it next draws, and a
    // layout at that size gives it less room than it takes when shown.
    SetFont(TheFonts().GetDefaultFont(400));
    CreateControls();
    GetSizer()->SetSizeHints(this);
    wxAcceleratorEntry escape(wxACCEL_NORMAL, WXK_ESCAPE, ID_CLOSE);
    SetAcceleratorTable(wxAcceleratorTable(1, &escape));
    ApplyFonts();
    // Without a tournament, a host or a matching activity, `activity` stays null, and the table
    // choice then offers no existing tables.
    if (tournament && host) {
        if (Collection<ActivityProcess>* activities = host->GetActivities())
            activity = activities->find(tournament->id);
    }
    // Subscribed only once the controls exist, because a change of the tables refills tableChoice.
    if (activity && activity->GetTables())
        tablesSubscription = activity->GetTables()->Subscribe(this);
    // The captions come first: this call empties the registered names that UpdateFields fills in,
    // and UpdateFields fits the window to the texts.
    UpdateCaptions();
    UpdateFields();
    // Holds the width only; the height is left open (-1) because the number of rows varies with
    // the participant.
    SetMinSize(DipSize(280, -1));
    // On the window it was opened from, clear of that window's menus, and
    // again at the size the participant gives it when it is first shown.
    CentreOnOwnerBelowMenus(this);
}

void ParticipantInfoFrame::CreateControls()
{
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frameSizer);
    auto* panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(top);

    currentGroup = new wxStaticBox(panel, wxID_ANY, "Current round");
    auto* current = new wxStaticBoxSizer(currentGroup, wxVERTICAL);
    top->Add(current, 0, wxEXPAND | wxALL, 5);
    auto* grid = new wxFlexGridSizer(3, 4, 6);
    grid->AddGrowableCol(1);
    current->Add(grid, 0, wxEXPAND | wxALL, 5);
    // The ids are not consecutive, so a row cannot be computed from an id; OnReplacePlayerClick
    // searches the rows for it instead.
    const int replaceIds[4] = {ID_REPLACE_0, ID_REPLACE_1, ID_REPLACE_2, ID_REPLACE_3};
    for (int i = 0; i < 4; ++i) {
        MemberRow& row = rows[i];
        row.label = new wxStaticText(currentGroup, wxID_STATIC, i == 0 ? "Pair:" : (i == 2 ? "Pair:" : ""));
        row.name = new wxStaticText(currentGroup, wxID_STATIC, wxEmptyString);
        row.replace = new wxButton(currentGroup, replaceIds[i], "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        grid->Add(row.label, 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(row.name, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        grid->Add(row.replace, 0);
        if (i == 1 || i == 3) {
            const int line = i / 2;
            registeredLabel[line] = new wxStaticText(currentGroup, wxID_STATIC, "Registered as:");
            registeredValue[line] = new wxStaticText(currentGroup, wxID_STATIC, wxEmptyString);
            grid->Add(registeredLabel[line], 0, wxALIGN_CENTER_VERTICAL);
            grid->Add(registeredValue[line], 1, wxEXPAND);
            grid->AddSpacer(0);
        }
    }
    moveLabel = new wxStaticText(currentGroup, wxID_STATIC, "Move to:");
    tableChoice = new wxChoice(currentGroup, ID_TABLE);
    grid->Add(moveLabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(tableChoice, 1, wxEXPAND);
    grid->AddSpacer(0);

    nextGroup = new wxStaticBox(panel, wxID_ANY, "From next round");
    auto* next = new wxStaticBoxSizer(nextGroup, wxVERTICAL);
    top->Add(next, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* nextGrid = new wxFlexGridSizer(2, 4, 6);
    nextGrid->AddGrowableCol(1);
    next->Add(nextGrid, 0, wxEXPAND | wxALL, 5);
    activeLabel = new wxStaticText(nextGroup, wxID_STATIC, "Active:");
    auto* radios = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP starts a new group and the next button joins it, so choosing one clears the
    // other.
    activeYes = new wxRadioButton(nextGroup, ID_ACTIVE_YES, "&Yes", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    activeNo = new wxRadioButton(nextGroup, ID_ACTIVE_NO, "&No");
    activeYes->SetValue(true);
    radios->Add(activeYes, 0, wxRIGHT, 10);
    radios->Add(activeNo, 0);
    nextGrid->Add(activeLabel, 0, wxALIGN_CENTER_VERTICAL);
    nextGrid->Add(radios, 0);
    sectionLabel = new wxStaticText(nextGroup, wxID_STATIC, "Section:");
    sectionChoice = new wxChoice(nextGroup, ID_SECTION);
    nextGrid->Add(sectionLabel, 0, wxALIGN_CENTER_VERTICAL);
    nextGrid->Add(sectionChoice, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxEXPAND | wxALL, 5);
    removeButton = new wxButton(panel, ID_REMOVE, "&Remove");
    closeButton = new wxButton(panel, ID_CLOSE, "&Close");
    buttons->Add(removeButton, 0);
    buttons->AddStretchSpacer();
    buttons->Add(closeButton, 0);

    // A new section is sent at once, a new table asked about at once: the
    // wheel passing over either changes nothing.
    ScrollParentOnWheel(*tableChoice);
    ScrollParentOnWheel(*sectionChoice);
    Bind(wxEVT_CHOICE, &ParticipantInfoFrame::OnSectionChanged, this, ID_SECTION);
    // Escape reaches the window as a menu event carrying the id of the Close button.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(false); }, ID_CLOSE);
}

void ParticipantInfoFrame::ApplyFonts()
{
    // Every control, however deep it sits (the groups' own children
    // included), then the two registered lines in their own size (text
    // lines, measured at their new font at once).
    const wxFont font = TheFonts().GetDefaultFont(400);
    // Goes down through the children by recursion but leaves out top-level ones, which are windows
    // of their own and keep their fonts.
    std::function<void(wxWindow*)> apply = [&](wxWindow* window) {
        window->SetFont(font);
        for (wxWindow* child : window->GetChildren())
            if (!child->IsTopLevel())
                apply(child);
    };
    apply(this);
    const wxFont sized = TheFonts().GetSizedFont(0, 400);
    for (int line = 0; line < 2; ++line) {
        registeredLabel[line]->SetFont(sized);
        registeredValue[line]->SetFont(sized);
    }
    Layout();
    GetSizer()->SetSizeHints(this);
}

// The result serves as the number of rows in use, so it is clamped to the four that `rows` holds.
// Without a tournament it is 0 and no row shows.
int ParticipantInfoFrame::Type() const
{
    return tournament ? std::clamp(tournament->participantType, 0, 4) : 0;
}

// An unknown version counts as 0, which is below MOVE_VERSION, so without a host or a command the
// window takes the form for old servers.
int ParticipantInfoFrame::ServerVersion() const
{
    ServerCommand* command = host ? host->GetServerCommand() : nullptr;
    return command ? command->GetServerVersion() : 0;
}

void ParticipantInfoFrame::UpdateCaptions()
{
    SetTitle(Tr("FPARTICIPANT_TITLE_EDIT"));
    const int type = Type();
    rows[0].label->SetLabel(Tr(type == 1 ? "L_PLAYER" : (type == 4 ? "L_PAIR_OPEN" : "L_PAIR")));
    if (type == 4)
        rows[2].label->SetLabel(Tr("L_PAIR_CLOSED"));
    moveLabel->SetLabel(Tr("L_MOVE_TO"));
    activeLabel->SetLabel(Tr("L_ACTIVE"));
    sectionLabel->SetLabel(Tr("L_SECTION"));
    closeButton->SetLabel(Tr("BUTTON_CLOSE"));
    removeButton->SetLabel(Tr("BUTTON_REMOVE"));
    currentGroup->SetLabel(Tr("FPARTICIPANT_IMMEDIATELY"));
    nextGroup->SetLabel(Tr("FPARTICIPANT_NEXT_ROUND"));
    for (int line = 0; line < 2; ++line) {
        registeredLabel[line]->SetLabel(Tr("L_REGISTERED_AS"));
        registeredValue[line]->SetLabel(wxEmptyString);
    }
    activeYes->SetLabel(Tr("BUTTON_YES"));
    activeNo->SetLabel(Tr("BUTTON_NO"));
}

// Keeps a copy of its own, so later changes to the caller's record show only after another call.
void ParticipantInfoFrame::SetParticipant(const Participant& shown)
{
    participant = std::make_unique<Participant>(shown);
    UpdateFields();
}

// Refills the controls from the stored data. Setting a wxChoice or a radio button from code sends
// no event, so this does not run into Submit or OnTableSelected.
void ParticipantInfoFrame::UpdateFields()
{
    if (!tournament) {
        wxLogDebug("%s - No tournament defined.", "ParticipantInfoFrame::UpdateFields");
        return;
    }
    sectionChoice->Clear();
    // Without sections the choice stays empty and disabled, and Edited reads the missing selection
    // as section 0.
    sectionChoice->Enable(false);
    if (tournament->numberOfSections > 0) {
        sectionChoice->Enable(true);
        // "-" at index 0 stands for no section, so that the index of an entry is its section
        // number.
        sectionChoice->Append("-");
        for (int i = 1; i <= std::min(tournament->numberOfSections, 26); ++i)
            sectionChoice->Append(W(Language::GetSectionLetter(i)));
    }
    const int type = Type();
    for (int i = 0; i < 4; ++i) {
        rows[i].label->Show(false);
        rows[i].name->Show(false);
        rows[i].replace->Show(false);
        rows[i].name->SetLabel(wxEmptyString);
    }
    rowsInUse = type;
    for (int i = 0; i < rowsInUse; ++i) {
        // Names 0 and 1 share the label of row 0, names 2 and 3 that of row 2.
        rows[i].label->Show(i == 0 || i == 2);
        rows[i].name->Show();
    }
    // Before SetParticipant there is only the empty frame of rows to show; the rest below reads
    // the participant.
    if (!participant) {
        FitToContents(this);
        return;
    }
    const Participant& p = *participant;
    // For a state of 1 or less these controls are locked, and Edited likewise leaves such a state
    // as it is.
    const bool editable = p.state > 1;
    activeYes->Enable(editable);
    activeNo->Enable(editable);
    tableChoice->Enable(editable);
    if (IsActiveState(p.state))
        activeYes->SetValue(true);
    else
        activeNo->SetValue(true);
    // With three sections the list has four entries, so 0 to 3 can be selected; any other section
    // leaves the choice without a selection.
    if (p.section >= 0 && p.section < static_cast<int>(sectionChoice->GetCount()))
        sectionChoice->SetSelection(p.section);

    for (int i = 0; i < rowsInUse; ++i)
        rows[i].name->SetLabel(i < static_cast<int>(p.members.size()) ? W(p.members[i].name) : wxString());

    // The registered names, shown only where a member was replaced.
    std::string lines[2];
    bool unchanged = true;
    // Either list may be shorter than the rows in use, so a missing position reads as an empty
    // name instead of reaching past the end.
    auto memberName = [&](int i) { return i < static_cast<int>(p.members.size()) ? p.members[i].name : std::string(); };
    auto registered = [&](int i) {
        return i < static_cast<int>(p.registeredPlayerNames.size()) ? p.registeredPlayerNames[i] : std::string();
    };
    for (int i = 0; i < std::min(rowsInUse, 4); ++i) {
        std::string& line = lines[i / 2];
        if (i % 2 == 1)
            line += " - ";
        line += registered(i);
        unchanged = unchanged && registered(i) == memberName(i);
        // The test waits for the second name of a line, except for a single player, whose line is
        // complete after the first.
        if ((i % 2 == 1 || rowsInUse == 1) && unchanged)
            line.clear();
    }
    for (int line = 0; line < 2; ++line) {
        registeredValue[line]->SetLabel(W(lines[line]));
        registeredLabel[line]->Show(!lines[line].empty());
        registeredValue[line]->Show(!lines[line].empty());
    }

    moveLabel->Show();
    tableChoice->Show();
    UpdateTableChoice();
    for (int i = 0; i < rowsInUse; ++i)
        rows[i].replace->Show();
    removeButton->Hide();
    nextGroup->Show();
    activeLabel->Show();
    activeYes->Show();
    activeNo->Show();
    sectionLabel->Show();
    sectionChoice->Show();
    // Older servers get only the Remove button: moving, the active state and the section are all
    // hidden. The block above has just shown them, so this also works when the window is filled
    // again.
    if (ServerVersion() < MOVE_VERSION) {
        removeButton->Show();
        moveLabel->Hide();
        tableChoice->Hide();
        nextGroup->Hide();
        activeLabel->Hide();
        activeYes->Hide();
        activeNo->Hide();
        sectionLabel->Hide();
        sectionChoice->Hide();
    }
    // Sized to the rows shown and laid out at that size at once: left where
    // a taller layout put them, the controls would hold the window as tall
    // as that when it shows.
    FitToContents(this);
}

// The collection handed in is not needed, since the choice is rebuilt from `activity`. The
// selection goes back to the first entry.
void ParticipantInfoFrame::OnCollectionChanged(Collection<Table>*)
{
    UpdateTableChoice();
}

// Rebuilds the choice together with `tableValues`, which must stay in step with it. Entry 0 is
// where the participant is now, entry 1 a separator, and the places to move to start at entry 2.
void ParticipantInfoFrame::UpdateTableChoice()
{
    tableChoice->Clear();
    tableValues.clear();
    if (!tournament)
        return;
    // The value is stored before the text is appended, while GetCount() is still the index the new
    // entry will get. This holds because the choice is not sorted.
    auto append = [&](const std::string& text, const std::string& value) {
        tableValues[static_cast<int>(tableChoice->GetCount())] = value;
        tableChoice->Append(W(text));
    };
    const std::string label = participant ? participant->name : std::string();
    // Somebody at a table sees that table, the separator and then the lobby; somebody in the
    // lobby, or without a table name, sees the lobby first.
    if (participant && !label.empty() && label != LOBBY) {
        // Shortens the chairs to their first characters: a pair on chairs named North and South is
        // shown as "N/S", a single player as "N".
        std::string seat = FirstCharacter(TheLanguage().GetChairName(participant->chair));
        if (participant->members.size() > 1)
            seat += "/" + FirstCharacter(TheLanguage().GetChairName(participant->chair.Partner()));
        append(TheLanguage().Get("STR_TABLE") + " " + TranslateTableLabel(label) + " " + seat, label);
        append("------", "");
        append(TranslateTableLabel(LOBBY), LOBBY);
    } else {
        append(TranslateTableLabel(LOBBY), LOBBY);
        append("------", "");
    }
    Collection<Table>* tables = activity ? activity->GetTables() : nullptr;
    if (tables && tables->size() > 1) {
        // Only tables that can take the participant are listed: the one already named in entry 0
        // is passed over, as is table number 1.
        for (const auto& entry : tables->records()) {
            const Table* table = entry.second.get();
            // A table's name as the lists give it is its host field.
            if (!table || table->number == 1 || table->host == label)
                continue;
            // For participants of four, only tables with `open` set are offered.
            if (tournament->participantType >= 4 && !table->open)
                continue;
            // Four players fill a table, so nobody can be moved there.
            if (table->players >= 4)
                continue;
            append(TheLanguage().Get("STR_TABLE") + " " + table->GetLabel(), table->host);
        }
    }
    // The destination of a new table is its section letter: i = 0 gives "A", i = 25 gives "Z".
    if (tournament->numberOfSections > 0) {
        for (int i = 0; i < std::min(tournament->numberOfSections, 26); ++i) {
            const std::string letter(1, static_cast<char>('A' + i));
            append(TheLanguage().Get("FPARTICIPANT_NEW_TABLE_SECTION", letter), letter);
        }
    } else {
        // The value is empty like that of the separator, so OnTableSelected has to tell the two
        // apart by index and not by value.
        append(TheLanguage().Get("FPARTICIPANT_NEW_TABLE"), "");
    }
    tableChoice->SetSelection(0);
}

// Uses find, since operator[] would add an entry for an unknown index and cannot be used in a
// const method.
std::string ParticipantInfoFrame::TableValue(int entry) const
{
    const auto it = tableValues.find(entry);
    return it == tableValues.end() ? std::string() : it->second;
}

// Selecting from code sends no choice event, so this does not start a move.
void ParticipantInfoFrame::SelectFirstTable()
{
    if (tableChoice->GetCount() > 0)
        tableChoice->SetSelection(0);
}

void ParticipantInfoFrame::OnTableSelected(wxCommandEvent&)
{
    if (!onMove || !participant)
        return;
    const int entry = tableChoice->GetSelection();
    // The separator is no destination, so the choice jumps back to the current place.
    if (entry == 1) {
        tableChoice->SetSelection(0);
        return;
    }
    // Entry 0 is where the participant already is, and -1 means that nothing is selected; neither
    // is a move.
    if (entry <= 0 || tableValues.find(entry) == tableValues.end())
        return;
    const std::string value = tableValues[entry];
    wxLogDebug("%s Moving to table: %s", "ParticipantInfoFrame::OnTableSelected", W(value));
    // Hands over the destination and the text shown for it. The selection stays on that entry
    // until SelectFirstTable or a refill puts it back.
    onMove(value, tableChoice->GetString(entry).utf8_string());
}

// Needs a participant; both callers test for one first. A state above 1 becomes 2 or 3 after the
// radio buttons, so a 4 with Yes chosen comes out as 2.
Participant ParticipantInfoFrame::Edited() const
{
    Participant edited = *participant;
    if (edited.state > 1)
        edited.state = activeYes->GetValue() ? 2 : 3;
    const int section = sectionChoice->GetSelection();
    edited.section = section == wxNOT_FOUND ? 0 : section;
    return edited;
}

void ParticipantInfoFrame::Submit()
{
    if (!participant || !onModify)
        return;
    const Participant edited = Edited();
    // Compares whether the states are active, not their numbers: a participant in state 4 with Yes
    // chosen is edited to 2, which alone is nothing to send.
    if (IsActiveState(edited.state) == IsActiveState(participant->state) && edited.section == participant->section)
        return;
    if (tableChoice->GetSelection() != 1)
        onModify(edited);
}

void ParticipantInfoFrame::OnActiveChanged(wxCommandEvent&)
{
    Submit();
}

void ParticipantInfoFrame::OnSectionChanged(wxCommandEvent&)
{
    Submit();
}

void ParticipantInfoFrame::OnReplacePlayerClick(wxCommandEvent& event)
{
    if (!onReplace)
        return;
    // The four buttons share this handler, and the id of the event tells which row was clicked.
    int index = -1;
    for (int i = 0; i < rowsInUse; ++i)
        if (rows[i].replace->GetId() == event.GetId())
            index = i;
    if (index < 0)
        return;
    const std::string oldName = rows[index].name->GetLabel().utf8_string();
    // The frame is made at the first click and used again afterwards. If it was destroyed in
    // between, the weak reference is null and a new one is made.
    if (!replaceFrame) {
        replaceFrame = new InputFrame(this, wxEmptyString, wxEmptyString);
        replaceFrame->SetWindowStyleFlag(wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX | wxRESIZE_BORDER);
        replaceFrame->Setup(Tr("FTOURNAMENTDIRECTOR_REPLACEPLAYER"), Tr("FDIALOGINPUT_NEW_PLAYER_PROMPT"),
                            wxEmptyString, NameValidator::NAME_LENGTH);
    }
    // Set anew on each click because it carries the name of the clicked row. The name is captured
    // by value, so a refill of the rows while the input is open does not change who gets replaced.
    replaceFrame->callback = [this, oldName](const wxString& entered) {
        if (onReplace)
            onReplace(oldName, entered.utf8_string());
    };
    replaceFrame->SetDescription(TheLanguage().Tr("FREPLACE_PLAYER_DESCRIPTION", oldName));
    // Each time on this window as it stands now.
    if (!replaceFrame->IsShown())
        CentreOnOwnerBelowMenus(replaceFrame);
    replaceFrame->Show();
}

void ParticipantInfoFrame::OnCloseClick(wxCommandEvent&)
{
    Close(false);
}

void ParticipantInfoFrame::OnRemoveClick(wxCommandEvent&)
{
    // The participant is handed over with the current settings of the controls, and the window
    // closes whether or not a callback was there.
    if (onRemove && participant)
        onRemove(Edited());
    Close(false);
}
