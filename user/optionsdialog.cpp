/*
 * Shows the program's settings in a modal notebook and writes them back to the shared
 * configuration when OK is pressed. The constructor builds the controls with built-in English
 * texts, replaces these by the translated captions, sizes the pages to the screen and only then
 * loads the values. Until OK the choices live in the controls alone, so Cancel has nothing to
 * undo; restoring the windows is the exception and acts at once. SaveValues also compares old and
 * new settings and leaves the result in flags about language, appearance and view mode.
 */
#include "user/optionsdialog.h"

#include "app/config.h"
#include "app/dip.h"
#include "app/err.h"
#include "app/windowgeometry.h"
#include "controls/controlservices.h"
#include "controls/dialogescape.h"
#include "controls/fittocontents.h"
#include "controls/messagedialog.h"
#include "controls/placement.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/choicebk.h>
#include <wx/clrpicker.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdint>

wxIMPLEMENT_DYNAMIC_CLASS(OptionsDialog, wxDialog);

namespace {

constexpr int BORDER = 10;
// Room around a tab's text (the theme's padding and border, both sides).
constexpr int TAB_PADDING = 20;

// A page of the notebook: it scrolls up and down when the screen is lower
// than the dialog (a small or scaled desktop), so that every control can be
// reached.
wxScrolledWindow* NewPage(wxWindow* notebook)
{
    // The style only allows a vertical scroll bar; the page starts to scroll when FitToScreen
    // gives it a scroll rate.
    return new wxScrolledWindow(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxVSCROLL);
}

// The number itself is stored in the pointer, by way of an integer of pointer width. Nothing is
// allocated, so nothing has to be freed when a choice is cleared, and the pointer must never be
// followed.
void* ItemData(int value)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(value));
}

// The reverse of ItemData, valid only for items appended with it. The item must exist;
// SelectedValue tests for wxNOT_FOUND before it calls this.
int ItemValue(const wxChoice* choice, int item)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(choice->GetClientData(static_cast<unsigned>(item))));
}

void FillLanguages(wxChoice* choice, const wxString& first, const wxString& second)
{
    // Clearing also drops the selection, so a caller that refills a choice in use has to remember
    // the chosen value and select it again, as LoadCaptions does.
    choice->Clear();
    choice->Append(first, ItemData(1));
    choice->Append(second, ItemData(2));
}

// Selects by the stored number and not by position. A number that no item carries, such as 0,
// leaves the choice empty, and SelectedValue then answers with its fallback.
void SelectByValue(wxChoice* choice, int value)
{
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        if (ItemValue(choice, static_cast<int>(i)) == value) {
            choice->SetSelection(static_cast<int>(i));
            return;
        }
    choice->SetSelection(wxNOT_FOUND);
}

// The chosen item's value; `fallback` when nothing is chosen.
int SelectedValue(const wxChoice* choice, int fallback)
{
    const int item = choice->GetSelection();
    return item == wxNOT_FOUND ? fallback : ItemValue(choice, item);
}

// Two colours that are not set count as equal, a set and an unset one as different. The channels
// are read only when both are set; alpha counts too, so the same red, green and blue with another
// opacity is a change.
bool SameColour(const wxColour& a, const wxColour& b)
{
    if (a.IsOk() != b.IsOk())
        return false;
    return !a.IsOk() || (a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() &&
                         a.Alpha() == b.Alpha());
}

}  // namespace

// Needed by wxIMPLEMENT_DYNAMIC_CLASS, which creates objects by class name. It builds no controls,
// so the methods that use them must not be called on such an object.
OptionsDialog::OptionsDialog() = default;

OptionsDialog::OptionsDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    // Set before the controls are made, because child windows take over the font of their parent
    // when they are created and their least sizes follow from it.
    SetFont(controlsvc::DefaultFont(400));
    // Command events that are not used up here, such as the one OnPlayByKeyboard skips, stop at
    // the dialog and do not climb on to the parent window.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    // A first size, from the built-in texts. LoadCaptions ends with FitToScreen, which measures
    // again with the final texts.
    GetSizer()->SetSizeHints(this);
    // CreateControls must have run, since this walks the list of captions it filled. The language
    // choices are still empty here and stay so through the refill; LoadValues then makes the first
    // selection.
    LoadCaptions();
    LoadValues();
    // At the size the captions gave it: on the main window, below its menus.
    CentreOnOwnerBelowMenus(this);
}

OptionsDialog::~OptionsDialog() = default;

bool OptionsDialog::Layout()
{
    // The toolkit's own layout runs only when the helper returns false.
    return LayOutNoSmallerThanContents(this) || wxDialog::Layout();
}

// ---- building ------------------------------------------------------------------------

