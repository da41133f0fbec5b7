// The card editor under Xvfb: opening rows, limits, the name rules, the
// editor and save-as dialogs.
#include "controls/richtextctrl.h"
#include "controls/support/modaltesting.h"
#include "controls/textctrl.h"
#include "conventioncards/conventioncardeditdialog.h"
#include "conventioncards/conventioncardeditpanel.h"
#include "conventioncards/conventioncardsaveasdialog.h"
#include "conventioncards/support/cardtesthome.h"
#include "model/utf8.h"
#include "protocol/support/fakes.cpp"

#include "support/eventpump.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/stattext.h>

namespace {

// Opens the card editor and the save-as dialog as real windows, feeds their controls as a user
// would, and checks the lists, labels and buttons shown, the JSON built and the result of each
// modal loop. The fixture fills a store with three cards, and the name rules are tested against
// these. Small helpers build the expected opening lists from the four suit signs below, held as
// UTF-8 bytes, and send choice events to a row. A choice can add, sort or remove rows, so tests
// fetch the rows again after it. Modal dialogs are answered by steps queued before ShowModal.
const std::string C = "\xE2\x99\xA3", D = "\xE2\x99\xA6", H = "\xE2\x99\xA5", S = "\xE2\x99\xA0";

// Builds the nine openings of one level in the order the editor lists them, for example 1♣, 1♣/♦,
// 1X, 1♦, 1♦/♥/♠, 1♥, 1♥/♠, 1♠, 1NT. The order matters because the tests compare whole vectors.
std::vector<std::string> Level(int level)
{
    const std::string l = std::to_string(level);
    return {l + C, l + C + "/" + D, l + "X", l + D, l + D + "/" + H + "/" + S, l + H, l + H + "/" + S, l + S,
            l + "NT"};
}

// Puts "---", the choice that clears a row, in front of the openings, as in a row's list. The
// argument is taken by value, so the caller's vector stays as it was.
std::vector<std::string> Items(std::vector<std::string> openings)
{
    openings.insert(openings.begin(), "---");
    return openings;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Chooses an item of a row's list as the user would.
void Choose(OpeningRowPanel* row, const std::string& text)
{
    // SetSelection on a wxChoice sends no event, so the selection is made first and a wxEVT_CHOICE
    // is then built by hand. It carries the item's index and client object, as a real click would.
    // Row pointers fetched before this call may be out of date afterwards.
    wxChoice* list = row->GetOpeningList();
    const int item = list->FindString(wxString::FromUTF8(text), true);
    // A failed ASSERT here returns from this helper and not from the calling test, which goes on
    // with the choice not made.
    ASSERT_NE(item, wxNOT_FOUND) << text;
    list->SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, list->GetId());
    event.SetEventObject(list);
    event.SetInt(item);
    event.SetClientObject(list->GetClientObject(item));
    list->GetEventHandler()->ProcessEvent(event);
}

// Gives an empty string when nothing is selected. That is how the tests recognise the fresh row at
// the end, as opposed to one where "---" was picked.
std::string Selected(OpeningRowPanel* row)
{
    return row->GetOpeningList()->GetStringSelection().utf8_string();
}

// Gives each test a shown parent frame and a store with one standard card (id 1) and two own cards
// (5 and 7). The tests mostly edit card 5, "Mine", so the other two names are the ones that
// collide.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Editor", wxPoint(0, 0), wxSize(900, 700));
        frame->Show();
        home.Store(CardTestHome::Card(1, "me", "Standard Acol", true, "{}"));
        home.Store(CardTestHome::Card(5, "me", "Mine", false, "{}"));
        home.Store(CardTestHome::Card(7, "me", "Other one", false, "{}"));
    }
    void TearDown() override
    {
        // Destroy() on a top-level window only queues it for deletion. The events pumped
        // afterwards let the frame really go before the next test builds its own.
        frame->Destroy();
        PumpEvents(3);
    }
    // The caller owns the dialog although the frame is its wx parent. It must be deleted before
    // TearDown destroys the frame, since a parent deletes its children too; a local unique_ptr in
    // the test body ensures that.
    std::unique_ptr<ConventionCardEditDialog> Dialog()
    {
        return std::make_unique<ConventionCardEditDialog>(&home.store, frame);
    }

    CardTestHome home;
    wxFrame* frame = nullptr;
};

