// The options dialog under Xvfb: every control against the setting it
// changes (the change survives a restart of the settings store and touches
// nothing else), the redraw flag, the restart questions, Cancel, and
// "Restore windows"; none of it with a complaint of the toolkit on the
// standard error.
#include "app/config.h"
#include "app/language.h"
#include "controls/labelctrl.h"
#include "controls/support/modaltesting.h"
#include "support/eventpump.h"
#include "support/gtkcomplaints.h"
#include "support/gtkdisplay.h"
#include "user/optionsdialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/choicebk.h>
#include <wx/clrpicker.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Snapshot = std::map<std::string, std::string>;

// For an opaque colour the CSS form is "rgb(10, 20, 30)", blanks included, and the expected values
// in the cases below are spelled the same way to compare equal as text.
std::string Colour(const wxColour& c)
{
    return c.GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
}

// Every setting the dialog edits, by its key.
Snapshot Take(const CConfig& c)
{
    // Everything becomes decimal text, a bool as "1" or "0", so that settings of different types
    // fit one map and two snapshots compare in a single expectation. Language and view mode are
    // taken from their ToSave fields, because the values in effect do not follow a change until
    // the next start.
    auto n = [](long v) { return std::to_string(v); };
    return {
        {"Language", n(c.languageToSave)},   {"CardLanguage", n(c.cardLanguage)},
        {"ViewMode", n(c.viewModeToSave)},   {"FourColourDeck", n(c.fourColourDeck)},
        {"CardFace", n(c.cardFace)},         {"SizeIndex", n(c.sizeIndex)},
        {"ShowTrickCounter", n(c.showTrickCounter)}, {"ChatSizeIndex", n(c.chatSizeIndex)},
        {"FontBold", n(c.fontBold)},         {"CCBackgroundColour", Colour(c.ccBackgroundColour)},
        {"CardOrder", n(c.cardOrder)},       {"MoveTrumps", n(c.moveTrumps)},
        {"CardSpacing", n(c.cardSpacing)},   {"ShowBackOfCard", n(c.showBackOfCard)},
        {"DGBackgroundColour", Colour(c.dgBackgroundColour)}, {"HideBidding", n(c.hideBidding)},
        {"DefaultPass", n(c.defaultPass)},   {"PlayByKeyboard", n(c.playByKeyboard)},
        {"AutoEnterPBK", n(c.autoEnterPBK)}, {"AutoShowChat", n(c.autoShowChat)},
        {"ChatOnTop", n(c.chatOnTop)},       {"Beep0", n(c.beep[0])},
        {"Beep1", n(c.beep[1])},             {"Beep2", n(c.beep[2])},
        {"AutoLogin", n(c.autoLogin)},       {"AutoShowTables", n(c.autoShowTables)},
    };
}

// Looks through the dialog's whole window tree. An id that is absent, or belongs to a control of
// another type than T, records a failure and gives null; most callers use the result unchecked, so
// the id and T must match.
template <typename T>
T* Find(wxWindow* dialog, int id)
{
    auto* control = dynamic_cast<T*>(dialog->FindWindow(id));
    EXPECT_NE(nullptr, control) << "no control " << id;
    return control;
}

// Changes a control as the user would, with the event the toolkit sends.
void SetCheck(wxWindow* dialog, int id, bool value)
{
    auto* box = Find<wxCheckBox>(dialog, id);
    // SetValue sends no event by itself. The event is therefore built and processed by hand below,
    // and since ProcessEvent runs the handlers before it returns, the caller can check their
    // effects on other controls at once.
    box->SetValue(value);
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetInt(value ? 1 : 0);
    event.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(event);
}