void OptionsDialog::CreateControls()
{
    // The text given here is shown until LoadCaptions replaces it. The pair of control and key
    // added to the captions is what makes that happen, so a control made without this helper has
    // to be added by hand, as the buttons are.
    auto label = [this](wxWindow* parent, const wxString& text, const char* key) {
        auto* control = new wxStaticText(parent, wxID_ANY, text);
        captions.emplace_back(control, key);
        return control;
    };
    auto check = [this](wxWindow* parent, int id, const wxString& text, const char* key) {
        auto* control = new wxCheckBox(parent, id, text);
        captions.emplace_back(control, key);
        return control;
    };
    // The first button of a group carries wxRB_GROUP, and the ones created after it under the same
    // parent join it until the next such button. The order of creation therefore decides which
    // buttons exclude each other. A null key keeps a button out of the captions.
    auto radio = [this](wxWindow* parent, int id, const wxString& text, const char* key, bool first) {
        auto* control = new wxRadioButton(parent, id, text, wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
        if (key)
            captions.emplace_back(control, key);
        return control;
    };
    // A page's controls inside the common margin.
    auto framePage = [](wxWindow* page, wxSizer* content) {
        // The margin becomes part of the page sizer's least size, so FitToScreen includes it when
        // it asks for the room of the whole page.
        auto* border = new wxBoxSizer(wxVERTICAL);
        border->Add(content, 1, wxEXPAND | wxALL, BORDER);
        page->SetSizer(border);
    };
    // Fills the caller's array of three button pointers and numbers the buttons 1 to 3. Their
    // colours come later, from LoadCaptions. The exact-fit style lets a button be as narrow as the
    // 28 asked for.
    auto presetRow = [](wxWindow* parent, wxColourPickerCtrl* picker, wxButton* (&buttons)[3], const int (&ids)[3]) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(picker, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new wxButton(parent, ids[i], wxString::Format("%d", i + 1), wxDefaultPosition,
                                      DipSize(28, -1), wxBU_EXACTFIT);
            row->Add(buttons[i], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3);
        }
        return row;
    };

    auto* top = new wxBoxSizer(wxVERTICAL);
    notebook = new wxNotebook(this, ID_NOTEBOOK);
    top->Add(notebook, 1, wxEXPAND | wxALL, BORDER);

    // Appearance.
    appearancePage = NewPage(notebook);
    // The grid fills row by row, so the order of the Add calls is the layout: a label, then its
    // control. Leaving one of the two out would shift every cell after it.
    auto* appearance = new wxFlexGridSizer(2, 6, 10);
    appearance->AddGrowableCol(1);
    appearance->Add(label(appearancePage, "Language:", "FDIALOGOPTIONS_LANGUAGE"), 0, wxALIGN_CENTER_VERTICAL);
    languageChoice = new wxChoice(appearancePage, ID_LANGUAGE);
    FillLanguages(languageChoice, "English", "Dutch");
    appearance->Add(languageChoice, 0);
    appearance->Add(label(appearancePage, "Card symbol:", "FDIALOGOPTIONS_CARD_LANGUAGE"), 0, wxALIGN_CENTER_VERTICAL);
    cardLanguageChoice = new wxChoice(appearancePage, ID_CARD_LANGUAGE);
    FillLanguages(cardLanguageChoice, "AKQJT", "AHVBT");
    appearance->Add(cardLanguageChoice, 0);

    appearance->Add(label(appearancePage, "View mode:", "FDIALOGOPTIONS_VIEW_MODE"), 0, wxALIGN_TOP | wxTOP, 4);
    viewModeBook = new wxChoicebook(appearancePage, ID_VIEW_MODE_BOOK);
    cardsPage = new wxPanel(viewModeBook, wxID_ANY);
    {
        auto* grid = new wxFlexGridSizer(2, 6, 10);
        grid->Add(label(cardsPage, "Background:", "FDIALOGOPTIONS_BACKGROUND_COLOUR"), 0, wxALIGN_CENTER_VERTICAL);
        cardsColourPicker = new wxColourPickerCtrl(cardsPage, ID_CARDS_COLOUR);
        grid->Add(presetRow(cardsPage, cardsColourPicker, cardsPresetButtons,
                            {ID_CARDS_PRESET_1, ID_CARDS_PRESET_2, ID_CARDS_PRESET_3}));
        grid->Add(label(cardsPage, "Order of suits:", "FDIALOGOPTIONS_ORDER_OF_CARDS"), 0, wxALIGN_CENTER_VERTICAL);
        auto* order = new wxBoxSizer(wxHORIZONTAL);
        // Each of the two rows of radio buttons on this page starts a group of its own with its
        // first button; otherwise choosing a trump setting would clear the suit order.
        suitAlternateButton = radio(cardsPage, ID_SUIT_ALTERNATE, "Alternating", "FDIALOGOPTIONS_SUIT_ALTERNATE", true);
        suitByRankButton = radio(cardsPage, ID_SUIT_BY_RANK, "By rank", "FDIALOGOPTIONS_SUIT_BY_RANK", false);
        order->Add(suitAlternateButton, 0, wxRIGHT, 10);
        order->Add(suitByRankButton, 0);
        grid->Add(order);
        grid->Add(label(cardsPage, "Trumps left:", "FDIALOGOPTIONS_MOVE_TRUMPS"), 0, wxALIGN_CENTER_VERTICAL);
        auto* trumps = new wxBoxSizer(wxHORIZONTAL);
        trumpsAllButton = radio(cardsPage, ID_MOVE_TRUMPS_ALL, "All hands", "FDIALOGOPTIONS_MOVE_TRUMPS_ALL", true);
        trumpsDummyButton = radio(cardsPage, ID_MOVE_TRUMPS_DUMMY, "Dummy", "FDIALOGOPTIONS_MOVE_TRUMPS_DUMMY", false);
        trumpsNoneButton = radio(cardsPage, ID_MOVE_TRUMPS_NONE, "No", "FDIALOGOPTIONS_MOVE_TRUMPS_NONE", false);
        trumps->Add(trumpsAllButton, 0, wxRIGHT, 10);
        trumps->Add(trumpsDummyButton, 0, wxRIGHT, 10);
        trumps->Add(trumpsNoneButton, 0);
        grid->Add(trumps);
        grid->Add(label(cardsPage, "Card spacing:", "FDIALOGOPTIONS_CARD_SPACING"), 0, wxALIGN_CENTER_VERTICAL);
        // The 15 is only a starting position until LoadValues sets the stored spacing; the slider
        // runs from 13 to 30.
        cardSpacingSlider = new wxSlider(cardsPage, ID_CARD_SPACING, 15, 13, 30, wxDefaultPosition, DipSize(150, -1),
                                         wxSL_HORIZONTAL);
        grid->Add(cardSpacingSlider, 0, wxEXPAND);
        grid->Add(label(cardsPage, "Show:", "FDIALOGOPTIONS_SHOW"), 0, wxALIGN_CENTER_VERTICAL);
        backOfCardBox = check(cardsPage, ID_BACK_OF_CARD, "Back of card", "FDIALOGOPTIONS_BACK_OF_CARD");
        grid->Add(backOfCardBox);
        auto* border = new wxBoxSizer(wxVERTICAL);
        border->Add(grid, 0, wxALL, 5);
        cardsPage->SetSizer(border);
    }
    diagramPage = new wxPanel(viewModeBook, wxID_ANY);
    {
        auto* grid = new wxFlexGridSizer(2, 6, 10);
        grid->Add(label(diagramPage, "Background:", "FDIALOGOPTIONS_BACKGROUND_COLOUR"), 0, wxALIGN_CENTER_VERTICAL);
        diagramColourPicker = new wxColourPickerCtrl(diagramPage, ID_DIAGRAM_COLOUR);
        grid->Add(presetRow(diagramPage, diagramColourPicker, diagramPresetButtons,
                            {ID_DIAGRAM_PRESET_1, ID_DIAGRAM_PRESET_2, ID_DIAGRAM_PRESET_3}));
        auto* border = new wxBoxSizer(wxVERTICAL);
        border->Add(grid, 0, wxALL, 5);
        diagramPage->SetSizer(border);
    }
    // The positions carry meaning: page 0 is Cards and page 1 Diagram. LoadCaptions, LoadValues
    // and SaveValues use these numbers, and viewModeToSave stores them.
    viewModeBook->AddPage(cardsPage, "Cards");
    viewModeBook->AddPage(diagramPage, "Diagram");
    appearance->Add(viewModeBook, 0, wxEXPAND);

    appearance->Add(label(appearancePage, "Colour of deck:", "FDIALOGOPTIONS_COLOUR_OF_DECK"), 0,
                    wxALIGN_CENTER_VERTICAL);
    fourColourDeckBox = check(appearancePage, ID_FOUR_COLOUR_DECK, "Four colour deck", "FDIALOGOPTIONS_FOUR_COLOUR_DECK");
    appearance->Add(fourColourDeckBox);

    appearance->Add(label(appearancePage, "Card size:", "FDIALOGOPTIONS_CARD_SIZE"), 0, wxALIGN_TOP);
    auto* cardSize = new wxFlexGridSizer(3, 4, 10);
    cardSize->AddGrowableCol(2);
    // Two separate groups under one parent: the face (classic or modern) and the size (small or
    // standard). The flag on the small button ends the first group; without it only one of the
    // four could be chosen.
    classicButton = radio(appearancePage, ID_CLASSIC, "Classic", "FDIALOGOPTIONS_CLASSIC", true);
    modernButton = radio(appearancePage, ID_MODERN, "Modern", "FDIALOGOPTIONS_MODERN", false);
    sizeSmallButton = radio(appearancePage, ID_SIZE_SMALL, "Small", "FDIALOGOPTIONS_SIZE_SMALL", true);
    sizeRegularButton = radio(appearancePage, ID_SIZE_REGULAR, "Standard", "FDIALOGOPTIONS_SIZE_REGULAR", false);
    cardSize->Add(classicButton);
    cardSize->Add(modernButton);
    // Fills the third, growing column, so that the size buttons begin a new row below the face
    // buttons.
    cardSize->AddStretchSpacer();
    cardSize->Add(sizeSmallButton);
    cardSize->Add(sizeRegularButton);
    cardSize->AddStretchSpacer();
    appearance->Add(cardSize, 0, wxEXPAND);

    appearance->Add(label(appearancePage, "Show:", "FDIALOGOPTIONS_SHOW"), 0, wxALIGN_CENTER_VERTICAL);
    trickCounterBox = check(appearancePage, ID_TRICK_COUNTER, "Trick counter", "FDIALOGOPTIONS_TRICK_COUNTER");
    appearance->Add(trickCounterBox);

    appearance->Add(label(appearancePage, "Font size:", "FDIALOGOPTIONS_FONT_SIZE"), 0, wxALIGN_CENTER_VERTICAL);
    // The font sizes sit on a panel of their own: the page moves its own
    // children when it scrolls, which the toolkit refuses for a hidden one.
    auto* fontPanel = new wxPanel(appearancePage);
    auto* fontSize = new wxBoxSizer(wxHORIZONTAL);
    // The small size is kept for settings that hold it, never offered.
    fontSmallButton = radio(fontPanel, ID_FONT_SIZE_SMALL, wxEmptyString, nullptr, true);
    // A hidden button still holds a value. LoadValues selects it for a chatSizeIndex of 0, and
    // SaveValues writes 0 back when neither visible button is chosen, so pressing OK does not
    // change the stored size by itself.
    fontSmallButton->Hide();
    fontRegularButton = radio(fontPanel, ID_FONT_SIZE_REGULAR, "Regular", "FDIALOGOPTIONS_FONT_SIZE_REGULAR", false);
    fontLargeButton = radio(fontPanel, ID_FONT_SIZE_LARGE, "Large", "FDIALOGOPTIONS_FONT_SIZE_LARGE", false);
    fontSize->Add(fontSmallButton);
    fontSize->Add(fontRegularButton, 0, wxRIGHT, 10);
    fontSize->Add(fontLargeButton);
    fontPanel->SetSizer(fontSize);
    appearance->Add(fontPanel);

    appearance->Add(label(appearancePage, "Text:", "FDIALOGOPTIONS_FONT_WEIGHT"), 0, wxALIGN_CENTER_VERTICAL);
    fontBoldBox = check(appearancePage, ID_FONT_BOLD, "Bold", "FDIALOGOPTIONS_FONT_BOLD");
    appearance->Add(fontBoldBox);
    {
        framePage(appearancePage, appearance);
    }

    // Play.
    playPage = NewPage(notebook);
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        hideBiddingBox = check(playPage, ID_HIDE_BIDDING, "Hide bidding after the lead", "FDIALOGOPTIONS_HIDE_BIDDING");
        defaultPassBox = check(playPage, ID_DEFAULT_PASS, "Select pass as default bid in bidding box",
                               "FDIALOGOPTIONS_DEFAULT_PASS");
        playByKeyboardBox = check(playPage, ID_PLAY_BY_KEYBOARD, "Allow play by keyboard",
                                  "FDIALOGOPTIONS_PLAY_BY_KEYBOARD");
        autoEnterPBKBox = check(playPage, ID_AUTO_ENTER_PBK, "Auto accepts command when playing by keyboard",
                                "FDIALOGOPTIONS_AUTO_ENTER_PBK");
        column->Add(hideBiddingBox, 0, wxALL, 5);
        column->Add(defaultPassBox, 0, wxALL, 5);
        column->Add(playByKeyboardBox, 0, wxALL, 5);
        // Indented under the box it depends on.
        auto* indented = new wxBoxSizer(wxHORIZONTAL);
        indented->AddSpacer(20);
        indented->Add(autoEnterPBKBox, 0, wxALL, 5);
        column->Add(indented);
        framePage(playPage, column);
    }

    // Chat.
    chatPage = NewPage(notebook);
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        autoShowChatBox = check(chatPage, ID_AUTO_SHOW_CHAT, "Open on incoming private message",
                                "FDIALOGOPTIONS_AUTO_SHOW_CHAT");
        chatOnTopBox = check(chatPage, ID_CHAT_ON_TOP, "Show default on top", "FDIALOGOPTIONS_CHAT_ON_TOP");
        column->Add(autoShowChatBox, 0, wxALL, 5);
        column->Add(chatOnTopBox, 0, wxALL, 5);
        framePage(chatPage, column);
    }

    // Sound.
    soundPage = NewPage(notebook);
    {
        auto* grid = new wxFlexGridSizer(2, 6, 20);
        beepBiddingBox = check(soundPage, ID_SOUND_BIDDING, "At bid turn", "FDIALOGOPTIONS_SOUND_AT_BIDDING_TURN");
        beepPrivateBox = check(soundPage, ID_SOUND_PRIVATE, "At private messages",
                               "FDIALOGOPTIONS_SOUND_AT_PRIVATE_MESSAGES");
        beepPlayingBox = check(soundPage, ID_SOUND_PLAYING, "At play turn", "FDIALOGOPTIONS_SOUND_AT_PLAYING_TURN");
        grid->Add(beepBiddingBox);
        grid->Add(beepPrivateBox);
        grid->Add(beepPlayingBox);
        framePage(soundPage, grid);
    }

    // Startup.
    startupPage = NewPage(notebook);
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        autoLoginBox = check(startupPage, ID_AUTO_LOGIN, "Auto login at program start", "FDIALOGOPTIONS_AUTO_LOGIN");
        autoShowTablesBox = check(startupPage, ID_AUTO_SHOW_TABLES, "Auto show tables after login",
                                  "FDIALOGOPTIONS_AUTO_SHOW_TABLES");
        column->Add(autoLoginBox, 0, wxALL, 5);
        column->Add(autoShowTablesBox, 0, wxALL, 5);
        framePage(startupPage, column);
    }

    // Advanced.
    advancedPage = NewPage(notebook);
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->AddSpacer(50);
        restoreWindowsButton = new wxButton(advancedPage, ID_RESTORE_WINDOWS, "Restore windows");
        captions.emplace_back(restoreWindowsButton, "FDIALOGOPTIONS_CLEAR_FRAME_SETTINGS");
        column->Add(restoreWindowsButton, 0, wxALIGN_CENTER_HORIZONTAL);
        advancedPage->SetSizer(column);
    }

    // This order must match the table of page captions in LoadCaptions, which pairs texts and
    // pages by position.
    notebook->AddPage(appearancePage, "Appearance");
    notebook->AddPage(playPage, "Play");
    notebook->AddPage(chatPage, "Chat");
    notebook->AddPage(soundPage, "Sound");
    notebook->AddPage(startupPage, "Startup");
    notebook->AddPage(advancedPage, "Advanced");

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    okButton = new wxButton(this, ID_OK, "OK");
    cancelButton = new wxButton(this, ID_CANCEL, "Cancel");
    captions.emplace_back(okButton, "BUTTON_OK");
    captions.emplace_back(cancelButton, "BUTTON_CANCEL");
    buttons->Add(okButton, 0, wxRIGHT, 5);
    buttons->Add(cancelButton, 0);
    // Enter presses OK unless the control that has the focus uses the key itself.
    okButton->SetDefault();
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, BORDER);
    SetSizer(top);

    // Asked before the page changes, while the handler can still veto it; the event that follows a
    // change would come too late.
    viewModeBook->Bind(wxEVT_CHOICEBOOK_PAGE_CHANGING, &OptionsDialog::OnViewModeChanging, this);
    for (int id : {ID_CARDS_PRESET_1, ID_CARDS_PRESET_2, ID_CARDS_PRESET_3, ID_DIAGRAM_PRESET_1, ID_DIAGRAM_PRESET_2,
                   ID_DIAGRAM_PRESET_3})
        Bind(wxEVT_BUTTON, &OptionsDialog::OnPresetColour, this, id);
    Bind(wxEVT_CHECKBOX, &OptionsDialog::OnPlayByKeyboard, this, ID_PLAY_BY_KEYBOARD);
    Bind(wxEVT_BUTTON, &OptionsDialog::OnRestoreWindows, this, ID_RESTORE_WINDOWS);
    Bind(wxEVT_BUTTON, &OptionsDialog::OnOk, this, ID_OK);
    // The modal result is wxCANCEL, and OnOk's is wxOK. These are not the wxID_ values that
    // wxDialog itself returns, so code that shows the dialog has to compare with these.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxCANCEL); }, ID_CANCEL);
    // Escape presses Cancel, as in the program's other dialogs (the close
    // box stays the toolkit's).
    EscapePresses(*this, ID_CANCEL);
}