// Follows how the rows limit each other's lists. With nothing chosen the one row offers levels 1
// and 2, and each later choice narrows its neighbours so that the openings stay in order and do
// not overlap.
TEST_F(EditorTest, WorkedExampleInTheRealEditor)
{
    auto dialog = Dialog();
    ConventionCardEditPanel* panel = dialog->GetPanel();
    ASSERT_EQ(panel->GetRows().size(), 1u);
    EXPECT_EQ(panel->GetRows()[0]->GetItemTexts(), Items(Join(Level(1), Level(2))));

    Choose(panel->GetRows()[0], "1" + C);
    std::vector<OpeningRowPanel*> rows = panel->GetRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Selected(rows[0]), "1" + C);
    EXPECT_EQ(rows[0]->GetItemTexts(), Items(Level(1)));
    // With 1♣ taken by the first row, the next one starts at 1♦. The patterns 1♣/♦ and 1X are
    // missing because they include clubs.
    const std::vector<std::string> from1D = {"1" + D, "1" + D + "/" + H + "/" + S, "1" + H, "1" + H + "/" + S,
                                             "1" + S, "1NT"};
    EXPECT_EQ(rows[1]->GetItemTexts(), Items(Join(from1D, Level(2))));
    EXPECT_EQ(Selected(rows[1]), "");

    Choose(rows[1], "1" + D);
    rows = panel->GetRows();
    ASSERT_EQ(rows.size(), 3u);
    // Once the second row holds 1♦, the first can no longer offer 1♣/♦ or 1X, which include
    // diamonds, nor anything from 1♦ upwards. Only its own 1♣ is left beside "---".
    EXPECT_EQ(rows[0]->GetItemTexts(), Items({"1" + C}));
    EXPECT_EQ(rows[1]->GetItemTexts(), Items(from1D));
    EXPECT_EQ(rows[2]->GetItemTexts(),
              Items(Join({"1" + H, "1" + H + "/" + S, "1" + S, "1NT"}, Level(2))));
    EXPECT_TRUE(panel->IsModified());
    EXPECT_TRUE(dialog->GetOkButton()->IsEnabled() == dialog->IsModified());
}

TEST_F(EditorTest, RowsAreSortedDeletedAfterTheirEventAndOneEmptyRowStays)
{
    auto dialog = Dialog();
    ConventionCardEditPanel* panel = dialog->GetPanel();
    // "---" in the only (last) row leaves it in place.
    Choose(panel->GetRows()[0], "---");
    ASSERT_EQ(panel->GetRows().size(), 1u);

    Choose(panel->GetRows()[0], "2" + C);
    std::vector<OpeningRowPanel*> rows = panel->GetRows();
    ASSERT_EQ(rows.size(), 2u);
    // The row's own 2♣ lies outside its range: appended last and selected.
    EXPECT_EQ(rows[0]->GetItemTexts(), Items(Join(Level(1), {"2" + C})));
    EXPECT_EQ(Selected(rows[0]), "2" + C);
    // The 1NT is chosen in the second row but sorts before 2♣, so it is expected as row 0
    // afterwards, with 2♣ moved to row 1 and a fresh row at the end.
    Choose(rows[1], "1NT");
    rows = panel->GetRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Selected(rows[0]), "1NT");
    EXPECT_EQ(Selected(rows[1]), "2" + C);

    // Deleting the 1NT row: it leaves the rows at once and is destroyed
    // only after its own event.
    OpeningRowPanel* gone = rows[0];
    // The id is kept because the pointer must not be used once the window has been destroyed.
    // FindWindow with this id can then show both states: still a child of the row parent right
    // after the choice, and gone after the events have run.
    wxWindowID goneId = gone->GetId();
    Choose(gone, "---");
    rows = panel->GetRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Selected(rows[0]), "2" + C);
    EXPECT_NE(panel->GetRowParent()->FindWindow(goneId), nullptr);
    PumpEvents(3);
    EXPECT_EQ(panel->GetRowParent()->FindWindow(goneId), nullptr);
}

