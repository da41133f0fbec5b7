#pragma once
// OptionsDialog: the modal dialog in which the user changes the client's
// preferences, on six pages: Appearance, Play, Chat, Sound, Startup and
// Advanced. It copies the settings of `config` into its controls when it
// opens and back only on OK (ShowModal then returns wxOK; Cancel and Escape
// return wxCANCEL, the close box wxID_CANCEL). The caller saves the settings and,
// when `appearanceChanged` is set, has every open window redraw itself.
//
// Language and view mode change only their stored values (they take effect
// at the next start); the dialog says so. "Restore windows" on the Advanced
// page acts at once, whatever the dialog's outcome: the next start erases
// the stored window geometry.
//
// The pure rules (what the controls show for a settings value, and what a
// settings value becomes) stay with the controls; the ids below let tests
// reach each control.
#include "app/dip.h"

#include <wx/dialog.h>

#include <string>
#include <utility>
#include <vector>

class wxBookCtrlEvent;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxChoicebook;
class wxColourPickerCtrl;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxScrolledWindow;
class wxSlider;

class OptionsDialog : public wxDialog {
public:
    enum {
        ID_DIALOG = 10081,
        ID_VIEW_MODE_BOOK = 10001,
        ID_CARDS_PRESET_1 = 10265,
        ID_CARDS_PRESET_2 = 10266,
        ID_CARDS_PRESET_3 = 10017,
        ID_DIAGRAM_PRESET_1 = 10018,
        ID_DIAGRAM_PRESET_2 = 10019,
        ID_DIAGRAM_PRESET_3 = 10020,
        ID_PLAY_BY_KEYBOARD = 10053,
        ID_RESTORE_WINDOWS = 10218,
        ID_OK = 10155,
        ID_CANCEL = 10156,
        ID_NOTEBOOK = 10300,
        ID_LANGUAGE,
        ID_CARD_LANGUAGE,
        ID_FOUR_COLOUR_DECK,
        ID_CLASSIC,
        ID_MODERN,
        ID_SIZE_SMALL,
        ID_SIZE_REGULAR,
        ID_TRICK_COUNTER,
        ID_FONT_SIZE_SMALL,
        ID_FONT_SIZE_REGULAR,
        ID_FONT_SIZE_LARGE,
        ID_FONT_BOLD,
        ID_CARDS_COLOUR,
        ID_SUIT_ALTERNATE,
        ID_SUIT_BY_RANK,
        ID_MOVE_TRUMPS_ALL,
        ID_MOVE_TRUMPS_DUMMY,
        ID_MOVE_TRUMPS_NONE,
        ID_CARD_SPACING,
        ID_BACK_OF_CARD,
        ID_DIAGRAM_COLOUR,
        ID_HIDE_BIDDING,
        ID_DEFAULT_PASS,
        ID_AUTO_ENTER_PBK,
        ID_AUTO_SHOW_CHAT,
        ID_CHAT_ON_TOP,
        ID_SOUND_BIDDING,
        ID_SOUND_PRIVATE,
        ID_SOUND_PLAYING,
        ID_AUTO_LOGIN,
        ID_AUTO_SHOW_TABLES,
    };

    // For the class registry only.
    OptionsDialog();
    OptionsDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = DipSize(400, 300), long style = wxDEFAULT_DIALOG_STYLE);
    ~OptionsDialog() override;

    void CreateControls();
    void LoadCaptions();
    void LoadValues();
    void SaveValues();

    // Laid out at its client size, or at what its contents need where a
    // desktop gives it less (a tiling one, a low screen): its controls never
    // get less than they need, and every size event lays it out.
    bool Layout() override;

    // Set by OK when the chosen language differs from the language in use.
    bool languageChanged = false;
    // Set by OK when fonts, sizes, card images or the table colour changed.
    bool appearanceChanged = false;
    // True while nothing should ask about a view-mode change (see the
    // view-mode book); after OK: whether the stored view mode changed.
    bool viewModeChanged = true;

private:
    // The six pages of the notebook (each scrolls up and down).
    std::vector<wxScrolledWindow*> Pages() const;
    // Sizes the dialog to its content, no higher than the usable screen: the
    // pages scroll where it is lower.
    void FitToScreen();

    void OnViewModeChanging(wxBookCtrlEvent& event);
    void OnPresetColour(wxCommandEvent& event);
    void OnPlayByKeyboard(wxCommandEvent& event);
    void OnRestoreWindows(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    // A control and the translation key of its caption.
    std::vector<std::pair<wxWindow*, std::string>> captions;

    wxNotebook* notebook = nullptr;
    wxPanel* appearancePage = nullptr;
    wxPanel* playPage = nullptr;
    wxPanel* chatPage = nullptr;
    wxPanel* soundPage = nullptr;
    wxPanel* startupPage = nullptr;
    wxPanel* advancedPage = nullptr;
    wxChoicebook* viewModeBook = nullptr;
    wxPanel* cardsPage = nullptr;
    wxPanel* diagramPage = nullptr;
    wxChoice* languageChoice = nullptr;
    wxChoice* cardLanguageChoice = nullptr;
    wxCheckBox* fourColourDeckBox = nullptr;
    wxRadioButton* classicButton = nullptr;
    wxRadioButton* modernButton = nullptr;
    wxRadioButton* sizeSmallButton = nullptr;
    wxRadioButton* sizeRegularButton = nullptr;
    wxCheckBox* trickCounterBox = nullptr;
    wxRadioButton* fontSmallButton = nullptr;
    wxRadioButton* fontRegularButton = nullptr;
    wxRadioButton* fontLargeButton = nullptr;
    wxCheckBox* fontBoldBox = nullptr;
    wxColourPickerCtrl* cardsColourPicker = nullptr;
    wxButton* cardsPresetButtons[3] = {nullptr, nullptr, nullptr};
    wxRadioButton* suitAlternateButton = nullptr;
    wxRadioButton* suitByRankButton = nullptr;
    wxRadioButton* trumpsAllButton = nullptr;
    wxRadioButton* trumpsDummyButton = nullptr;
    wxRadioButton* trumpsNoneButton = nullptr;
    wxSlider* cardSpacingSlider = nullptr;
    wxCheckBox* backOfCardBox = nullptr;
    wxColourPickerCtrl* diagramColourPicker = nullptr;
    wxButton* diagramPresetButtons[3] = {nullptr, nullptr, nullptr};
    wxCheckBox* hideBiddingBox = nullptr;
    wxCheckBox* defaultPassBox = nullptr;
    wxCheckBox* playByKeyboardBox = nullptr;
    wxCheckBox* autoEnterPBKBox = nullptr;
    wxCheckBox* autoShowChatBox = nullptr;
    wxCheckBox* chatOnTopBox = nullptr;
    wxCheckBox* beepBiddingBox = nullptr;
    wxCheckBox* beepPrivateBox = nullptr;
    wxCheckBox* beepPlayingBox = nullptr;
    wxCheckBox* autoLoginBox = nullptr;
    wxCheckBox* autoShowTablesBox = nullptr;
    wxButton* restoreWindowsButton = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(OptionsDialog);
};