void OptionsDialog::LoadCaptions()
{
    Err::Guard("void OptionsDialog::LoadCaptions()", [&] {
        SetTitle(controlsvc::Text("FDIALOGOPTIONS"));
        static const char* const pages[] = {"FDIALOGOPTIONS_APPEARANCE", "FDIALOGOPTIONS_PLAY",
                                            "FDIALOGOPTIONS_CHAT",       "FDIALOGOPTIONS_SOUND",
                                            "FDIALOGOPTIONS_STARTUP",    "FDIALOGOPTIONS_ADVANCED"};
        // The second limit keeps the index inside the table of six texts, should the notebook ever
        // get more pages than that.
        for (size_t i = 0; i < notebook->GetPageCount() && i < 6; ++i)
            notebook->SetPageText(i, controlsvc::Text(pages[i]));
        for (const auto& [control, key] : captions)
            control->SetLabel(controlsvc::Text(key.c_str()));
        // The choices keep their selection across the refill.
        const int language = SelectedValue(languageChoice, 0);
        // On the first call nothing is chosen yet: the fallback 0 matches no item and the choice
        // stays empty until LoadValues. On a later call the user's unsaved choice survives.
        const int cardLanguage = SelectedValue(cardLanguageChoice, 0);
        FillLanguages(languageChoice, controlsvc::Text("STR_LANGUAGE_ENGLISH"), controlsvc::Text("STR_LANGUAGE_DUTCH"));
        FillLanguages(cardLanguageChoice, controlsvc::Text("STR_LANGUAGE_ENGLISH"),
                      controlsvc::Text("STR_LANGUAGE_DUTCH"));
        SelectByValue(languageChoice, language);
        SelectByValue(cardLanguageChoice, cardLanguage);
        viewModeBook->SetPageText(0, controlsvc::Text("FDIALOGOPTIONS_VIEW_MODE_CARDS"));
        viewModeBook->SetPageText(1, controlsvc::Text("FDIALOGOPTIONS_VIEW_MODE_DIAGRAM"));
    });
    // Both rows show the same three configured colours. OnPresetColour reads the same array with
    // the same index, so a button gives the colour it shows.
    for (int i = 0; i < 3; ++i) {
        const wxColour preset = TheConfig().presetColours[i];
        cardsPresetButtons[i]->SetBackgroundColour(preset);
        diagramPresetButtons[i]->SetBackgroundColour(preset);
    }
    // GTK leaves the tabs out of the notebook's best size: make room for
    // all of them so that none hides behind the scroll arrows.
    int tabs = 0;
    // Each tab counts as its text plus 40 pixels: six texts of 60 pixels ask for 600. The
    // notebook's own best width wins when it is larger, and the -1 below leaves the height free.
    // The texts must be final by now, which is why this follows the loop that sets them.
    for (size_t i = 0; i < notebook->GetPageCount(); ++i)
        tabs += notebook->GetTextExtent(notebook->GetPageText(i)).x + 2 * TAB_PADDING;
    notebook->SetMinSize(wxSize(std::max(tabs, notebook->GetBestSize().x), -1));
    FitToScreen();
}