TEST_F(EditorTest, RowHeightFollowsTheLongerTextUpToFourLines)
{
    auto dialog = Dialog();
    OpeningRowPanel* row = dialog->GetPanel()->GetRows()[0];
    EXPECT_EQ(row->GetShownLines(), 1);
    // The height with one line is the baseline for the last check, which needs the row to have
    // really grown and not just to report more lines.
    const int oneLine = row->GetMinSize().y;
    // The cases run one after another on the same row: six lines stop at 4, and the final "a"
    // shows that the row shrinks back to 1. The opening text then gets three lines while the
    // answers text still has one, so the longer of the two decides.
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"a\nb", 2}, {"a\nb\nc", 3}, {"a\nb\nc\nd", 4}, {"a\nb\nc\nd\ne\nf", 4}, {"a", 1}};
    for (const auto& c : cases) {
        row->GetAnswersText()->SetValue(c.text);
        EXPECT_EQ(row->GetShownLines(), c.lines) << c.text;
    }
    row->GetOpeningText()->SetValue("1\n2\n3");
    EXPECT_EQ(row->GetShownLines(), 3);
    EXPECT_GT(row->GetMinSize().y, oneLine);
}

TEST_F(EditorTest, LoadingSortsTheRowsAndLeavesTheCardUnmodified)
{
    // The openings are stored out of order as 2♣, 1♣/♦/♥/♠, 1NT. Loading must give 1X, 1NT, 2♣ and
    // then the empty row, so four rows from three entries.
    nlohmann::json doc = {{"metaversion", 4},
                          {"description", "Strong club"},
                          {"opening", nlohmann::json::array({{{"bid", "2" + C}, {"_", "Strong"}, {"answer", "2D relay"}},
                                                             {{"bid", "1" + C + "/" + D + "/" + H + "/" + S}, {"_", "Any"}, {"answer", ""}},
                                                             {{"bid", "1NT"}, {"_", "15-17"}, {"answer", "Stayman"}}})},
                          {"overcalls", "Sound"}, {"afterif", ""}, {"slem", ""}, {"other", ""}, {"leads", ""},
                          {"signals", "Low like"}};
    auto dialog = Dialog();
    // The first argument is the card to edit and the second the one it comes from. Passing the
    // same card twice is what lets the editor start unmodified, with OK disabled.
    dialog->SetConventionCard(CardTestHome::Card(5, "me", "Mine", false, doc.dump()),
                              CardTestHome::Card(5, "me", "Mine", false, doc.dump()));
    ConventionCardEditPanel* panel = dialog->GetPanel();
    const std::vector<OpeningRowPanel*> rows = panel->GetRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Selected(rows[0]), "1X");
    EXPECT_EQ(Selected(rows[1]), "1NT");
    EXPECT_EQ(Selected(rows[2]), "2" + C);
    EXPECT_EQ(Selected(rows[3]), "");
    EXPECT_EQ(rows[1]->GetOpeningText()->GetValue(), "15-17");
    EXPECT_FALSE(panel->IsModified());
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());
    EXPECT_EQ(dialog->GetTitle(), "Mine");

    // Written back: sorted rows, the any-suit pattern as "X", trailing blanks gone.
    panel->GetSectionText(0)->SetValue("Sound  \n\n");
    EXPECT_TRUE(dialog->GetOkButton()->IsEnabled());
    const nlohmann::json written = nlohmann::json::parse(panel->BuildJson());
    EXPECT_EQ(written["metaversion"], 4);
    EXPECT_EQ(written["overcalls"], "Sound");
    EXPECT_EQ(written["signals"], "Low like");
    // Three openings are written although four rows are shown: the empty row at the end is not
    // saved.
    ASSERT_EQ(written["opening"].size(), 3u);
    EXPECT_EQ(written["opening"][0]["bid"], "1X");
    EXPECT_EQ(written["opening"][1]["bid"], "1NT");
    EXPECT_EQ(written["opening"][1]["answer"], "Stayman");
    EXPECT_EQ(written["opening"][2]["_"], "Strong");

    // Read back through the card document, the card is the same.
    CCDocument reread(panel->BuildJson());
    ASSERT_TRUE(reread.IsValid());
    EXPECT_EQ(reread.GetRoot()->description, "Strong club");
    EXPECT_EQ(reread.GetRoot()->openings.size(), 3u);
}

