/*
 * Edits one convention card on one of two pages: a scrolling page of fields and opening rows, or a
 * single free text for the legacy form. SetConventionCard spreads a card over the controls, and
 * GetConventionCard builds a card back from them, so between the two the controls hold the edited
 * state. Text and choice events meet in SetModified, which tells the host once, until the next
 * load resets it. The rows live in rowsSizer, whose order is their order on screen; after a row is
 * added, removed or given another opening, UpdateOpeningChoices has to run to sort the rows and
 * refill their lists.
 */
#include "conventioncards/conventioncardeditpanel.h"

#include "app/colours.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "conventioncards/cardtexts.h"
#include "controls/richtextctrl.h"
#include "controls/scrollbars.h"
#include "app/showntext.h"
#include "controls/textctrl.h"
#include "conventioncards/openingrules.h"
#include "model/conventioncarddefaults.h"
#include "model/tournamenttext.h"

#include <wx/choice.h>
#include <wx/log.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wupdlock.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(OpeningRowPanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(ConventionCardEditPanel, wxPanel);

// The row holds a single choice control, so any id will do; its event reaches the row by
// propagating to the parent window.
wxBEGIN_EVENT_TABLE(OpeningRowPanel, wxPanel)
    EVT_CHOICE(wxID_ANY, OpeningRowPanel::OnChoice)
wxEND_EVENT_TABLE()

namespace {

// The text of an opening in a list: "NT" in the interface language.
wxString ItemText(const OpeningChoice& choice)
{
    const std::string label = choice.FormatLabel();
    return wxString::FromUTF8(TheLanguage().LocalizeNoTrump(label));
}

// Only the end is trimmed: leading blanks are the user's own layout and stay. Trim changes the
// string in place, hence the copy.
std::string TrimEnd(const wxString& text)
{
    wxString out = text;
    out.Trim(true);
    return out.utf8_string();
}

// The index ties these keys to the captions and ids in CreateControls and to the field lists in
// LoadContent and BuildJson. A change of order has to be made in all of them, or texts land in the
// wrong section.
const char* const kSectionKeys[ConventionCardEditPanel::SECTION_COUNT] = {
    "STR_OVERCALLS", "STR_AFTERINTERFERENCE", "STR_SLEMCONVENTIONS",
    "STR_OTHERCONVENTIONS", "STR_LEADS", "STR_SIGNALS",
};

}  // namespace

// ---- one opening row -------------------------------------------------------------------

void OpeningRowPanel::CreateControls()
{
    // To be called after Create, since the child controls need an existing window as their parent.
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(sizer);
    auto* listBox = new wxBoxSizer(wxVERTICAL);
    sizer->Add(listBox, 0);
    openingList = new wxChoice(this, wxID_ANY, wxDefaultPosition, DipSize(100, -1), 0, nullptr, 0,
                               wxDefaultValidator, "choice");
    listBox->Add(openingList, 0, wxALIGN_CENTER_HORIZONTAL);
    openingText = new TextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, DipSize(200, 22), wxTE_MULTILINE);
    sizer->Add(openingText, 0, wxEXPAND | wxLEFT, 5);
    answersText = new TextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, DipSize(-1, 22), wxTE_MULTILINE);
    sizer->Add(answersText, 1, wxEXPAND | wxLEFT, 5);
    // The fixed minimum keeps the list column equally wide in each row, whatever texts the list
    // holds.
    openingList->SetMinSize(wxSize(FromDIP(100), -1));
    openingList->SetSize(wxSize(FromDIP(100), -1));
    openingText->Bind(wxEVT_TEXT, &OpeningRowPanel::OnTextChanged, this);
    answersText->Bind(wxEVT_TEXT, &OpeningRowPanel::OnTextChanged, this);
    // shownLines starts at 0 and the line count is at least 1, so this first call sets the height
    // even for empty texts.
    AdjustHeight();
}

std::vector<std::string> OpeningRowPanel::GetItemTexts() const
{
    std::vector<std::string> texts;
    for (unsigned i = 0; i < openingList->GetCount(); ++i)
        texts.push_back(openingList->GetString(i).utf8_string());
    return texts;
}

