/*
 * Lays out one card on two scrolled pages in a vertical sizer, one for parsed cards and one for
 * old text cards; ShowContent and ShowHelp show one page and hide the other. SetConventionCard
 * copies the card, sets the title and passes the content to ShowContent, which parses it, clears
 * the last card and fills the labels. The description, section, help and legacy labels are made
 * once and reused, while the cells of the opening grid are destroyed and built again. Create has
 * to succeed before the other methods run, as the control pointers are null until then.
 */
#include "conventioncards/conventioncardviewpanel.h"

#include "app/colours.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "conventioncards/cardtexts.h"
#include "controls/labelctrl.h"
#include "model/conventioncarddocument.h"

#include <wx/gbsizer.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wupdlock.h>

wxIMPLEMENT_DYNAMIC_CLASS(ConventionCardViewPanel, wxPanel);

namespace {

const char BOLD = '\x08';

// The index is the section number and has to match the order of the texts array in ShowContent:
// index 2 pairs "STR_SLEMCONVENTIONS" with slamConventions.
const char* const kSectionTitles[ConventionCardViewPanel::SECTION_COUNT] = {
    "STR_OVERCALLS", "STR_AFTERINTERFERENCE", "STR_SLEMCONVENTIONS",
    "STR_OTHERCONVENTIONS", "STR_LEADS", "STR_SIGNALS",
};

}  // namespace

std::string ViewTitleLine(const ConventionCard& card)
{
    // The empty result is also the signal by which SetConventionCard hides the title label.
    if (!card.standard)
        return std::string();
    return TheLanguage().Get("STR_CC_TEMPLATE") + " - " + card.name;
}

std::string SectionText(const std::string& title, const std::string& text)
{
    if (text.empty())
        return std::string();
    // The second BOLD switches bold off again, so the text stays plain: title "Leads" and text
    // "low" give BOLD, "Leads", BOLD, a line break and "low".
    return std::string(1, BOLD) + title + BOLD + "\n" + text;
}

bool ConventionCardViewPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    SetFont(TheFonts().GetDefaultFont(400));
    // Set in advance while the label is hidden. ShowHelp and the notice for unreadable content set
    // their own text again before they show it.
    helpText->SetLabel(W(TheLanguage().Get("FCC_HELP")));
    return true;
}

void ConventionCardViewPanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    // Both pages join the top sizer with proportion 1. A sizer gives a hidden window no room, so
    // the page left showing fills the panel.
    cardPage = new wxScrolledWindow(this, ID_CARD_PAGE, wxDefaultPosition, wxDefaultSize,
                                    wxHSCROLL | wxVSCROLL | wxBORDER_NONE, "panel");
    top->Add(cardPage, 1, wxEXPAND);
    cardPage->SetScrollRate(8, 8);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    cardPage->SetSizer(pageSizer);

    auto* column = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(column, 0, wxEXPAND);
    title = new LabelCtrl(cardPage, ID_STATIC, "Standard Card", wxDefaultPosition, wxDefaultSize,
                          LabelCtrl::WRAP | LabelCtrl::CENTRE | LabelCtrl::CENTRE_BLOCK, "label");
    column->Add(title, 0, wxEXPAND | wxALL, 5);
    description = new LabelCtrl(cardPage, ID_STATIC, "Description", wxDefaultPosition, wxDefaultSize,
                                LabelCtrl::WRAP, "label");
    column->Add(description, 0, wxEXPAND | wxALL, 5);

    openingGrid = new wxGridBagSizer(2, 10);
    column->Add(openingGrid, 0, wxEXPAND | wxALL | wxFIXED_MINSIZE, 5);
    // These three headings are placeholders: the Clear at the end of this method destroys them,
    // and ShowContent makes translated ones when a card has openings.
    openingGrid->Add(new LabelCtrl(cardPage, ID_STATIC, "Bid"), wxGBPosition(0, 0), wxGBSpan(1, 1), wxEXPAND);
    openingGrid->Add(new LabelCtrl(cardPage, ID_STATIC, "Opening"), wxGBPosition(0, 1), wxGBSpan(1, 1), wxEXPAND);
    openingGrid->Add(new LabelCtrl(cardPage, ID_STATIC, "Answer"), wxGBPosition(0, 2), wxGBSpan(1, 1), wxEXPAND);
    openingGrid->AddGrowableCol(2);

    sectionGrid = new wxGridBagSizer(10, 15);
    column->Add(sectionGrid, 1, wxEXPAND | wxALL | wxFIXED_MINSIZE, 5);
    const char* const captions[SECTION_COUNT] = {"Overcalls", "After Interference", "Slem Conventions",
                                                 "Other Conventions", "Leads", "Signals"};
    for (int i = 0; i < SECTION_COUNT; ++i) {
        sections[i] = new LabelCtrl(cardPage, ID_STATIC, captions[i], wxDefaultPosition, wxDefaultSize,
                                    LabelCtrl::WRAP, "label");
        // Fills the two columns row by row: section 3 goes to row 1, column 1.
        sectionGrid->Add(sections[i], wxGBPosition(i / 2, i % 2), wxGBSpan(1, 1), wxEXPAND);
    }
    sectionGrid->AddGrowableCol(0);
    sectionGrid->AddGrowableCol(1);

    helpText = new wxStaticText(cardPage, ID_STATIC, "Static text", wxDefaultPosition, wxDefaultSize,
                                wxALIGN_CENTRE_HORIZONTAL, "staticText");
    helpText->Hide();
    pageSizer->Add(helpText, 1, wxEXPAND | wxALL, 5);
    cardPage->SetMinSize(DipSize(500, 100));

    legacyPage = new wxScrolledWindow(this, ID_LEGACY_PAGE, wxDefaultPosition, wxDefaultSize,
                                      wxHSCROLL | wxVSCROLL | wxBORDER_NONE, "panel");
    top->Add(legacyPage, 1, wxEXPAND);
    legacyPage->SetScrollRate(8, 8);
    auto* legacySizer = new wxBoxSizer(wxVERTICAL);
    legacyPage->SetSizer(legacySizer);
    legacyLabel = new LabelCtrl(legacyPage, ID_STATIC, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                LabelCtrl::WRAP, "label");
    legacySizer->Add(legacyLabel, 0, wxEXPAND | wxALL, 5);
    legacyPage->SetMinSize(DipSize(100, 100));

    // Two section widths side by side: 2 * 290 gives 580 device-independent pixels, converted for
    // this display.
    const int pageWidth = 2 * FromDIP(SECTION_WIDTH);
    cardPage->SetSize(wxSize(pageWidth, -1));
    legacyPage->SetSize(wxSize(pageWidth, -1));
    // The maximum width is what makes a long text wrap rather than widen its column. OnSize
    // replaces these starting values with ones taken from the real width.
    for (LabelCtrl* section : sections)
        section->SetMaxSize(wxSize(FromDIP(SECTION_WIDTH), -1));
    legacyLabel->SetMaxSize(wxSize(pageWidth, -1));

    // Has to come after the last label is made, as SetColours uses the pages and labels without a
    // null test.
    SetColours();
    title->SetForegroundColour(GetUserKindColour(5));
    Bind(wxEVT_SIZE, &ConventionCardViewPanel::OnSize, this);
    // Wipes the placeholder captions given above, so the panel starts empty.
    Clear();
}