void Choose(wxWindow* dialog, int id)
{
    auto* button = Find<wxRadioButton>(dialog, id);
    // Setting one button clears the others of its group, so a case names just the button it wants.
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void Select(wxWindow* dialog, int id, int item)
{
    // No event goes out here, so what counts is the item the control holds when OK is pressed.
    // Items count from 0.
    Find<wxChoice>(dialog, id)->SetSelection(item);
}

void Slide(wxWindow* dialog, int id, int value)
{
    // As with the drop-down, the value is set without an event and has to be picked up from the
    // slider at OK.
    Find<wxSlider>(dialog, id)->SetValue(value);
}

void Pick(wxWindow* dialog, int id, const wxColour& colour)
{
    // Sets the colour silently, without the event a user's choice in the picker would send.
    Find<wxColourPickerCtrl>(dialog, id)->SetColour(colour);
}

void Press(wxWindow* dialog, int id)
{
    // A button that can't be clicked fails the test by its id but does not stop it.
    EXPECT_TRUE(ClickButton(dialog, id)) << "button " << id;
}

// The view-mode page, as the drop-down above the book changes it.
void ShowViewModePage(wxWindow* dialog, int page)
{
    // SetSelection, unlike ChangeSelection, sends the page-changing events. The dialog's restart
    // question can thus open and be answered inside this call, and a refused change leaves the old
    // page selected when it returns.
    Find<wxChoicebook>(dialog, OptionsDialog::ID_VIEW_MODE_BOOK)->SetSelection(page);
}

// Answers a message box with a button flag, keeping its text.
ModalScript::Action Answer(int flag, std::string* text = nullptr)
{
    // The action runs later, inside the message box's own modal loop, and writes through the
    // pointer then, so the string behind `text` must outlive the Run call that uses the action.
    return [flag, text](wxDialog* dialog) {
        auto* box = dynamic_cast<MessageDialog*>(dialog);
        ASSERT_NE(nullptr, box) << "expected a message box, got \"" << dialog->GetTitle() << "\"";
        EXPECT_EQ("Tolvenmark", box->GetTitle());
        if (text)
            *text = box->GetLabelCtrl()->GetLabel().utf8_string();
        // The box is asked which button stands for the flag, as the click goes by window id and
        // not by flag.
        ClickButton(box, box->GetButton(flag)->GetId());
    };
}

// Gives each test its own settings directory, English texts and a fresh store, and runs the dialog
// under a script of answers. The store can be dropped and reopened within a test, which is how a
// restart of the program is played.
class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/tolvenmark-options-XXXXXX";
        // mkdtemp writes the final name over the X's in place, so the template has to be a
        // writable array.
        dir = ::mkdtemp(tmpl);
        translations = std::make_unique<Language>(1, 1);
        translations->Install();
        Restart();
        // Started last, so that TearDown judges the output of the test itself and not that of the
        // set-up.
        complaints = std::make_unique<StderrCapture>();
    }
    void TearDown() override
    {
        // The dialog opened, its pages shown and scrolled, without a
        // complaint of the toolkit.
        EXPECT_EQ(std::vector<std::string>{}, GtkComplaints(complaints->Text()));
        complaints.reset();
        config = nullptr;
        // The store saves itself when it goes, so it has to go before its directory is removed;
        // `config` is cleared first so that it is not left pointing at a destroyed object.
        store.reset();
        translations.reset();
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    // Opens the settings as a new start of the program would.
    CConfig& Restart()
    {
        // The old store is dropped before the new one is built, not replaced in one assignment.
        // Otherwise the new one would read the file before the old one had written its last state
        // to it.
        config = nullptr;
        store.reset();
        ConfigEnvironment environment = ConfigEnvironment::InDirectory(wxString::FromUTF8(dir));
        // Fixed values in place of the real screen and system language, so that the defaults the
        // cases compare against are the same on every machine.
        environment.displaySize = wxSize(1920, 1080);
        environment.systemLanguage = 1;
        environment.resourcePath = "/usr/share/tolvenmark";
        store = std::make_unique<CConfig>(environment);
        config = store.get();
        return *store;
    }

    // Settings as on a first start (the store saves itself when it goes,
    // so it goes before its file).
    CConfig& Fresh()
    {
        config = nullptr;
        store.reset();
        // With the file gone, Restart finds nothing stored and the defaults apply. The -f lets
        // this pass when no file was written yet.
        std::system(("rm -f '" + dir + "/tolvenmark.conf'").c_str());
        return Restart();
    }

    // Opens the dialog as the main window does; `act` runs inside its modal
    // run and must end it. Returns what ShowModal returned.
    int Run(const std::function<void(OptionsDialog*)>& act, const std::vector<ModalScript::Action>& boxes = {},
            bool* appearance = nullptr, bool* languageChanged = nullptr)
    {
        // The script must be filled before ShowModal, which does not return until the dialog has
        // ended. Its entries are used in order: first the options dialog, then one entry for each
        // message box in the order they open.
        ModalScript script;
        script.Expect([act](wxDialog* dialog) { act(dynamic_cast<OptionsDialog*>(dialog)); });
        for (const auto& box : boxes)
            script.Expect(box);
        OptionsDialog dialog(nullptr, OptionsDialog::ID_DIALOG, "Options", wxDefaultPosition, wxSize(400, 300),
                             wxDEFAULT_DIALOG_STYLE);
        // `act` and the answers to the boxes all run inside this call. The dialog object lives on
        // the stack, so its two flags are copied out below before it goes.
        const int result = dialog.ShowModal();
        if (appearance)
            *appearance = dialog.appearanceChanged;
        if (languageChanged)
            *languageChanged = dialog.languageChanged;
        return result;
    }

    std::string dir;
    // Holds what the toolkit prints during a test until TearDown reads it.
    std::unique_ptr<StderrCapture> complaints;
    std::unique_ptr<Language> translations;
    // Owns the settings that the program reaches through the global `config`; the two are always
    // changed together.
    std::unique_ptr<CConfig> store;
};

}  // namespace