OpeningChoice OpeningRowPanel::GetSelection() const
{
    // No selection, the delete entry and a row without controls yet all give a default
    // OpeningChoice, so callers need no separate test for them.
    const int item = openingList ? openingList->GetSelection() : wxNOT_FOUND;
    if (item == wxNOT_FOUND)
        return OpeningChoice();
    const auto* data = static_cast<const OpeningRowSelect*>(openingList->GetClientObject(item));
    return data ? data->choice : OpeningChoice();
}

void OpeningRowPanel::SelectOpening(OpeningChoice choice)
{
    // Finds the item by its displayed text, ignoring case. A choice that is not an opening leaves
    // the item at wxNOT_FOUND, which clears the selection.
    const wxString text = ItemText(choice);
    int item = IsOpening(choice) ? openingList->FindString(text, false) : wxNOT_FOUND;
    if (item == wxNOT_FOUND && IsOpening(choice)) {
        // The list may lack the opening: a row fresh from AddRow has an empty list, and a refill
        // may offer a range without it. Adding it here keeps the row from losing its opening.
        Append(choice);
        item = openingList->FindString(text, false);
        if (item == wxNOT_FOUND)
            wxLogDebug("OpeningRowPanel::SelectOpening can't select: %s", choice.FormatLabel());
    }
    openingList->SetSelection(item);
}

void OpeningRowPanel::StartList()
{
    // Clear also deletes the item data, because the control owns the client objects given to
    // Append. A pointer to an OpeningRowSelect is therefore dead after a refill.
    openingList->Clear();
    openingList->Append(CardText("FCC_DEL_OPENING"), new OpeningRowSelect(OpeningRowSelect::DELETE_ROW, OpeningChoice()));
}

void OpeningRowPanel::Append(const OpeningChoice& choice)
{
    openingList->Append(ItemText(choice), new OpeningRowSelect(OpeningRowSelect::OPENING, choice));
}

void OpeningRowPanel::AddChoices(Bid lower, Bid upper)
{
    for (const OpeningChoice& choice : OpeningsBetween(lower, upper))
        Append(choice);
}

void OpeningRowPanel::FillChoices(const Bid& lower, const Bid& upper)
{
    // Read before StartList empties the list and the selection with it; SelectOpening then
    // restores it in the new list.
    const OpeningChoice selected = GetSelection();
    StartList();
    AddChoices(lower, upper);
    SelectOpening(selected);
}

void OpeningRowPanel::FillFreeChoices(std::vector<OpeningChoice> free, const Bid& limit)
{
    const OpeningChoice selected = GetSelection();
    StartList();
    // Both ends are tested because a choice can cover more than one bid: one that starts within
    // the limit but reaches past it is not offered.
    for (const OpeningChoice& choice : free)
        if (LowestBid(choice) <= limit && HighestBid(choice) <= limit)
            Append(choice);
    SelectOpening(selected);
}

CCOpeningRow OpeningRowPanel::GetRow() const
{
    CCOpeningRow row;
    row.bid = GetSelection().FormatLabel();
    row.text = TrimEnd(openingText->GetValue());
    row.answer = TrimEnd(answersText->GetValue());
    return row;
}

void OpeningRowPanel::AdjustHeight()
{
    // The taller of the two texts decides, within 1 to 4 lines: 2 and 7 lines give 4, and the rest
    // is reached by scrolling in the text.
    const int lines = std::clamp(std::max(openingText->GetNumberOfLines(), answersText->GetNumberOfLines()), 1, 4);
    // Runs at each text change, so the layout is redone only when the number of lines differs.
    if (lines == shownLines)
        return;
    shownLines = lines;
    const wxFont font = openingText->GetDefaultStyle().GetFont();
    // For 3 lines and a font 16 pixels high, a line takes 20.8, the total of 62.4 is cut to 62,
    // and the margin makes it 70 before FromDIP. Without a usable font the height of the list
    // stands in for it.
    const double lineHeight = font.IsOk() ? font.GetPixelSize().y * 1.3 : openingList->GetSize().y * 0.7;
    SetMinSize(wxSize(-1, FromDIP(static_cast<int>(lines * lineHeight) + 8)));
    Layout();
    // The row's new minimum height takes effect only when its parent distributes the space again.
    if (GetParent())
        GetParent()->Layout();
}

