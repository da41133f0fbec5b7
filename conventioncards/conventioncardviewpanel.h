#pragma once
// ConventionCardViewPanel: the read-only view of one convention card, as the
// templates dialog previews it and an identity window shows a player's card.
// It keeps its own copy of the card and lays the card out as word-wrapped
// labels: a title line for standard cards, the description, a grid of
// opening bids with their meanings and answers, and the six section texts
// in two columns. A legacy card shows as one block of text on a page of its
// own; a card whose content cannot be read shows nothing of it but a notice.
// The panel sends nothing and changes no card.
#include "model/conventioncard.h"

#include <wx/panel.h>

#include <string>

class LabelCtrl;
class wxGridBagSizer;
class wxScrolledWindow;
class wxStaticText;

// The title line of a card: for a standard card the translated
// "STR_CC_TEMPLATE", " - " and its name; empty for any other card.
std::string ViewTitleLine(const ConventionCard& card);
// A section's label: the title in bold (0x08 switches) on its first line,
// the text below it; empty for an empty text.
std::string SectionText(const std::string& title, const std::string& text);

class ConventionCardViewPanel : public wxPanel {
public:
    enum {
        ID_CARD_PAGE = 10001,
        ID_LEGACY_PAGE = 10002,
        ID_STATIC = 5105,
        SECTION_COUNT = 6,
    };
    // Widths of the opening grid's columns and of a section label, in
    // device-independent pixels.
    static constexpr int BID_WIDTH = 70;
    static constexpr int OPENING_WIDTH = 200;
    static constexpr int ANSWER_WIDTH = 300;
    static constexpr int SECTION_WIDTH = 290;

    ConventionCardViewPanel() = default;
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    void SetConventionCard(const ConventionCard& card);
    void ShowContent(const std::string& content);
    void ShowHelp();
    void Clear();

    // The card shown (a copy).
    const ConventionCard& GetConventionCard() const { return card; }
    // False after a content that does not parse into a card document.
    bool IsContentReadable() const { return readable; }

    // For tests and owners: the parts of the view.
    wxScrolledWindow* GetCardPage() const { return cardPage; }
    wxScrolledWindow* GetLegacyPage() const { return legacyPage; }
    LabelCtrl* GetTitle() const { return title; }
    LabelCtrl* GetDescription() const { return description; }
    LabelCtrl* GetSection(int index) const { return sections[index]; }
    LabelCtrl* GetLegacyLabel() const { return legacyLabel; }
    wxStaticText* GetHelpText() const { return helpText; }
    wxGridBagSizer* GetOpeningGrid() const { return openingGrid; }

private:
    void CreateControls();
    void SetColours();
    void OnSize(wxSizeEvent& event);
    LabelCtrl* MakeGridLabel(const std::string& text, int width);

    wxScrolledWindow* cardPage = nullptr;
    LabelCtrl* title = nullptr;
    LabelCtrl* description = nullptr;
    wxGridBagSizer* openingGrid = nullptr;
    wxGridBagSizer* sectionGrid = nullptr;
    LabelCtrl* sections[SECTION_COUNT] = {};
    wxStaticText* helpText = nullptr;
    wxScrolledWindow* legacyPage = nullptr;
    LabelCtrl* legacyLabel = nullptr;
    ConventionCard card;
    bool readable = true;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ConventionCardViewPanel);
};