TEST_F(EditorTest, TheNameRules)
{
    struct Case {
        const char* typed;
        bool okEnabled;
        std::string error;
    };
    // Names are compared without regard to letter case and against the standard card as well. The
    // edited card itself does not count as a collision, so "MINE" is accepted for "Mine".
    const Case cases[] = {
        {"Mine renamed", true, ""},
        {"", false, "(enter a name)"},
        {"   ", false, "(enter a name)"},
        {"other ONE", false, "(name is already in use, choose another name)"},
        {"standard acol", false, "(name is already in use, choose another name)"},
        {"MINE", true, ""},  // its own name in other letter case
    };
    auto dialog = Dialog();
    dialog->SetConventionCard(CardTestHome::Card(5, "me", "Mine", false, "{}"),
                              CardTestHome::Card(5, "me", "Mine", false, "{}"));
    ConventionCardEditPanel* panel = dialog->GetPanel();
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        panel->GetNameText()->SetValue(wxString::FromUTF8(c.typed));
        EXPECT_EQ(dialog->GetOkButton()->IsEnabled(), c.okEnabled);
        EXPECT_EQ(panel->GetNameError()->GetLabel().utf8_string(), c.error);
    }
    // The check on OK: a name of blanks keeps the dialog open with the focus in the name.
    panel->GetNameText()->SetValue("  ");
    bool called = false;
    // CheckName runs the callback only when the name passes, so the flag shows whether the save
    // would go on. "  Fresh  " passes and is stored without its outer blanks.
    panel->CheckName([&] { called = true; });
    EXPECT_FALSE(called);
    panel->GetNameText()->SetValue("  Fresh  ");
    panel->CheckName([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(panel->GetConventionCard().name, "Fresh");
    // Nothing can be typed past the limits.
    panel->GetNameText()->SetValue(wxString(45, 'n'));
    panel->GetNameText()->AppendText("x");
    EXPECT_EQ(panel->GetConventionCard().name, std::string(45, 'n'));
    panel->GetDescriptionText()->SetValue(wxString(160, 'd'));
    panel->GetDescriptionText()->AppendText("x");
    EXPECT_EQ(panel->GetDescriptionText()->GetValue(), wxString(160, 'd'));
}

TEST_F(EditorTest, ANameFromTheServerLongerThanATypedOneStaysWhole)
{
    // The server may hold a card name longer than one typed here: the name
    // text shows it (as much of it as a title shows), never empty, and the
    // card keeps the whole name until the user edits it.
    const std::string longer = "Acol " + std::string(55, 'x');
    const std::string huge = "Acol " + std::string(60000, 'y');
    for (const std::string& name : {longer, huge}) {
        SCOPED_TRACE(name.size());
        auto dialog = Dialog();
        dialog->SetConventionCard(CardTestHome::Card(5, "me", name, false, "{}"),
                                  CardTestHome::Card(5, "me", name, false, "{}"));
        ConventionCardEditPanel* panel = dialog->GetPanel();
        EXPECT_EQ(panel->GetNameText()->GetValue(), wxString::FromUTF8(utf8::ShownTitle(name)));
        EXPECT_EQ(panel->GetConventionCard().name, name);
        EXPECT_EQ(panel->GetNameError()->GetLabel(), "");
        bool called = false;
        panel->CheckName([&] { called = true; });
        EXPECT_TRUE(called);
        panel->GetNameText()->SetValue("Acol short");
        EXPECT_EQ(panel->GetConventionCard().name, "Acol short");

        // The next card's name is typed under the usual limit again.
        panel->SetConventionCard(CardTestHome::Card(5, "me", "Mine", false, "{}"));
        EXPECT_EQ(panel->GetNameText()->GetValue(), "Mine");
        panel->GetNameText()->SetValue(wxString(45, 'n'));
        panel->GetNameText()->AppendText("x");
        EXPECT_EQ(panel->GetConventionCard().name, std::string(45, 'n'));
    }
}

TEST_F(EditorTest, ADescriptionFromTheServerLongerThanATypedOneIsSavedWhole)
{
    // A description of 199 characters where 160 may be typed: it shows, the
    // card is not modified by it, and a save of another change keeps it.
    const std::string description = "Strong club, " + std::string(186, 'd');
    const nlohmann::json doc = {{"metaversion", 4}, {"description", description}};
    auto dialog = Dialog();
    dialog->SetConventionCard(CardTestHome::Card(5, "me", "Mine", false, doc.dump()),
                              CardTestHome::Card(5, "me", "Mine", false, doc.dump()));
    ConventionCardEditPanel* panel = dialog->GetPanel();
    EXPECT_EQ(wxString::FromUTF8(description), panel->GetDescriptionText()->GetValue());
    EXPECT_FALSE(panel->IsModified());
    // An edit elsewhere makes the save meaningful: the description must come from the loaded card
    // in full and not be cut to 160 characters on the way out.
    panel->GetSectionText(0)->SetValue("Sound");
    EXPECT_EQ(nlohmann::json::parse(dialog->GetConventionCard().content)["description"], description);
}

TEST_F(EditorTest, ContentLimits)
{
    struct Case {
        const char* name;
        bool legacy;
        int size;  // bytes of the current-form JSON text, or legacy characters
        int room;
    };
    // The room is the limit minus the size, so a negative value is the excess: 15361 bytes against
    // 15360 give -1, and 510 legacy characters against 500 give -10. A legacy card is measured in
    // characters even though the byte limit is passed in.
    const Case cases[] = {
        {"CurrentAtLimit", false, 15360, 0},
        {"CurrentOneOver", false, 15361, -1},
        {"LegacyAtLimit", true, 500, 0},
        {"LegacyTenOver", true, 510, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Dialog();
        ConventionCardEditPanel* panel = dialog->GetPanel();
        const nlohmann::json doc = c.legacy ? nlohmann::json{{"metaversion", 0}, {"oldcc", std::string(c.size, 'x')}}
                                            : nlohmann::json{{"metaversion", 4}};
        dialog->SetConventionCard(CardTestHome::Card(5, "me", "Mine", false, doc.dump()),
                                  CardTestHome::Card(5, "me", "Mine", false, doc.dump()));
        ASSERT_EQ(panel->IsLegacy(), c.legacy);
        if (!c.legacy) {
            // Fill the leads text until the document has the wanted size.
            const int empty = static_cast<int>(panel->BuildJson().size());
            // Words, so that the text control lays the text out quickly.
            std::string words(c.size - empty, 'y');
            // Puts a blank at 9, 19, 29 and so on. The test on i + 1 keeps the last character from
            // being a blank, because trailing blanks are dropped on writing and the document would
            // come out too short.
            for (std::size_t i = 9; i + 1 < words.size(); i += 10)
                words[i] = ' ';
            panel->GetSectionText(4)->SetValue(wxString::FromUTF8(words));
            ASSERT_EQ(static_cast<int>(panel->BuildJson().size()), c.size);
        }
        EXPECT_EQ(panel->GetRemainingBytes(kContentByteLimit), c.room);
        // OK is enabled only for a modified card, and the legacy cases have had no edit, so the
        // click below would otherwise have no effect.
        panel->SetModified();
        // OK in the editor; a card too long brings the message (answered),
        // and the editor stays open until Cancel.
        ModalScript script;
        // For a card that is too long, the message box opens inside this click on OK. The second
        // step therefore answers it before the IsModal check here is reached, and Cancel then ends
        // the editor that stayed open.
        script.Expect([&](wxDialog* editor) {
            ClickButton(editor, wxID_OK);
            if (editor->IsModal())
                ClickButton(editor, wxID_CANCEL);
        });
        if (c.room < 0)
            script.Expect([&](wxDialog* box) {
                auto* message = dynamic_cast<MessageDialog*>(box);
                ASSERT_NE(message, nullptr);
                EXPECT_EQ(message->GetLabelCtrl()->GetLabel(),
                          wxString::Format("Your convention card is %d chars too long. Please shorten and then save again.",
                                           -c.room));
                ClickButton(box, MessageDialog::ID_OK);
            });
        EXPECT_EQ(dialog->ShowModal(), c.room < 0 ? wxCANCEL : wxOK);
    }
}

TEST_F(EditorTest, LegacyCounter)
{
    auto dialog = Dialog();
    ConventionCardEditPanel* panel = dialog->GetPanel();
    nlohmann::json doc = {{"metaversion", 0}, {"oldcc", std::string(500, 'a')}};
    dialog->SetConventionCard(CardTestHome::Card(5, "me", "Mine", false, doc.dump()),
                              CardTestHome::Card(5, "me", "Mine", false, doc.dump()));
    EXPECT_TRUE(panel->GetLegacyPage()->IsShown());
    EXPECT_FALSE(panel->GetCardPage()->IsShown());
    EXPECT_EQ(panel->GetRemainingLabel()->GetLabel(), "(0/500 chars remaining)");
    EXPECT_EQ(panel->GetRemainingLabel()->GetForegroundColour(), wxColour(0, 0, 0));
    panel->GetLegacyText()->SetValue(wxString(501, 'a'));
    EXPECT_EQ(panel->GetRemainingLabel()->GetLabel(), "(1 characters too many)");
    EXPECT_EQ(panel->GetRemainingLabel()->GetForegroundColour(), wxColour(255, 8, 8));
    // A character beyond U+FFFF (a playing-card symbol) counts twice.
    panel->GetLegacyText()->SetValue(wxString(wxUniChar(0x1F0A1), 249) + "ab");
    EXPECT_EQ(panel->GetRemainingLabel()->GetLabel(), "(0/500 chars remaining)");
    panel->GetLegacyText()->SetValue(wxString(wxUniChar(0x1F0A1), 250) + wxString::FromUTF8("é"));
    EXPECT_EQ(panel->GetRemainingLabel()->GetLabel(), "(1 characters too many)");
    // Emptied, the legacy card is written in the current form.
    panel->GetLegacyText()->SetValue("");
    EXPECT_EQ(nlohmann::json::parse(panel->BuildJson())["metaversion"], 4);
}

TEST_F(EditorTest, StandardCardCopyStartsModifiedAndRemovesNothing)
{
    const ConventionCard standard = CardTestHome::Card(1, "me", "Standard Acol", true, R"({"metaversion":4})");
    std::shared_ptr<ConventionCard> copy = home.store.CreateCopy(standard);
    ASSERT_NE(copy, nullptr);
    auto dialog = Dialog();
    // The copy differs from the card it was made from, so OK is enabled without any edit. Its id
    // of 0 is still there after OK, and the standard card must still be found in the store by name
    // and by id.
    dialog->SetConventionCard(*copy, standard);
    EXPECT_TRUE(dialog->GetOkButton()->IsEnabled());
    ModalScript script;
    script.Expect([](wxDialog* editor) { ClickButton(editor, wxID_OK); });
    EXPECT_EQ(dialog->ShowModal(), wxOK);
    EXPECT_EQ(dialog->GetConventionCard().name, "Copy of Standard Acol");
    EXPECT_EQ(dialog->GetConventionCard().id, 0);
    EXPECT_NE(home.store.GetCardByName("Standard Acol"), nullptr);
    EXPECT_NE(home.store.GetCard(1), nullptr);
}

TEST_F(EditorTest, EscapeDoesNothingCancelEnds)
{
    auto dialog = Dialog();
    ModalScript script;
    // Escape must leave the modal loop running, which IsModal() proves from inside it. The step
    // then has to press Cancel itself, or ShowModal would not return.
    script.Expect([](wxDialog* editor) {
        PressEscape(editor);
        EXPECT_TRUE(editor->IsModal());
        ClickButton(editor, wxID_CANCEL);
    });
    EXPECT_EQ(dialog->ShowModal(), wxCANCEL);
    EXPECT_EQ(dialog->GetHint()->GetLabel(), wxString::FromUTF8(S + "/" + H + "/" + D + "/" + C + " = ALT + S/H/D/C"));
}

// ---- save as ------------------------------------------------------------------------

TEST_F(EditorTest, SaveAsNameRules)
{
    struct Case {
        const char* typed;
        bool save;
        std::string status;
        std::string name;
    };
    const std::string taken = "The name is already in use.";
    const std::string blank = "Enter a name for the copy.";
    const std::string longName(50, 'n');
    // Each case gives the typed text, whether Save is enabled, the status text and the resulting
    // name. Outer blanks are removed from the name, and a refused name is still returned by
    // GetConventionCard, so the Save button is what holds it back.
    const Case cases[] = {
        {"Copy of Mine", true, "", "Copy of Mine"},
        {"other ONE", false, taken, "other ONE"},
        {"STANDARD ACOL", false, taken, "STANDARD ACOL"},
        {"  Spaced  ", true, "", "Spaced"},
        // The store ignores a card without a name: a blank one is refused.
        {"", false, blank, ""},
        {"   ", false, blank, ""},
        {" x ", true, "", "x"},
    };
    ConventionCardSaveAsDialog dialog(home.store, frame);
    dialog.SetConventionCard(CardTestHome::Card(0, "me", "Copy of Mine", false, "{}"));
    EXPECT_TRUE(dialog.GetSaveButton()->IsEnabled());
    EXPECT_EQ(dialog.GetStatusLabel()->GetLabel(), "");
    EXPECT_EQ(dialog.GetTitle(), "Copy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog.GetNameText()->SetValue(wxString::FromUTF8(c.typed));
        EXPECT_EQ(dialog.GetSaveButton()->IsEnabled(), c.save);
        EXPECT_EQ(dialog.GetStatusLabel()->GetLabel().utf8_string(), c.status);
        EXPECT_EQ(dialog.GetConventionCard().name, c.name);
    }
    // SaveAsName cuts 50 characters to the 45 allowed. The name control is then checked
    // separately, since it has to stop the 46th character by itself.
    EXPECT_EQ(SaveAsName(wxString(longName)), std::string(45, 'n'));
    dialog.GetNameText()->SetValue(wxString(45, 'n'));
    dialog.GetNameText()->AppendText("x");
    EXPECT_EQ(dialog.GetConventionCard().name, std::string(45, 'n'));

    dialog.GetNameText()->SetValue("Brand new");
    ModalScript script;
    script.Expect([](wxDialog* box) { ClickButton(box, ConventionCardSaveAsDialog::ID_SAVE); });
    EXPECT_EQ(dialog.ShowModal(), wxOK);
    EXPECT_EQ(dialog.GetConventionCard().name, "Brand new");
    EXPECT_EQ(dialog.GetConventionCard().owner, "me");
}

TEST_F(EditorTest, DutchOpeningsReadSA)
{
    auto dutch = std::make_unique<Language>(Language::DUTCH, Language::DUTCH);
    dutch->Install();
    auto dialog = Dialog();
    const std::vector<std::string> items = dialog->GetPanel()->GetRows()[0]->GetItemTexts();
    const std::string sa = language->LocalizeNoTrump("1NT");
    // If the Dutch text were the same as the English one, the checks below would pass without
    // proving anything.
    ASSERT_NE(sa, "1NT");
    EXPECT_NE(std::find(items.begin(), items.end(), sa), items.end());
    Choose(dialog->GetPanel()->GetRows()[0], sa);
    // The list shows the localized text, but the row keeps the language-neutral "1NT", so a card
    // saved in Dutch reads the same in any other language.
    EXPECT_EQ(dialog->GetPanel()->GetRows()[0]->GetRow().bid, "1NT");
    // The order matters: the dialog built with the Dutch texts goes first, then the Dutch language
    // object, and last the fixture's own translations are installed again for whatever runs next.
    dialog.reset();
    dutch.reset();
    home.translations->Install();
}

}  // namespace

// On a small screen the card page is taller than the dialog: its scroll bar
// stays in sight beside the sections (a scroll bar floating over them only
// while the mouse moves gives no sign of the leads and signals rows below
// the edge), and those rows can be scrolled to.
TEST_F(EditorTest, TheLastSectionsOfASmallCardPageCanBeSeenAndReached)
{
    auto dialog = Dialog();
    dialog->SetSize(wxSize(600, 400));
    dialog->Show();
    PumpEvents(3);
    ConventionCardEditPanel* panel = dialog->GetPanel();
    wxScrolledWindow* page = panel->GetCardPage();
    // Without this overflow there would be nothing to scroll and the checks below would say
    // nothing, so the test stops here if the page fits.
    ASSERT_GT(page->GetVirtualSize().y, page->GetClientSize().y) << "the card is taller than the dialog";
    // The client area leaves out a scroll bar that has its own space, so it is narrower than the
    // window. A bar floating over the content would leave the two widths equal.
    EXPECT_LT(page->GetClientSize().x, page->GetSize().x) << "the scroll bar takes room beside the sections";
    for (int section : {4, 5}) {
        wxTextCtrl* text = panel->GetSectionText(section);
        // A child's position is relative to the visible part of the page. CalcUnscrolledPosition
        // turns it into a position on the whole page, so the comparison with the virtual height
        // holds wherever the page is scrolled to.
        const int bottom = page->CalcUnscrolledPosition(text->GetPosition()).y + text->GetSize().y;
        EXPECT_LE(bottom, page->GetVirtualSize().y) << section;
        // The text must also keep its minimum height; otherwise a section squeezed flat could pass
        // the check above.
        EXPECT_GE(text->GetSize().y, text->GetMinSize().y) << section;
    }
    dialog->Hide();
}