void OpeningRowPanel::OnTextChanged(wxCommandEvent&)
{
    // The first row has no editor until the panel's CreateControls sets it.
    if (editor)
        editor->SetModified();
    AdjustHeight();
}

void OpeningRowPanel::OnChoice(wxCommandEvent& event)
{
    const auto* data = static_cast<const OpeningRowSelect*>(event.GetClientObject());
    if (!data || !editor)
        return;
    if (data->kind == OpeningRowSelect::OPENING) {
        // Focus once the list has finished its own event.
        wxTextCtrl* text = openingText;
        CallAfter([text] { text->SetFocus(); });
    }
    // Whether this is the last row is settled before a row is added or the rows are sorted, since
    // both change the order.
    const std::vector<OpeningRowPanel*> rows = editor->GetRows();
    const bool last = !rows.empty() && rows.back() == this;
    if (data->kind == OpeningRowSelect::DELETE_ROW && !last) {
        // This row goes; nothing of it may run after the call below.
        ConventionCardEditPanel* owner = editor;
        // The row leaves the sizer first, so the update after it plans without this row and its
        // opening becomes free for the others.
        owner->RemoveRow(this);
        owner->UpdateOpeningChoices();
        owner->SetModified();
        return;
    }
    // The choice has used up the empty row at the end, so a new one is added before the update,
    // which sorts it in and fills its list. The delete entry in the last row removes nothing; the
    // update just refills the row.
    if (data->kind == OpeningRowSelect::OPENING && last)
        editor->AddRow();
    editor->UpdateOpeningChoices();
    editor->SetModified();
}

// ---- the editor ----------------------------------------------------------------------

bool ConventionCardEditPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style)
{
    // Without a window there is no parent for the controls, so nothing more is built.
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    Centre(wxBOTH);
    SetFont(TheFonts().GetDefaultFont(400));
    nameError->SetForegroundColour(GetTextColour(24));
    return true;
}

