#pragma once
// ConventionCardEditPanel: the editing surface of one convention card, the
// only child of the card editor dialog. It edits the card's name and its
// content: a current-form card (description, opening rows, six section
// texts) or a legacy card (one free text of at most 500 characters). It
// reads and writes the content through the card document, measures the size
// of the content it would write, and checks the name against the card
// store; it tells its host through Interface when the card becomes modified
// and when the name changes. It sends nothing and stores nothing.
//
// OpeningRowPanel is one row of the openings area: an opening chosen from a
// list, what it shows and the answers. The editor keeps its rows sorted by
// opening, offers in each row only the openings that do not collide with
// the other rows, and always keeps one empty row at the end.
#include "model/conventioncard.h"
#include "model/conventioncarddocument.h"

#include <wx/clntdata.h>
#include <wx/panel.h>

#include <functional>
#include <string>
#include <vector>

class Bid;
class ConventionCardDefaults;
class ConventionCardEditPanel;
class RichTextCtrl;
class TextCtrl;
class wxBoxSizer;
class wxChoice;
class wxScrolledWindow;
class wxStaticText;
class wxTextCtrl;

// The item data of a row's opening list: an opening (kind 1) or the delete
// entry (kind -1).
class OpeningRowSelect : public wxClientData {
public:
    enum { OPENING = 1, DELETE_ROW = -1 };
    OpeningRowSelect(int kind, const OpeningChoice& choice) : kind(kind), choice(choice) {}
    int kind;
    OpeningChoice choice;
};

class OpeningRowPanel : public wxPanel {
public:
    OpeningRowPanel() = default;
    void SetEditor(ConventionCardEditPanel* value) { editor = value; }
    void CreateControls();

    OpeningChoice GetSelection() const;
    void SelectOpening(OpeningChoice choice);
    void FillChoices(const Bid& lower, const Bid& upper);
    void FillFreeChoices(std::vector<OpeningChoice> free, const Bid& limit);
    void AddChoices(Bid lower, Bid upper);
    CCOpeningRow GetRow() const;
    void AdjustHeight();

    wxChoice* GetOpeningList() const { return openingList; }
    TextCtrl* GetOpeningText() const { return openingText; }
    TextCtrl* GetAnswersText() const { return answersText; }
    int GetShownLines() const { return shownLines; }
    // The texts of the list's items, in order.
    std::vector<std::string> GetItemTexts() const;

private:
    void StartList();
    void Append(const OpeningChoice& choice);
    void OnChoice(wxCommandEvent& event);
    void OnTextChanged(wxCommandEvent& event);

    wxChoice* openingList = nullptr;
    TextCtrl* openingText = nullptr;
    TextCtrl* answersText = nullptr;
    int shownLines = 0;
    ConventionCardEditPanel* editor = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(OpeningRowPanel);
    wxDECLARE_EVENT_TABLE();
};

// How many bytes or characters a card has left; the legacy text's limit.
constexpr int kLegacyCharacterLimit = 500;
constexpr int kContentByteLimit = 15360;

class ConventionCardEditPanel : public wxPanel {
public:
    class Interface {
    public:
        virtual ~Interface() = default;
        virtual void OnModified() = 0;
        virtual void OnUnmodified() = 0;
        virtual void OnNameChanged(wxString name) = 0;
    };

    enum {
        ID_CARD_PAGE = 10006,
        ID_NAME = 10001,
        ID_DESCRIPTION = 10003,
        ID_LEGACY_PAGE = 10005,
        ID_LEGACY_TEXT = 10108,
        NAME_LIMIT = 45,
        DESCRIPTION_LIMIT = 160,
        SECTION_COUNT = 6,
    };

    ConventionCardEditPanel() = default;
    bool Create(wxWindow* parent, wxWindowID id = 10002, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE | wxTAB_TRAVERSAL);

    // The host (told of modifications and name changes) and the store the
    // name is checked against.
    void SetInterface(Interface* value) { host = value; }
    void SetStore(const ConventionCardDefaults* value) { store = value; }

    void SetConventionCard(const ConventionCard& card);
    ConventionCard GetConventionCard() const;
    // The card as it was loaded.
    const ConventionCard& GetLoadedCard() const { return card; }
    std::string BuildJson() const;
    int GetRemainingBytes(int limit) const;
    // Calls `then` only when the name is usable (not empty, not another
    // library card's); otherwise shows why next to the name.
    void CheckName(const std::function<void()>& then);
    void SetModified();
    bool IsModified() const { return modified; }
    bool IsLegacy() const { return legacy; }
    void ShowNameDouble();
    void ShowNameEmpty();
    void ClearNameError();

    OpeningRowPanel* AddRow();
    void UpdateOpeningChoices();
    // A row chose its delete entry: it leaves the rows at once and is
    // destroyed once its own event is over.
    void RemoveRow(OpeningRowPanel* row);

    // For tests and the host.
    std::vector<OpeningRowPanel*> GetRows() const;
    wxTextCtrl* GetNameText() const;
    TextCtrl* GetDescriptionText() const { return descriptionText; }
    wxTextCtrl* GetSectionText(int index) const { return sectionTexts[index]; }
    RichTextCtrl* GetLegacyText() const { return legacyText; }
    wxStaticText* GetNameError() const { return nameError; }
    wxStaticText* GetRemainingLabel() const { return remainingLabel; }
    wxScrolledWindow* GetCardPage() const { return cardPage; }
    wxPanel* GetLegacyPage() const { return legacyPage; }
    int GetRemainingLegacy() const { return remainingLegacy; }
    wxScrolledWindow* GetRowParent() const { return cardPage; }

private:
    void CreateControls();
    void UpdateTexts();
    void UpdateRemaining();
    void LoadContent(const std::string& content);
    void SetLegacyMode(bool on);
    void FollowContent();
    void OnTextChanged(wxCommandEvent& event);
    void OnLegacyChar(wxKeyEvent& event);
    // The name as it stands: the loaded card's whole name while the name
    // text shows it unedited, else the text (LimitedText).
    wxString Name() const;

    Interface* host = nullptr;
    const ConventionCardDefaults* store = nullptr;
    wxScrolledWindow* cardPage = nullptr;
    wxStaticText* nameCaption = nullptr;
    wxStaticText* nameError = nullptr;
    TextCtrl* nameText = nullptr;
    wxStaticText* descriptionCaption = nullptr;
    TextCtrl* descriptionText = nullptr;
    wxStaticText* openingsCaption = nullptr;
    wxBoxSizer* rowsSizer = nullptr;
    OpeningRowPanel* firstRow = nullptr;
    wxStaticText* sectionCaptions[SECTION_COUNT] = {};
    wxTextCtrl* sectionTexts[SECTION_COUNT] = {};
    wxPanel* legacyPage = nullptr;
    RichTextCtrl* legacyText = nullptr;
    wxStaticText* remainingLabel = nullptr;
    bool modified = false;
    bool legacy = false;
    ConventionCard card;
    int remainingLegacy = kLegacyCharacterLimit;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ConventionCardEditPanel);
};