// Gives the pages back as the scrolled windows NewPage made, in tab order. The cast yields null
// for a null pointer or a plain panel, and such a page is left out instead of failing in
// FitToScreen.
std::vector<wxScrolledWindow*> OptionsDialog::Pages() const
{
    std::vector<wxScrolledWindow*> pages;
    for (wxPanel* page : {appearancePage, playPage, chatPage, soundPage, startupPage, advancedPage})
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(page))
            pages.push_back(scrolled);
    return pages;
}

void OptionsDialog::FitToScreen()
{
    // Each page asks for its whole content; where the dialog would then be
    // higher than the usable screen, the pages ask for less and scroll.
    std::vector<wxScrolledWindow*> pages = Pages();
    // Grows to the largest width and the largest height found on any page: pages of 400 by 500 and
    // 450 by 200 give 450 by 500. All pages then ask for this one size.
    wxSize content(0, 0);
    for (wxScrolledWindow* page : pages) {
        page->SetMinSize(wxDefaultSize);
        if (page->GetSizer())
            content.IncTo(page->GetSizer()->GetMinSize());
    }
    // At least one pixel, because a scroll rate of 0 switches scrolling off. That is just what the
    // 0 for the horizontal direction does below.
    const int step = std::max(1, GetCharHeight());
    for (wxScrolledWindow* page : pages) {
        page->SetScrollRate(0, step);
        page->SetMinSize(content);
    }
    // The dialog has to take its full size first, since the excess below is measured from its real
    // height.
    Layout();
    Fit();
    // The room below the main window's menus, where the dialog opens.
    const wxRect area = RoomClearOfOwnersMenus(this);
    // With a dialog of 700 and room for 600 the excess is 100, and pages that asked for 500 now
    // ask for 400. An empty area means no usable measure, and the pages keep their full size.
    const int excess = GetSize().y - area.height;
    if (!area.IsEmpty() && excess > 0) {
        const int scrollBar = std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
        // The width grows by the scroll bar so that the bar does not take room from the controls.
        // The metric is -1 where the system has none, hence the lower bound of 0. However low the
        // screen, a page keeps three text lines of height.
        const wxSize lower(content.x + scrollBar, std::max(3 * step, content.y - excess));
        for (wxScrolledWindow* page : pages)
            page->SetMinSize(lower);
    }
    // Fitted by its sizer, its least size too (the one its whole pages gave
    // it would keep it higher than a low room): the size asked for is its
    // own area's, which the toolkit keeps when the desktop's frame turns out
    // other than it believed. A size set to the whole window (Fit) it keeps
    // as the whole size instead, and the frame comes off the contents: OK
    // and Cancel cut at the bottom. The toolkit believes in no frame at all
    // once the desktop has let a window of the dialog's kind go (the tables
    // window closed, Options itself at its last opening): it clears that
    // window's frame extents, which the toolkit takes for those of the whole
    // kind.
    FitToContents(this);
    // Until the notebook first gives its pages their place, each page has
    // at least the size it asks for: laid out smaller, a page cuts its
    // controls below their least size, which the toolkit cannot draw.
    for (wxScrolledWindow* page : pages) {
        wxSize size = page->GetSize();
        size.IncTo(page->GetMinSize());
        page->SetSize(size);
        // Takes the scrollable size from the page's sizer, so that the scroll bar reaches the last
        // control.
        page->FitInside();
    }
}