void ConventionCardEditPanel::CreateControls()
{
    // Both pages are created once and share the top sizer; SetLegacyMode shows one and hides the
    // other. The captions given here are placeholders until UpdateTexts runs at the end.
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    cardPage = new wxScrolledWindow(this, ID_CARD_PAGE, wxDefaultPosition, wxDefaultSize,
                                    wxVSCROLL | wxBORDER_NONE, "panel");
    top->Add(cardPage, 1, wxEXPAND | wxALL, 5);
    // Scrolling works in steps of this size, here one pixel; a rate of 0 would switch it off.
    cardPage->SetScrollRate(1, 1);
    // The sections at the foot of the card lie below the edge of a small
    // window: the scroll bar shows it.
    KeepScrollBarsInSight(*cardPage);
    auto* page = new wxBoxSizer(wxVERTICAL);
    cardPage->SetSizer(page);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    page->Add(nameRow, 0, wxEXPAND);
    nameCaption = new wxStaticText(cardPage, wxID_STATIC, "Name");
    nameRow->Add(nameCaption, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    nameError = new wxStaticText(cardPage, wxID_STATIC, wxEmptyString);
    nameRow->Add(nameError, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    nameText = new TextCtrl(cardPage, ID_NAME, wxEmptyString);
    page->Add(nameText, 0, wxEXPAND | wxBOTTOM, 5);
    descriptionCaption = new wxStaticText(cardPage, wxID_STATIC, "Description");
    page->Add(descriptionCaption, 0, wxALL, 5);
    descriptionText = new TextCtrl(cardPage, ID_DESCRIPTION, wxEmptyString);
    page->Add(descriptionText, 0, wxEXPAND | wxBOTTOM, 5);
    openingsCaption = new wxStaticText(cardPage, wxID_STATIC, "Openings");
    page->Add(openingsCaption, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    rowsSizer = new wxBoxSizer(wxVERTICAL);
    page->Add(rowsSizer, 0, wxEXPAND);
    // The pointer serves only during this set-up. LoadContent destroys this row along with the
    // others, so later code reaches rows through GetRows.
    firstRow = new OpeningRowPanel();
    firstRow->Create(cardPage, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL, "panel");
    firstRow->CreateControls();
    rowsSizer->Add(firstRow, 0, wxEXPAND);

    // Two columns with gaps of 2, so the six sections fill three lines from left to right:
    // sections 0 and 1 share the first.
    auto* grid = new wxGridSizer(2, 2, 2);
    page->Add(grid, 0, wxEXPAND | wxTOP, 5);
    const char* const captions[SECTION_COUNT] = {"Overcalls", "After Interference", "Slem Conventions",
                                                 "Other Conventions", "Leads", "Signals"};
    // The first two sections share an id, so a section is told apart by its index or pointer, not
    // by its id.
    const int ids[SECTION_COUNT] = {10010, 10010, 10008, 10009, 10002, 10004};
    for (int i = 0; i < SECTION_COUNT; ++i) {
        auto* box = new wxBoxSizer(wxVERTICAL);
        grid->Add(box, 0, wxEXPAND);
        sectionCaptions[i] = new wxStaticText(cardPage, wxID_STATIC, captions[i]);
        box->Add(sectionCaptions[i], 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
        // The signals text alone takes no suit symbols.
        if (i == SECTION_COUNT - 1)
            sectionTexts[i] = new wxTextCtrl(cardPage, ids[i], wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                             wxTE_MULTILINE);
        else
            sectionTexts[i] = new TextCtrl(cardPage, ids[i], wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                           wxTE_MULTILINE);
        box->Add(sectionTexts[i], 1, wxEXPAND);
    }
    cardPage->SetMinSize(DipSize(100, 100));

    legacyPage = new wxPanel(this, ID_LEGACY_PAGE, wxDefaultPosition, wxDefaultSize,
                             wxBORDER_SUNKEN | wxTAB_TRAVERSAL, "panel");
    top->Add(legacyPage, 1, wxEXPAND | wxALL, 5);
    auto* legacySizer = new wxBoxSizer(wxVERTICAL);
    legacyPage->SetSizer(legacySizer);
    legacyText = new RichTextCtrl(legacyPage, ID_LEGACY_TEXT, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxRE_MULTILINE | wxRE_CENTRE_CARET | wxWANTS_CHARS);
    legacySizer->Add(legacyText, 1, wxEXPAND);
    remainingLabel = new wxStaticText(legacyPage, wxID_STATIC, "Static text");
    legacySizer->Add(remainingLabel, 0, wxALL, 5);

    firstRow->SetEditor(this);
    // Fills the list of the first row, so that the panel offers openings even before a card is
    // loaded.
    UpdateOpeningChoices();

    for (wxTextCtrl* text : sectionTexts) {
        text->SetMinSize(wxSize(-1, FromDIP(60)));
        text->Bind(wxEVT_TEXT, &ConventionCardEditPanel::OnTextChanged, this);
    }
    nameText->SetMaxLength(NAME_LIMIT);
    descriptionText->SetMaxLength(DESCRIPTION_LIMIT);
    nameText->Bind(wxEVT_TEXT, &ConventionCardEditPanel::OnTextChanged, this);
    descriptionText->Bind(wxEVT_TEXT, &ConventionCardEditPanel::OnTextChanged, this);
    legacyText->Bind(wxEVT_TEXT, &ConventionCardEditPanel::OnTextChanged, this);
    legacyText->Bind(wxEVT_CHAR, &ConventionCardEditPanel::OnLegacyChar, this);

    // Both pages are still visible after creation; this hides the legacy one.
    SetLegacyMode(false);
    UpdateTexts();
}

void ConventionCardEditPanel::UpdateTexts()
{
    nameCaption->SetLabel(CardText("STR_NAME"));
    descriptionCaption->SetLabel(CardText("STR_DESCRIPTION"));
    openingsCaption->SetLabel(CardText("STR_OPENING"));
    for (int i = 0; i < SECTION_COUNT; ++i)
        sectionCaptions[i]->SetLabel(CardText(kSectionKeys[i]));
    // The counter's label is a translated text too, and this replaces its placeholder.
    UpdateRemaining();
}

wxTextCtrl* ConventionCardEditPanel::GetNameText() const
{
    // Defined here because the conversion to wxTextCtrl needs the full TextCtrl class, which the
    // header only declares.
    return nameText;
}

std::vector<OpeningRowPanel*> ConventionCardEditPanel::GetRows() const
{
    // The sizer is the only record of the rows, so a row detached from it is gone from here at
    // once, even while its window still exists.
    std::vector<OpeningRowPanel*> rows;
    for (wxSizerItem* item : rowsSizer->GetChildren())
        if (auto* row = dynamic_cast<OpeningRowPanel*>(item->GetWindow()))
            rows.push_back(row);
    return rows;
}

void ConventionCardEditPanel::OnTextChanged(wxCommandEvent& event)
{
    // Modified goes first: the host's OnModified enables OK without regard to the name, and
    // OnNameChanged then disables it again if the name is unusable. The other order would leave OK
    // enabled for an empty name.
    SetModified();
    if (event.GetEventObject() == nameText) {
        if (host)
            host->OnNameChanged(Name());
    } else if (event.GetEventObject() == legacyText) {
        UpdateRemaining();
    }
}

void ConventionCardEditPanel::SetModified()
{
    // The host hears of the first change only. Further typing elsewhere therefore does not enable
    // OK again while a bad name keeps it disabled.
    if (modified)
        return;
    modified = true;
    if (host)
        host->OnModified();
}

void ConventionCardEditPanel::SetConventionCard(const ConventionCard& value)
{
    // Set before any control is filled, since Name, called from the text events of the load, reads
    // the card.
    card = value;
    LoadContent(card.content);
    // A card's name is a title: the text shows as much of it as the lists
    // do. A name from the server may be longer than one typed here; the text
    // takes it whole (a value over the limit would leave it empty) and the
    // card keeps its whole name until the user edits it.
    loadedName = ShownTitle(wxString::FromUTF8(card.name));
    // A limit of 0 means none, so a long name is not refused by the SetValue below.
    nameText->SetMaxLength(0);
    nameText->SetValue(loadedName);
    // A shown name of 60 characters raises the limit to 60, while one of 20 leaves it at 45.
    nameText->SetMaxLength(std::max<unsigned long>(NAME_LIMIT, loadedName.length()));
    // Each SetValue above sent a text event and so marked the card modified. The reset has to come
    // after the last of them.
    if (modified) {
        modified = false;
        if (host)
            host->OnUnmodified();
    }
    // Passes the whole stored name, not its shown form, so the host checks what would be saved. It
    // follows the reset so that the host judges the name with its modified state already cleared.
    if (host)
        host->OnNameChanged(wxString::FromUTF8(card.name));
}

void ConventionCardEditPanel::LoadContent(const std::string& content)
{
    // Detached before being destroyed, so that the sizer holds no pointer to a dead window and
    // GetRows stops returning the row.
    for (OpeningRowPanel* row : GetRows()) {
        rowsSizer->Detach(row);
        row->Destroy();
    }
    // Cleared first, so that nothing of the previous card's fields stays behind.
    descriptionText->SetValue(wxEmptyString);
    for (wxTextCtrl* text : sectionTexts)
        text->SetValue(wxEmptyString);
    if (!content.empty()) {
        CCDocument document(content);
        if (document.IsValid()) {
            if (document.IsOldFormat()) {
                SetLegacyMode(true);
                legacyText->SetValue(wxString::FromUTF8(document.GetLegacyText()));
            } else {
                SetLegacyMode(false);
                const CCRoot& root = *document.GetRoot();
                descriptionText->SetValue(wxString::FromUTF8(root.description));
                // SelectOpening adds each opening to the new row's empty list. The full lists have
                // to wait for the single update after the loop, because the plan for a row depends
                // on the selections of all the rows.
                for (const CCOpeningRow& opening : root.openings) {
                    OpeningRowPanel* row = AddRow();
                    row->SelectOpening(FindOpeningChoice(opening.bid));
                    row->GetOpeningText()->SetValue(wxString::FromUTF8(opening.text));
                    row->GetAnswersText()->SetValue(wxString::FromUTF8(opening.answer));
                }
                // The empty row at the end, in which the user enters the next opening.
                AddRow();
                UpdateOpeningChoices();
                const std::string* texts[SECTION_COUNT] = {&root.overcalls, &root.afterInterference,
                                                           &root.slamConventions, &root.otherConventions,
                                                           &root.leads, &root.signals};
                for (int i = 0; i < SECTION_COUNT; ++i)
                    sectionTexts[i]->SetValue(wxString::FromUTF8(*texts[i]));
            }
        }
    }
    FollowContent();
}

void ConventionCardEditPanel::FollowContent()
{
    // FitInside recomputes the scrollable area from the page's sizer, so that added or removed
    // rows change the scroll range.
    Layout();
    cardPage->FitInside();
    if (GetParent())
        GetParent()->Layout();
}

void ConventionCardEditPanel::SetLegacyMode(bool on)
{
    // BuildJson goes by the flag and GetRemainingBytes by the visible page, so the two are
    // switched only together, here.
    legacy = on;
    legacyPage->Show(on);
    cardPage->Show(!on);
    Layout();
}

OpeningRowPanel* ConventionCardEditPanel::AddRow()
{
    // The new row stands last, with an empty list that not even has the delete entry; the caller
    // runs UpdateOpeningChoices when its rows are complete.
    auto* row = new OpeningRowPanel();
    row->SetEditor(this);
    row->Create(cardPage, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL, "panel");
    row->CreateControls();
    rowsSizer->Add(row, 0, wxEXPAND);
    Layout();
    return row;
}

void ConventionCardEditPanel::RemoveRow(OpeningRowPanel* row)
{
    // Detaching takes the row out of GetRows at once, but the sizer no longer controls its window,
    // so it is hidden as well.
    rowsSizer->Detach(row);
    row->Hide();
    // Destroyed once the event that asked for it is over.
    CallAfter([row] { row->Destroy(); });
    // Holds back repainting during the layout and releases it on return.
    wxWindowUpdateLocker freeze(this);
    Layout();
}

void ConventionCardEditPanel::UpdateOpeningChoices()
{
    // Sorts the rows, puts them back into the sizer in that order and refills each list from a
    // plan made over all selections. Calling it again without a change leaves the order as it is.
    std::vector<OpeningRowPanel*> rows = GetRows();
    // Rows that compare equal keep their order, so rows with the same opening do not swap places
    // at each update.
    std::stable_sort(rows.begin(), rows.end(), [](const OpeningRowPanel* a, const OpeningRowPanel* b) {
        return OpeningGoesBefore(a->GetSelection(), b->GetSelection());
    });
    // False keeps the row windows alive; only their places in the sizer go.
    rowsSizer->Clear(false);
    std::vector<OpeningChoice> selections;
    for (OpeningRowPanel* row : rows) {
        rowsSizer->Add(row, 0, wxEXPAND);
        selections.push_back(row->GetSelection());
    }
    // The selections were gathered in sorted order, so entry i of the plan belongs to row i. They
    // are also copies, which the refilling of the lists does not touch.
    const std::vector<RowOffer> plan = PlanOpeningRows(selections);
    const std::vector<OpeningChoice> free = FreeOpenings(selections);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (plan[i].hasOpening)
            rows[i]->FillChoices(plan[i].lower, plan[i].upper);
        else
            rows[i]->FillFreeChoices(free, plan[i].limit);
    }
    rowsSizer->Layout();
    FollowContent();
}

ConventionCard ConventionCardEditPanel::GetConventionCard() const
{
    // Starts from the loaded card, so its id and the other fields without a control pass through
    // unchanged; only content and name are replaced.
    ConventionCard out = card;
    out.content = BuildJson();
    wxString name = Name();
    name.Trim(true).Trim(false);
    out.name = name.utf8_string();
    return out;
}

std::string ConventionCardEditPanel::BuildJson() const
{
    CCDocument document;
    if (legacy) {
        document.SetLegacyText(TrimEnd(legacyText->GetValue()));
    } else {
        CCRoot& root = *document.GetRoot();
        root.description = TrimEnd(descriptionText->GetValue());
        // Leaves out the empty row at the end. A row counts by its opening alone: texts typed
        // beside an empty list selection are not written.
        for (OpeningRowPanel* row : GetRows())
            if (IsOpening(row->GetSelection()))
                root.openings.push_back(row->GetRow());
        std::string* texts[SECTION_COUNT] = {&root.overcalls, &root.afterInterference, &root.slamConventions,
                                             &root.otherConventions, &root.leads, &root.signals};
        for (int i = 0; i < SECTION_COUNT; ++i)
            *texts[i] = TrimEnd(sectionTexts[i]->GetValue());
    }
    return document.Write();
}

int ConventionCardEditPanel::GetRemainingBytes(int limit) const
{
    // For a legacy card the limit is ignored and the characters left of 500 are returned. IsShown
    // reads the page's own flag, so this works before the dialog is on screen as well.
    if (legacyPage->IsShown())
        return remainingLegacy;
    return limit - static_cast<int>(BuildJson().size());
}

void ConventionCardEditPanel::UpdateRemaining()
{
    // The limit counts UTF-16 code units: a character beyond U+FFFF counts twice.
    remainingLegacy =
        kLegacyCharacterLimit - static_cast<int>(orgtext::Utf16Length(legacyText->GetValue().utf8_string()));
    // With 512 units the remainder is -12 and the label gets 12 as the excess. Exactly 500 leaves
    // 0, which still counts as within the limit.
    if (remainingLegacy < 0) {
        remainingLabel->SetForegroundColour(wxColour(255, 8, 8));
        remainingLabel->SetLabel("(" + TheLanguage().Tr("STR_TOO_MANY_CHARACTERS", -remainingLegacy) + ")");
    } else {
        remainingLabel->SetForegroundColour(wxColour(0, 0, 0));
        remainingLabel->SetLabel("(" + TheLanguage().Tr("STR_REMAINING_CHARACTERS", remainingLegacy,
                                                        kLegacyCharacterLimit) + ")");
    }
}

void ConventionCardEditPanel::OnLegacyChar(wxKeyEvent& event)
{
    // Skipping the event lets the key reach the text; otherwise it is swallowed. With nothing
    // left, codes below 32 still pass, so Backspace (8) can shorten the text, and so do the
    // navigation keys. Pasting can still exceed the limit, which is why the remainder may go below
    // 0.
    const int key = event.GetKeyCode();
    const bool navigation = key == WXK_LEFT || key == WXK_RIGHT || key == WXK_UP || key == WXK_DOWN ||
                            key == WXK_PAGEUP || key == WXK_PAGEDOWN || key == WXK_HOME || key == WXK_END;
    if (remainingLegacy > 0 || key < 32 || navigation)
        event.Skip();
}

wxString ConventionCardEditPanel::Name() const
{
    // The text may show only part of a long name. As long as it equals what the load put there,
    // the stored name is returned, so saving an unedited name does not shorten it. Typing the
    // shown form back in counts as unedited too.
    const wxString text = nameText->GetValue();
    return text == loadedName ? wxString::FromUTF8(card.name) : text;
}

void ConventionCardEditPanel::CheckName(const std::function<void()>& then)
{
    wxString name = Name();
    name.Trim(true).Trim(false);
    if (name.empty()) {
        ShowNameEmpty();
        nameText->SetFocus();
        return;
    }
    // The card's id goes along so that its own stored entry can be told from another card's.
    // Without a store only the empty name is refused.
    if (store && !store->IsNameAvailable(card.id, name.utf8_string())) {
        ShowNameDouble();
        return;
    }
    ClearNameError();
    // Called directly and as the last step, because it may end the dialog.
    if (then)
        then();
}

void ConventionCardEditPanel::ShowNameDouble()
{
    nameError->SetLabel(CardText("CC_ERROR_NAME_DOUBLE"));
    Layout();
}

void ConventionCardEditPanel::ShowNameEmpty()
{
    nameError->SetLabel(CardText("CC_ERROR_NAME_EMPTY"));
    Layout();
}

void ConventionCardEditPanel::ClearNameError()
{
    // The label stays in its place and is only emptied, ready for the next error.
    nameError->SetLabel(wxEmptyString);
}