// Each case starts from the defaults, changes one control, presses OK, saves and reopens the
// store. The snapshot must then differ from the defaults in the one key of the case: for
// "FontBold" that entry goes from "0" to "1" and the other 25 stay as they were.
TEST_F(OptionsDialogTest, EachControlChangesItsSettingWhichSurvivesARestart)
{
    using D = OptionsDialog;
    struct Case {
        // A key of the map that Take returns.
        const char* key;
        std::string value;  // after OK and a restart
        std::function<void(wxWindow*)> change;
        bool appearance;    // the redraw flag
        // Answers to the message boxes the change brings up, in order. A language change brings
        // its box at OK, a view-mode change while the page is being switched.
        std::vector<ModalScript::Action> boxes;
    };
    // The language drop-downs count from 0 and the settings from 1, so item 1 is stored as "2". A
    // setting may have several rows: MoveTrumps has one for "1" and one for "0", which requires
    // its default to be something else. AutoEnterPBK is ticked while play by keyboard is off, so
    // its box is disabled at the time, and the value must be stored all the same.
    const Case cases[] = {
        // Appearance.
        {"Language", "2", [](wxWindow* d) { Select(d, D::ID_LANGUAGE, 1); }, false, {Answer(wxOK)}},
        {"CardLanguage", "2", [](wxWindow* d) { Select(d, D::ID_CARD_LANGUAGE, 1); }, true, {}},
        {"ViewMode", "1", [](wxWindow* d) { ShowViewModePage(d, 1); }, false, {Answer(wxOK)}},
        {"FourColourDeck", "1", [](wxWindow* d) { SetCheck(d, D::ID_FOUR_COLOUR_DECK, true); }, true, {}},
        {"CardFace", "0", [](wxWindow* d) { Choose(d, D::ID_CLASSIC); }, true, {}},
        {"SizeIndex", "0", [](wxWindow* d) { Choose(d, D::ID_SIZE_SMALL); }, true, {}},
        {"ShowTrickCounter", "0", [](wxWindow* d) { SetCheck(d, D::ID_TRICK_COUNTER, false); }, false, {}},
        {"ChatSizeIndex", "2", [](wxWindow* d) { Choose(d, D::ID_FONT_SIZE_LARGE); }, true, {}},
        {"FontBold", "1", [](wxWindow* d) { SetCheck(d, D::ID_FONT_BOLD, true); }, true, {}},
        // The Cards page of the view-mode book.
        {"CCBackgroundColour", "rgb(10, 20, 30)", [](wxWindow* d) { Pick(d, D::ID_CARDS_COLOUR, wxColour(10, 20, 30)); },
         true, {}},
        {"CCBackgroundColour", "rgb(192, 220, 192)", [](wxWindow* d) { Press(d, D::ID_CARDS_PRESET_2); }, true, {}},
        {"CCBackgroundColour", "rgb(185, 215, 236)", [](wxWindow* d) { Press(d, D::ID_CARDS_PRESET_3); }, true, {}},
        {"CardOrder", "2", [](wxWindow* d) { Choose(d, D::ID_SUIT_BY_RANK); }, true, {}},
        {"MoveTrumps", "1", [](wxWindow* d) { Choose(d, D::ID_MOVE_TRUMPS_DUMMY); }, true, {}},
        {"MoveTrumps", "0", [](wxWindow* d) { Choose(d, D::ID_MOVE_TRUMPS_NONE); }, true, {}},
        {"CardSpacing", "22", [](wxWindow* d) { Slide(d, D::ID_CARD_SPACING, 22); }, true, {}},
        {"ShowBackOfCard", "0", [](wxWindow* d) { SetCheck(d, D::ID_BACK_OF_CARD, false); }, true, {}},
        // The Diagram page: its colour is not in use in the cards view.
        {"DGBackgroundColour", "rgb(0, 128, 0)", [](wxWindow* d) { Press(d, D::ID_DIAGRAM_PRESET_1); }, false, {}},
        {"DGBackgroundColour", "rgb(192, 220, 192)", [](wxWindow* d) { Press(d, D::ID_DIAGRAM_PRESET_2); }, false,
         {}},
        {"DGBackgroundColour", "rgb(1, 2, 3)", [](wxWindow* d) { Pick(d, D::ID_DIAGRAM_COLOUR, wxColour(1, 2, 3)); },
         false, {}},
        // Play.
        {"HideBidding", "0", [](wxWindow* d) { SetCheck(d, D::ID_HIDE_BIDDING, false); }, false, {}},
        {"DefaultPass", "1", [](wxWindow* d) { SetCheck(d, D::ID_DEFAULT_PASS, true); }, false, {}},
        {"PlayByKeyboard", "1", [](wxWindow* d) { SetCheck(d, D::ID_PLAY_BY_KEYBOARD, true); }, false, {}},
        {"AutoEnterPBK", "1", [](wxWindow* d) { SetCheck(d, D::ID_AUTO_ENTER_PBK, true); }, false, {}},
        // Chat.
        {"AutoShowChat", "1", [](wxWindow* d) { SetCheck(d, D::ID_AUTO_SHOW_CHAT, true); }, false, {}},
        {"ChatOnTop", "1", [](wxWindow* d) { SetCheck(d, D::ID_CHAT_ON_TOP, true); }, false, {}},
        // Sound.
        {"Beep0", "0", [](wxWindow* d) { SetCheck(d, D::ID_SOUND_BIDDING, false); }, false, {}},
        {"Beep2", "0", [](wxWindow* d) { SetCheck(d, D::ID_SOUND_PRIVATE, false); }, false, {}},
        {"Beep1", "0", [](wxWindow* d) { SetCheck(d, D::ID_SOUND_PLAYING, false); }, false, {}},
        // Startup.
        {"AutoLogin", "1", [](wxWindow* d) { SetCheck(d, D::ID_AUTO_LOGIN, true); }, false, {}},
        {"AutoShowTables", "0", [](wxWindow* d) { SetCheck(d, D::ID_AUTO_SHOW_TABLES, false); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        // Defaults again for every case, so that no case depends on what an earlier one stored.
        Snapshot expected = Take(Fresh());
        // A mistyped key would otherwise be added to the map by the [] below, and the failure
        // would look like one of the dialog.
        ASSERT_TRUE(expected.count(c.key));
        // A case that sets the value already there would pass even if the control did nothing.
        EXPECT_NE(c.value, expected[c.key]) << "the default already";
        expected[c.key] = c.value;

        // Starts as the opposite of what is expected, so the check below can't pass on a leftover
        // value.
        bool appearance = !c.appearance;
        const int result = Run(
            [&](OptionsDialog* dialog) {
                c.change(dialog);
                Press(dialog, OptionsDialog::ID_OK);
            },
            c.boxes, &appearance);
        EXPECT_EQ(wxOK, result);
        EXPECT_EQ(c.appearance, appearance);
        config->Save();  // what the main window does after OK
        // Compares the whole snapshot as read back from the file, which catches both a change that
        // was lost and one that spilled into another setting.
        EXPECT_EQ(expected, Take(Restart()));
    }
}

// Checks the live settings, not the file: after each way out the same store must hold what it held
// at the start. Each opening changes the controls anew, as the dialog of the run before is gone.
TEST_F(OptionsDialogTest, CancelEscapeAndTheCloseBoxChangeNothing)
{
    const Snapshot before = Take(*config);
    // Two check boxes, a radio button and a slider, so that both controls that send events and one
    // that sends none are covered.
    auto changeAll = [](OptionsDialog* d) {
        SetCheck(d, OptionsDialog::ID_FONT_BOLD, true);
        SetCheck(d, OptionsDialog::ID_AUTO_LOGIN, true);
        Choose(d, OptionsDialog::ID_SUIT_BY_RANK);
        Slide(d, OptionsDialog::ID_CARD_SPACING, 30);
    };
    EXPECT_EQ(wxCANCEL, Run([&](OptionsDialog* d) {
        changeAll(d);
        Press(d, OptionsDialog::ID_CANCEL);
    }));
    EXPECT_EQ(before, Take(*config));
    // The close box ends the run with the toolkit's wxID_CANCEL, a different number from the
    // wxCANCEL of the button and of Escape. Code that calls the dialog should therefore test for
    // wxOK and not for one of the cancel values.
    EXPECT_EQ(wxID_CANCEL, Run([&](OptionsDialog* d) {
        changeAll(d);
        d->Close();
    }));
    EXPECT_EQ(before, Take(*config));
    // Escape does what Cancel does.
    EXPECT_EQ(wxCANCEL, Run([&](OptionsDialog* d) {
        changeAll(d);
        PressEscape(d);
    }));
    EXPECT_EQ(before, Take(*config));
}

TEST_F(OptionsDialogTest, ViewModeQuestionComesOnlyForTheUsersChanges)
{
    // Opening with either stored view mode asks nothing.
    for (int stored : {0, 1}) {
        // Set in the live store before opening, so the dialog has to select page 1 by itself in
        // the second round. No answers are scripted for these runs, as filling the book must not
        // bring up the question.
        config->viewModeToSave = stored;
        EXPECT_EQ(wxCANCEL, Run([&](OptionsDialog* d) {
            EXPECT_EQ(stored, Find<wxChoicebook>(d, OptionsDialog::ID_VIEW_MODE_BOOK)->GetSelection());
            Press(d, OptionsDialog::ID_CANCEL);
        }));
    }
    config->viewModeToSave = 0;
    std::string question;
    // Starts true because false is expected.
    bool appearance = true;
    EXPECT_EQ(wxOK, Run(
                        [&](OptionsDialog* d) {
                            auto* book = Find<wxChoicebook>(d, OptionsDialog::ID_VIEW_MODE_BOOK);
                            // Two answers are scripted for four page changes: Cancel for the
                            // first, OK for the second. Once OK was given, switching back and
                            // forth in the same opening must not ask again.
                            ShowViewModePage(d, 1);  // Cancel: stays
                            EXPECT_EQ(0, book->GetSelection());
                            ShowViewModePage(d, 1);  // asked again; OK
                            EXPECT_EQ(1, book->GetSelection());
                            ShowViewModePage(d, 0);  // no more questions
                            ShowViewModePage(d, 1);
                            EXPECT_EQ(1, book->GetSelection());
                            Press(d, OptionsDialog::ID_OK);
                        },
                        {Answer(wxCANCEL, &question), Answer(wxOK)}, &appearance));
    EXPECT_EQ("To change the view mode the program has to be restarted.", question);
    EXPECT_EQ(1, config->viewModeToSave);
    EXPECT_EQ(0, config->viewMode);  // in use until the next start
    // The new view mode waits for the next start, so there is nothing to redraw now.
    EXPECT_FALSE(appearance);
}

TEST_F(OptionsDialogTest, LanguageRestartMessage)
{
    std::string message;
    bool changed = false;
    // Chosen and chosen back in one opening: nothing to say.
    Run(
        [](OptionsDialog* d) {
            // Item 0 is language 1, the one in effect. Coming back to it before OK leaves no
            // difference, so no box is scripted and the flag must stay false.
            Select(d, OptionsDialog::ID_LANGUAGE, 1);
            Select(d, OptionsDialog::ID_LANGUAGE, 0);
            Press(d, OptionsDialog::ID_OK);
        },
        {}, nullptr, &changed);
    EXPECT_FALSE(changed);
    // Dutch: the message, and the texts stay English until the next start.
    Run(
        [](OptionsDialog* d) {
            Select(d, OptionsDialog::ID_LANGUAGE, 1);
            Press(d, OptionsDialog::ID_OK);
        },
        {Answer(wxOK, &message)}, nullptr, &changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ("To change the language the program has to be restarted.", message);
    EXPECT_EQ(2, config->languageToSave);
    // The choice goes to languageToSave alone; languageInEffect keeps the value the store was
    // opened with.
    EXPECT_EQ(1, config->languageInEffect);
    // Every later OK before the restart says it again.
    changed = false;
    // The drop-down is not touched in this opening, yet the message comes. It depends on the saved
    // language (2) differing from the one in effect (1), not on a change made in this run.
    Run([](OptionsDialog* d) { Press(d, OptionsDialog::ID_OK); }, {Answer(wxOK)}, nullptr, &changed);
    EXPECT_TRUE(changed);
}

TEST_F(OptionsDialogTest, SmallFontSizeAndKeyboardAcceptAreKeptAsStored)
{
    // Two stored states that the visible controls can't fully show: a chat size whose button is
    // hidden, and an option that is on while the one it depends on is off. OK must not turn either
    // into something else.
    config->chatSizeIndex = 0;
    config->playByKeyboard = false;
    config->autoEnterPBK = true;
    Run([](OptionsDialog* d) {
        auto* small = Find<wxRadioButton>(d, OptionsDialog::ID_FONT_SIZE_SMALL);
        // The hidden button carries the stored 0. With it selected, neither visible size is
        // marked, and OK writes 0 back instead of one of the sizes on show.
        EXPECT_FALSE(small->IsShown());
        EXPECT_TRUE(small->GetValue());
        EXPECT_FALSE(Find<wxRadioButton>(d, OptionsDialog::ID_FONT_SIZE_REGULAR)->GetValue());
        EXPECT_FALSE(Find<wxRadioButton>(d, OptionsDialog::ID_FONT_SIZE_LARGE)->GetValue());
        auto* accept = Find<wxCheckBox>(d, OptionsDialog::ID_AUTO_ENTER_PBK);
        // Disabled but still ticked: the box keeps the stored value while play by keyboard is off.
        EXPECT_FALSE(accept->IsEnabled());
        EXPECT_TRUE(accept->GetValue());
        SetCheck(d, OptionsDialog::ID_PLAY_BY_KEYBOARD, true);
        // Relies on the event that SetCheck sends, whose handler enables and disables this box.
        // Its tick must come through both switches unchanged.
        EXPECT_TRUE(accept->IsEnabled());
        EXPECT_TRUE(accept->GetValue());
        SetCheck(d, OptionsDialog::ID_PLAY_BY_KEYBOARD, false);
        EXPECT_FALSE(accept->IsEnabled());
        Press(d, OptionsDialog::ID_OK);
    });
    EXPECT_EQ(0, config->chatSizeIndex);
    EXPECT_TRUE(config->autoEnterPBK);
    EXPECT_FALSE(config->playByKeyboard);
}

TEST_F(OptionsDialogTest, RestoreWindowsActsAtOnceWhateverTheOutcome)
{
    config->chatOnTop = true;
    // A window setting outside the snapshot, there to show that stored window layouts are cleared
    // as well. Save puts both settings in the file, so that the restarts below have something to
    // find.
    config->WriteFormSetting("splitTable", 300);
    config->Save();
    std::string warning;
    std::string restart;
    // Declined: nothing happens.
    Run(
        [](OptionsDialog* d) {
            Press(d, OptionsDialog::ID_RESTORE_WINDOWS);
            Press(d, OptionsDialog::ID_CANCEL);
        },
        {Answer(wxCANCEL, &warning)});
    EXPECT_EQ("The position and size of the windows will be restored.", warning);
    // Restart puts a new store behind `config`, so the next run opens on the values read back from
    // the file.
    EXPECT_TRUE(Restart().chatOnTop);
    // Confirmed, then the dialog cancelled: the next start forgets them.
    Run(
        [](OptionsDialog* d) {
            // Two boxes follow this one press when it is confirmed: the warning, then the note
            // about restarting. The Cancel after them must not undo the restore.
            Press(d, OptionsDialog::ID_RESTORE_WINDOWS);
            Press(d, OptionsDialog::ID_CANCEL);
        },
        {Answer(wxOK), Answer(wxOK, &restart)});
    EXPECT_EQ("Restart Tolvenmark to activate the new settings.", restart);
    // The old store saves itself as it is dropped here, so this also shows that its last save
    // doesn't bring the old values back.
    CConfig& restarted = Restart();
    EXPECT_FALSE(restarted.chatOnTop);
    // -1 means that nothing is stored under the name any more.
    EXPECT_EQ(-1, restarted.ReadFormSetting("splitTable"));
}

TEST_F(OptionsDialogTest, EveryCaptionIsTranslatedInBothLanguages)
{
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        // Only the texts change language. The settings stay at language 1 in both rounds, which is
        // why item 0 is expected to be selected each time, under the name "English" or "Engels".
        translations = std::make_unique<Language>(lang, lang);
        translations->Install();
        Run([lang](OptionsDialog* d) {
            EXPECT_EQ(lang == 1 ? "Options" : "Opties", d->GetTitle());
            // Walks the whole window tree with a stack, the dialog included, so captions on pages
            // not in view are checked too.
            std::vector<wxWindow*> pending = {d};
            while (!pending.empty()) {
                wxWindow* w = pending.back();
                pending.pop_back();
                for (wxWindow* child : w->GetChildren())
                    pending.push_back(child);
                const wxString label = w->GetLabel();
                // These are pieces of the text keys. One of them in a label means that the key
                // itself is shown in place of a translation.
                EXPECT_FALSE(label.Contains("FDIALOGOPTIONS") || label.Contains("BUTTON_") ||
                             label.Contains("STR_LANGUAGE"))
                    << label;
            }
            auto* notebook = Find<wxNotebook>(d, OptionsDialog::ID_NOTEBOOK);
            // Page titles belong to the notebook and are not labels of child windows, so the walk
            // above does not see them. A failed ASSERT here leaves the lambda, not the test.
            ASSERT_EQ(6u, notebook->GetPageCount());
            for (size_t i = 0; i < 6; ++i)
                EXPECT_FALSE(notebook->GetPageText(i).Contains("FDIALOGOPTIONS"));
            auto* choice = Find<wxChoice>(d, OptionsDialog::ID_LANGUAGE);
            ASSERT_EQ(2u, choice->GetCount());
            EXPECT_EQ(lang == 1 ? "English" : "Engels", choice->GetString(0));
            EXPECT_EQ(0, choice->GetSelection());
            Press(d, OptionsDialog::ID_CANCEL);
        });
    }
}

// Each view mode has its own background colour, and the redraw flag must follow the one in use:
// picking the cards colour raises it in view mode 0 and not in view mode 1.
TEST_F(OptionsDialogTest, OnlyTheColourOfTheViewModeInUseRedraws)
{
    struct Case {
        int viewModeInUse;
        int picker;
        bool appearance;
    };
    const Case cases[] = {
        {0, OptionsDialog::ID_CARDS_COLOUR, true},
        {0, OptionsDialog::ID_DIAGRAM_COLOUR, false},
        {1, OptionsDialog::ID_CARDS_COLOUR, false},
        {1, OptionsDialog::ID_DIAGRAM_COLOUR, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view mode " << c.viewModeInUse << ", picker " << c.picker);
        // Rows one and three pick the same colour for the same control. Without a fresh start the
        // third would change nothing, and its false would prove nothing.
        Fresh();
        // Both fields are set alike, so that no view-mode change is pending and the colour is the
        // single difference.
        config->viewMode = config->viewModeToSave = c.viewModeInUse;
        bool appearance = !c.appearance;
        Run(
            [&](OptionsDialog* d) {
                Pick(d, c.picker, wxColour(12, 34, 56));
                Press(d, OptionsDialog::ID_OK);
            },
            {}, &appearance);
        EXPECT_EQ(c.appearance, appearance);
    }
}

// Every control of every page on the screen, the page scrolled to it where
// the screen is lower than the dialog (run again on a desktop scaled twice).
TEST_F(OptionsDialogTest, EveryControlOfEveryPageCanBeReached)
{
    Run([](OptionsDialog* d) {
        // The part of the display left free by panels and the like; the dialog has to fit into it
        // with its frame.
        const wxRect area = wxDisplay(d).GetClientArea();
        EXPECT_TRUE(area.Contains(d->GetScreenRect()))
            << d->GetScreenRect().x << "," << d->GetScreenRect().y << " " << d->GetScreenRect().width << "x"
            << d->GetScreenRect().height << " on " << area.width << "x" << area.height;
        auto* notebook = Find<wxNotebook>(d, OptionsDialog::ID_NOTEBOOK);
        ASSERT_EQ(6u, notebook->GetPageCount());
        int reached = 0;
        for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
            SCOPED_TRACE(notebook->GetPageText(i).utf8_string());
            // Brings the page into view first, as positions and scrolling are measured on it
            // below.
            notebook->SetSelection(i);
            auto* page = dynamic_cast<wxScrolledWindow*>(notebook->GetPage(i));
            ASSERT_NE(nullptr, page);
            // The controls shown on the page (of the view-mode book, its page in view).
            std::vector<wxWindow*> controls;
            std::vector<wxWindow*> pending = {page};
            while (!pending.empty()) {
                wxWindow* w = pending.back();
                pending.pop_back();
                // A hidden window is skipped along with everything in it, for instance the button
                // of the small font size.
                if (!w->IsShown())
                    continue;
                // This comes before the general test for controls, as a book is a control too. Its
                // other pages are also its children, so the walk goes on into the current page
                // alone and counts the book as one control.
                if (auto* book = dynamic_cast<wxBookCtrlBase*>(w)) {
                    controls.push_back(w);
                    if (book->GetCurrentPage())
                        pending.push_back(book->GetCurrentPage());
                    continue;
                }
                // Plain panels are walked through but not collected, and the page itself is left
                // out.
                if (w != page && dynamic_cast<wxControl*>(w))
                    controls.push_back(w);
                for (wxWindow* child : w->GetChildren())
                    pending.push_back(child);
            }
            EXPECT_FALSE(controls.empty());
            // Stays 0 for a page that doesn't scroll vertically, which the test further down uses
            // to avoid dividing by it.
            int unit = 0;
            page->GetScrollPixelsPerUnit(nullptr, &unit);
            for (wxWindow* control : controls) {
                // Back to the top first, so that the position measured next is the control's place
                // in the whole page and not relative to the scrolling done for the one before.
                page->Scroll(0, 0);
                const wxPoint top = page->ScreenToClient(control->GetScreenPosition());
                // Scroll counts in units, and the division rounds down so that the control's top
                // isn't pushed out of view. With a unit of 10 and a top of 57 it scrolls 5 units,
                // or 50 pixels, and the control starts 7 pixels down.
                if (unit > 0)
                    page->Scroll(0, top.y / unit);
                // Measured again after scrolling, since near the end of the page it stops short of
                // what was asked. The control must then lie in the visible part with its whole
                // area.
                const wxRect shown(page->ScreenToClient(control->GetScreenPosition()), control->GetSize());
                EXPECT_TRUE(wxRect(page->GetClientSize()).Contains(shown))
                    << control->GetLabel() << " at " << shown.x << "," << shown.y << " " << shown.width << "x"
                    << shown.height << " in " << page->GetClientSize().x << "x" << page->GetClientSize().y;
                ++reached;
            }
        }
        // Guards against a walk that passes because it found hardly anything to check.
        EXPECT_GT(reached, 30);
        Press(d, OptionsDialog::ID_CANCEL);
    });
}

// A desktop that holds windows to sizes of its own (a tiling one, a low
// screen) may give the dialog less than its contents need. The dialog is
// laid out at every size it is given, at what its contents need where it has
// less (the rest lies beyond its edge), and its other size handlers run
// still: a hidden dialog given another size is centred on its owner again.
// None of it with a complaint of the toolkit.
TEST_F(OptionsDialogTest, GivenLessThanItsContentsNeedItIsLaidOutAndCentredOnItsOwner)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    // The owner fills the free area, which gives the centring checks at the end a known middle.
    auto* owner = new wxFrame(nullptr, wxID_ANY, "Owner", area.GetPosition(), area.GetSize());
    owner->Show();
    // Waits until the owner is really on the screen, so that its position is settled before a
    // dialog is centred on it.
    ASSERT_TRUE(PumpUntilDrawn(owner));
    // Each change is added to the dialog's natural size: wxSize(60, -40) is 60 wider and 40 lower.
    // Every case makes at least one direction smaller than the contents need.
    const struct {
        const char* what;
        wxSize change;
        bool shown;
    } cases[] = {
        {"wider and lower, hidden", wxSize(60, -40), false},
        {"narrower and higher, hidden", wxSize(-60, 40), false},
        {"narrower and lower, hidden", wxSize(-60, -40), false},
        {"wider and lower, shown", wxSize(60, -40), true},
        {"narrower and lower, shown", wxSize(-60, -40), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, so the distances are measured on a layout no earlier resize
        // has touched.
        OptionsDialog dialog(owner, OptionsDialog::ID_DIALOG, "Options", wxDefaultPosition, wxSize(400, 300),
                             wxDEFAULT_DIALOG_STYLE);
        wxWindow* notebook = Find<wxNotebook>(&dialog, OptionsDialog::ID_NOTEBOOK);
        wxWindow* cancel = Find<wxButton>(&dialog, OptionsDialog::ID_CANCEL);
        ASSERT_TRUE(notebook && cancel);
        // As laid out whole: what of the dialog's width and height the
        // notebook leaves, and the Cancel button's distance from the corner.
        const wxSize whole = dialog.GetClientSize();
        const wxSize least = dialog.GetSizer()->GetMinSize();
        // Suppose the dialog is 400x300 whole, the notebook 380x240 and Cancel's right edge at
        // 390: 20x60 is left beside the notebook and 10 to the right of the button. Laid out 460
        // wide, the notebook must be 440 wide and the button's edge at 450.
        const wxSize besideNotebook = whole - notebook->GetSize();
        const wxSize fromCorner(whole.x - cancel->GetRect().GetRight(), whole.y - cancel->GetRect().GetBottom());
        if (c.shown) {
            dialog.Show();
            ASSERT_TRUE(PumpUntilDrawn(&dialog));
        }

        // The desktop gives no heed to the dialog's least size: a hidden
        // dialog is given the size it will show with, a shown one has it
        // from the display (the toolkit holds its own area to what its
        // contents need against a size the program sets).
        dialog.SetMinSize(wxDefaultSize);
        if (c.shown) {
            // The display counts in device pixels, the toolkit in logical ones: on a desktop
            // scaled twice, a width of 460 is asked for as 920.
            const double scale = dialog.GetContentScaleFactor();
            const wxSize given = whole + c.change;
            gtkdisplay::DisplayResize(static_cast<_GtkWidget*>(dialog.GetHandle()),
                                      static_cast<int>(given.x * scale), static_cast<int>(given.y * scale));
            // The resize comes back from the display as an event, so the size is not there yet
            // when the call returns; events are pumped until it is, for ten seconds at most.
            ASSERT_TRUE(PumpUntil([&] { return dialog.GetClientSize() == given; }, std::chrono::seconds(10)))
                << dialog.GetClientSize().x << "x" << dialog.GetClientSize().y;
            ASSERT_TRUE(PumpUntilDrawn(&dialog));
        } else {
            // A hidden dialog takes its new size directly, with no display to wait for.
            dialog.SetSize(dialog.GetSize() + c.change);
        }
        const wxSize client = dialog.GetClientSize();
        // Makes sure the case does what it is for: if the dialog still had room for its contents
        // in both directions, the checks below would say nothing.
        ASSERT_TRUE(client.x < least.x || client.y < least.y) << client.x << "x" << client.y;

        wxSize laidOut = client;
        // Raises each direction on its own to the least size. A client area of 460x260 with a
        // least size of 400x300 gives 460x300, so the extra width is used while the missing height
        // runs past the edge.
        laidOut.IncTo(least);
        EXPECT_EQ(laidOut - besideNotebook, notebook->GetSize());
        EXPECT_EQ(laidOut.x - fromCorner.x, cancel->GetRect().GetRight());
        EXPECT_EQ(laidOut.y - fromCorner.y, cancel->GetRect().GetBottom());
        if (!c.shown) {
            const wxRect rect = dialog.GetRect();
            const wxRect on = owner->GetRect();
            // Compares the middles of the two windows. Positions are whole pixels and a difference
            // in size may be odd, hence the tolerance of one.
            EXPECT_NEAR(on.x + on.width / 2.0, rect.x + rect.width / 2.0, 1.0) << rect.x << " width " << rect.width;
            EXPECT_NEAR(on.y + on.height / 2.0, rect.y + rect.height / 2.0, 1.0) << rect.y << " height " << rect.height;
        }
    }
    // Destroy puts the deletion of a frame off until the event loop is idle, so events are pumped
    // once more to let it happen inside this test.
    owner->Destroy();
    PumpEvents();
}