// ---- values ------------------------------------------------------------------------------

void OptionsDialog::LoadValues()
{
    // The radio buttons further down are chosen with a last resort for unexpected numbers, so one
    // button of each group is always set: a cardOrder of 5 selects Alternating.
    const CConfig& c = TheConfig();
    SelectByValue(languageChoice, c.languageToSave);
    SelectByValue(cardLanguageChoice, c.cardLanguage);

    // ChangeSelection sends no page events, unlike SetSelection, so loading does not raise the
    // question of OnViewModeChanging. Selecting the page that is already shown does nothing; going
    // by way of page 1 makes the step to page 0 a real change.
    if (c.viewModeToSave == 0) {
        viewModeBook->ChangeSelection(1);
        viewModeBook->ChangeSelection(0);
    } else {
        viewModeBook->ChangeSelection(1);
    }
    // Nothing is agreed to yet: the user's first switch of the view mode will ask.
    viewModeChanged = false;

    (c.cardOrder == 2 ? suitByRankButton : suitAlternateButton)->SetValue(true);
    (c.cardFace == 0 ? classicButton : modernButton)->SetValue(true);
    (c.sizeIndex == 0 ? sizeSmallButton : sizeRegularButton)->SetValue(true);
    (c.chatSizeIndex == 2 ? fontLargeButton : c.chatSizeIndex == 1 ? fontRegularButton : fontSmallButton)
        ->SetValue(true);
    (c.moveTrumps == 2 ? trumpsAllButton : c.moveTrumps == 1 ? trumpsDummyButton : trumpsNoneButton)->SetValue(true);

    fourColourDeckBox->SetValue(c.fourColourDeck);
    trickCounterBox->SetValue(c.showTrickCounter);
    fontBoldBox->SetValue(c.fontBold);
    backOfCardBox->SetValue(c.showBackOfCard);
    hideBiddingBox->SetValue(c.hideBidding);
    defaultPassBox->SetValue(c.defaultPass);
    playByKeyboardBox->SetValue(c.playByKeyboard);
    autoShowChatBox->SetValue(c.autoShowChat);
    chatOnTopBox->SetValue(c.chatOnTop);
    // The indices do not follow the order on the page: 0 is the bid turn, 1 the play turn and 2
    // private messages. SaveValues uses the same numbers.
    beepBiddingBox->SetValue(c.beep[0]);
    beepPrivateBox->SetValue(c.beep[2]);
    beepPlayingBox->SetValue(c.beep[1]);
    autoLoginBox->SetValue(c.autoLogin);
    autoShowTablesBox->SetValue(c.autoShowTables);
    cardSpacingSlider->SetValue(c.cardSpacing);
    diagramColourPicker->SetColour(c.dgBackgroundColour);
    cardsColourPicker->SetColour(c.ccBackgroundColour);

    autoEnterPBKBox->SetValue(c.autoEnterPBK);
    // Enabled only while keyboard play is on, as OnPlayByKeyboard keeps it afterwards. The tick is
    // set either way, so the stored value shows even when the box is grey.
    autoEnterPBKBox->Enable(c.playByKeyboard);
}