// Pages and labels hold their own background colour, so a new panel colour reaches them when this
// runs again. ShowContent calls it before each fill; grid labels take the colour when they are
// made.
void ConventionCardViewPanel::SetColours()
{
    const wxColour background = GetBackgroundColour();
    cardPage->SetBackgroundColour(background);
    legacyPage->SetBackgroundColour(background);
    title->SetBackgroundColour(background);
    description->SetBackgroundColour(background);
    for (LabelCtrl* section : sections)
        section->SetBackgroundColour(background);
    legacyLabel->SetBackgroundColour(background);
}

void ConventionCardViewPanel::SetConventionCard(const ConventionCard& value)
{
    // Kept even when the content turns out unreadable, so GetConventionCard still returns the card
    // that was set.
    card = value;
    const std::string line = ViewTitleLine(card);
    title->SetLabel(W(line));
    // A hidden label takes no room in the sizer, so cards without a title line start with the
    // description.
    title->Show(!line.empty());
    ShowContent(card.content);
}

// Empties the view but leaves the title, the stored card, the readable flag and the choice of page
// as they are; callers set those themselves.
void ConventionCardViewPanel::Clear()
{
    description->SetLabel(wxEmptyString);
    description->Hide();
    // Passing true destroys the label windows along with their sizer items. Without it the old
    // labels would stay on the page as children with no place in the layout.
    openingGrid->Clear(true);
    openingGrid->Layout();
    for (LabelCtrl* section : sections)
        section->SetLabel(wxEmptyString);
    helpText->Hide();
    legacyLabel->SetLabel(wxEmptyString);
}

void ConventionCardViewPanel::ShowHelp()
{
    Clear();
    // Help is no card content, so a failure reported for an earlier card is reset here.
    readable = true;
    helpText->SetLabel(W(TheLanguage().Get("FCC_HELP")));
    cardPage->Show();
    legacyPage->Hide();
    helpText->Show();
    sectionGrid->Layout();
    openingGrid->Layout();
    Layout();
}

// The width is in device pixels, already converted by the caller. It serves as starting and
// maximum width, so a long text wraps within its column. The label is a child of cardPage and
// lives until openingGrid is next cleared with its windows.
LabelCtrl* ConventionCardViewPanel::MakeGridLabel(const std::string& text, int width)
{
    auto* label = new LabelCtrl(cardPage, ID_STATIC, W(text), wxDefaultPosition, wxSize(width, -1),
                                LabelCtrl::WRAP, "label");
    label->SetMaxSize(wxSize(width, -1));
    label->SetBackgroundColour(GetBackgroundColour());
    return label;
}