// The old values have to be copied before the first assignment, because c is the live
// configuration and the comparisons in the later steps would otherwise compare each value with
// itself.
void OptionsDialog::SaveValues()
{
    CConfig& c = TheConfig();

    // 1. What is in use now.
    const int languageInUse = c.languageInEffect;
    const int cardOrder = c.cardOrder;
    const int cardLanguage = c.cardLanguage;
    const bool fontBold = c.fontBold;
    const int sizeIndex = c.sizeIndex;
    const int cardFace = c.cardFace;
    const int chatSizeIndex = c.chatSizeIndex;
    const bool showBackOfCard = c.showBackOfCard;
    const int moveTrumps = c.moveTrumps;
    const int cardSpacing = c.cardSpacing;
    const bool fourColourDeck = c.fourColourDeck;
    const int viewMode = c.viewModeToSave;
    // Fetched before and after the writing, so that the comparison is about the table's resulting
    // colour and not about the two pickers.
    const wxColour tableColour = c.GetTableBackgroundColour();

    // 2.
    c.languageToSave = SelectedValue(languageChoice, c.languageToSave);
    // A choice with nothing selected keeps the stored number: a cardLanguage of 3 matches no item,
    // shows as empty and is still 3 after OK.
    c.cardLanguage = SelectedValue(cardLanguageChoice, c.cardLanguage);
    // The numbers here and below must mirror those in LoadValues. Unexpected ones are replaced on
    // the way: a stored cardOrder of 5 showed as Alternating, comes back as 1 and counts as a
    // change of appearance.
    c.cardOrder = suitAlternateButton->GetValue() ? 1 : 2;
    c.sizeIndex = sizeSmallButton->GetValue() ? 0 : 1;
    c.cardFace = classicButton->GetValue() ? 0 : 1;
    c.chatSizeIndex = fontRegularButton->GetValue() ? 1 : fontLargeButton->GetValue() ? 2 : 0;
    c.chatOnTop = chatOnTopBox->GetValue();
    c.fourColourDeck = fourColourDeckBox->GetValue();
    c.showBackOfCard = backOfCardBox->GetValue();
    c.moveTrumps = trumpsAllButton->GetValue() ? 2 : trumpsDummyButton->GetValue() ? 1 : 0;
    c.showTrickCounter = trickCounterBox->GetValue();
    c.beep[0] = beepBiddingBox->GetValue();
    c.beep[2] = beepPrivateBox->GetValue();
    c.beep[1] = beepPlayingBox->GetValue();
    c.autoLogin = autoLoginBox->GetValue();
    c.autoShowTables = autoShowTablesBox->GetValue();
    c.autoShowChat = autoShowChatBox->GetValue();
    c.hideBidding = hideBiddingBox->GetValue();
    c.defaultPass = defaultPassBox->GetValue();
    c.fontBold = fontBoldBox->GetValue();
    c.cardSpacing = cardSpacingSlider->GetValue();
    c.dgBackgroundColour = diagramColourPicker->GetColour();
    c.ccBackgroundColour = cardsColourPicker->GetColour();
    c.viewModeToSave = viewModeBook->GetSelection() == 1 ? 1 : 0;
    c.playByKeyboard = playByKeyboardBox->GetValue();
    // Read even while the box is disabled, so the tick is remembered when keyboard play is turned
    // off.
    c.autoEnterPBK = autoEnterPBKBox->GetValue();

    // 3.
    if (c.languageToSave != languageInUse) {
        languageChanged = true;
        MessageDialog::Show(controlsvc::Text("MSG_DIALOG_OPTIONS_LANGUAGE_CHANGE"), "Tolvenmark", this, wxOK);
    }

    // 4.
    appearanceChanged = cardOrder != c.cardOrder || cardLanguage != c.cardLanguage || fontBold != c.fontBold ||
                        sizeIndex != c.sizeIndex || cardFace != c.cardFace || chatSizeIndex != c.chatSizeIndex ||
                        showBackOfCard != c.showBackOfCard || moveTrumps != c.moveTrumps ||
                        cardSpacing != c.cardSpacing || fourColourDeck != c.fourColourDeck ||
                        !SameColour(tableColour, c.GetTableBackgroundColour());

    // 5.
    viewModeChanged = viewMode != c.viewModeToSave;
}

// ---- events -------------------------------------------------------------------------------

void OptionsDialog::OnViewModeChanging(wxBookCtrlEvent& event)
{
    Err::Guard("OptionsDialog::OnViewModeChanging(wxChoicebookEvent&)", [&] {
        // While the dialog is open, this flag means that the user has agreed to a change, so he is
        // asked only once. SaveValues then gives it its final meaning, whether the saved mode
        // differs: switching from Cards to Diagram and back asks once and ends as false.
        if (viewModeChanged)
            return;
        if (MessageDialog::Show(controlsvc::Text("MSG_DIALOG_OPTIONS_VIEWMODE_CHANGE"), "Tolvenmark", this,
                                wxOK | wxCANCEL, wxOK) == wxOK)
            viewModeChanged = true;
        else
            event.Veto();
    });
}

// Changes only the picker; the configuration gets the colour in SaveValues, so Cancel drops it.
// The diagram's and the cards' buttons share the three presets but set their own picker.
void OptionsDialog::OnPresetColour(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_CARDS_PRESET_1: cardsColourPicker->SetColour(TheConfig().presetColours[0]); break;
    case ID_CARDS_PRESET_2: cardsColourPicker->SetColour(TheConfig().presetColours[1]); break;
    case ID_CARDS_PRESET_3: cardsColourPicker->SetColour(TheConfig().presetColours[2]); break;
    case ID_DIAGRAM_PRESET_1: diagramColourPicker->SetColour(TheConfig().presetColours[0]); break;
    case ID_DIAGRAM_PRESET_2: diagramColourPicker->SetColour(TheConfig().presetColours[1]); break;
    case ID_DIAGRAM_PRESET_3: diagramColourPicker->SetColour(TheConfig().presetColours[2]); break;
    default: break;
    }
}