void ConventionCardViewPanel::ShowContent(const std::string& content)
{
    SetColours();
    CCDocument document(content);
    // Holds back repainting until the method returns, on the early returns too, so the clearing
    // and refilling don't flicker.
    wxWindowUpdateLocker freeze(this);
    Clear();
    if (!document.IsValid()) {
        // Nothing of an unreadable card is shown: a notice takes its place.
        readable = false;
        cardPage->Show();
        legacyPage->Hide();
        helpText->SetLabel(W(TheLanguage().Get("FCC_UNREADABLE")));
        helpText->Show();
        Layout();
        return;
    }
    readable = true;
    const int bidWidth = FromDIP(BID_WIDTH);
    const int openingWidth = FromDIP(OPENING_WIDTH);
    const int answerWidth = FromDIP(ANSWER_WIDTH);

    if (document.IsOldFormat()) {
        cardPage->Hide();
        legacyPage->Show();
        legacyLabel->SetLabel(W(document.GetLegacyText()));
        Layout();
        return;
    }

    cardPage->Show();
    legacyPage->Hide();
    // The pointer is used without a null test, so this has to stay below the checks for unreadable
    // and old-format content.
    const CCRoot& root = *document.GetRoot();
    if (!root.description.empty()) {
        description->SetLabel(W(root.description));
        description->Show();
    }

    if (!root.openings.empty()) {
        // The heading covers the bid and opening columns together, 70 + 200 = 270
        // device-independent pixels wide.
        openingGrid->Add(MakeGridLabel(std::string(1, BOLD) + TheLanguage().Get("STR_OPENING"), bidWidth + openingWidth),
                         wxGBPosition(0, 0), wxGBSpan(1, 2), wxEXPAND);
        openingGrid->Add(MakeGridLabel(std::string(1, BOLD) + TheLanguage().Get("STR_ANSWER"), answerWidth),
                         wxGBPosition(0, 2), wxGBSpan(1, 1), wxEXPAND);
        // Row 0 holds the headings.
        int row = 1;
        for (const CCOpeningRow& opening : root.openings) {
            const std::string bid = TheLanguage().LocalizeNoTrump(opening.bid);
            // With no meaning to show, the bid takes both columns, so a long bid text has the
            // wider space before it wraps.
            if (opening.text.empty()) {
                openingGrid->Add(MakeGridLabel(bid, bidWidth + openingWidth), wxGBPosition(row, 0), wxGBSpan(1, 2),
                                 wxEXPAND);
            } else {
                openingGrid->Add(MakeGridLabel(bid, bidWidth), wxGBPosition(row, 0), wxGBSpan(1, 1), wxEXPAND);
                openingGrid->Add(MakeGridLabel(opening.text, openingWidth), wxGBPosition(row, 1), wxGBSpan(1, 1),
                                 wxEXPAND);
            }
            openingGrid->Add(MakeGridLabel(opening.answer, answerWidth), wxGBPosition(row, 2), wxGBSpan(1, 1),
                             wxEXPAND);
            ++row;
        }
    }

    // Same order as kSectionTitles. The pointers refer into the document, which lives until the
    // method ends.
    const std::string* texts[SECTION_COUNT] = {&root.overcalls, &root.afterInterference, &root.slamConventions,
                                               &root.otherConventions, &root.leads, &root.signals};
    for (int i = 0; i < SECTION_COUNT; ++i)
        sections[i]->SetLabel(W(SectionText(TheLanguage().Get(kSectionTitles[i]), *texts[i])));
    // The page is laid out first; FitInside then sets the scrollable area from its sizer, so the
    // scroll bars match the new card.
    cardPage->Layout();
    cardPage->FitInside();
    Layout();
}

void ConventionCardViewPanel::OnSize(wxSizeEvent& event)
{
    // Lets the default size handling run as well.
    event.Skip();
    // Of the controls used below, title or one made before it comes first and legacyLabel last, so
    // with both set the others exist too.
    if (!title || !legacyLabel)
        return;
    const int width = GetClientSize().x;
    legacyLabel->SetMaxSize(wxSize(width - 10, -1));
    title->SetMaxSize(wxSize(width - 20, -1));
    description->SetMaxSize(wxSize(width - 20, -1));
    // Halves what is left after margins and gap: a client width of 615 gives (615 - 35) / 2 = 290
    // for a section.
    for (LabelCtrl* section : sections)
        section->SetMaxSize(wxSize((width - 35) / 2, -1));
    openingGrid->Layout();
    Layout();
    cardPage->FitInside();
    Refresh(true);
}