void OptionsDialog::OnPlayByKeyboard(wxCommandEvent& event)
{
    // Only the availability changes; the dependent box keeps its tick and shows it again when
    // keyboard play is turned back on.
    autoEnterPBKBox->Enable(playByKeyboardBox->GetValue());
    event.Skip();
}

void OptionsDialog::OnRestoreWindows(wxCommandEvent&)
{
    Err::Guard("OptionsDialog::OnRestoreWindows(wxCommandEvent&)", [&] {
        if (MessageDialog::Show(controlsvc::Text("FDIALOGOPTIONS_CLEAR_FRAME_SETTINGS_WARNING"), "Tolvenmark", this,
                                wxOK | wxCANCEL, wxOK) != wxOK)
            return;
        // Takes effect on the configuration at once, after the user has agreed to the warning.
        // Leaving the dialog with Cancel does not bring the settings back.
        TheConfig().ClearScreenSettings();
        MessageDialog::Show(controlsvc::Text("FDIALOGOPTIONS_RESTART"), "Tolvenmark", this, wxOK);
    });
}

void OptionsDialog::OnOk(wxCommandEvent&)
{
    Err::Guard("OptionsDialog::OnOk(wxCommandEvent&)", [&] {
        SaveValues();
    });
    // Comes after SaveValues, so that the new values and the change flags are in place when
    // ShowModal returns wxOK.
    EndModal(wxOK);
}
