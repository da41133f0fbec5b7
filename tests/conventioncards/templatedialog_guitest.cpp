// The templates dialog and the editor's rename under Xvfb, against the card
// store and the real command sender.
#include "controls/support/modaltesting.h"
#include "conventioncards/conventioncardeditdialog.h"
#include "conventioncards/conventioncardlistctrl.h"
#include "conventioncards/conventioncardsaveasdialog.h"
#include "conventioncards/conventioncardtemplatedialog.h"
#include "conventioncards/conventioncardviewpanel.h"
#include "conventioncards/support/cardtesthome.h"
#include "protocol/support/fakes.cpp"

#include "support/eventpump.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdlib>

namespace {

const std::string kCard = R"({"metaversion":4,"description":"Acol"})";
const std::string kLegacy = R"({"metaversion":0,"oldcc":"old text"})";

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Templates", wxPoint(0, 0), wxSize(900, 700));
        frame->Show();
    }
    void TearDown() override
    {
        // Destroy() on a top-level window only marks it for deletion; the pumped events let the
        // toolkit delete it before the fixture's members go.
        frame->Destroy();
        PumpEvents(3);
    }
    // One card for each button rule: a standard card without content, a readable one, a legacy one
    // and one whose JSON is cut off. The notification comes last, when the whole list is in the
    // store.
    void FillStore()
    {
        home.Store(CardTestHome::Card(1, "me", "Standard Acol", true));
        home.Store(CardTestHome::Card(5, "me", "Mine", false, kCard, 2));
        home.Store(CardTestHome::Card(7, "me", "Old card", false, kLegacy, 1));
        home.Store(CardTestHome::Card(8, "me", "Broken", false, "{\"metaversion\":", 1));
        home.store.NotifyListChanged();
    }
    std::vector<std::string> Rows(ConventionCardTemplateDialog& dialog)
    {
        std::vector<std::string> rows;
        for (long i = 0; i < dialog.GetList()->GetItemCount(); ++i)
            rows.push_back(dialog.GetList()->GetItemText(i).utf8_string());
        return rows;
    }
    // Three fixed places, with a dash for a disabled button: "copy - choose" means that only
    // delete is off. One string shows all three states in a failure message.
    std::string Buttons(ConventionCardTemplateDialog& dialog)
    {
        std::string out;
        out += dialog.GetCopyButton()->IsEnabled() ? "copy " : "- ";
        out += dialog.GetDeleteButton()->IsEnabled() ? "delete " : "- ";
        out += dialog.GetChooseButton()->IsEnabled() ? "choose" : "-";
        return out;
    }
    // Selects a row; the list tells the dialog as it does for a click.
    void Select(ConventionCardTemplateDialog& dialog, const std::string& name)
    {
        ASSERT_TRUE(dialog.GetList()->SelectByName(name)) << name;
    }

    // The dialogs work on its services and store; they are locals of the test bodies and so are
    // gone before it.
    CardTestHome home;
    wxFrame* frame = nullptr;
};

TEST_F(TemplateTest, TheCardDialogsAreKnownToTheToolkitByTheirNames)
{
    ConventionCardTemplateDialog templates(home.services, frame);
    ConventionCardEditDialog editor(&home.store, frame);
    ConventionCardSaveAsDialog saveAs(home.store, frame);
    const std::pair<wxDialog*, const char*> dialogs[] = {{&templates, "ConventionCardTemplateDialog"},
                                                         {&editor, "ConventionCardEditDialog"},
                                                         {&saveAs, "ConventionCardSaveAsDialog"}};
    for (const auto& [dialog, name] : dialogs) {
        // Without its own class information a dialog would answer with that of its base class,
        // under the base's name. The last check looks the name up in the toolkit's table, which
        // must lead to the same object.
        EXPECT_EQ(wxString(name), dialog->GetClassInfo()->GetClassName());
        EXPECT_TRUE(dialog->IsKindOf(wxCLASSINFO(wxDialog))) << name;
        EXPECT_EQ(wxClassInfo::FindClass(name), dialog->GetClassInfo()) << name;
    }
}

TEST_F(TemplateTest, EmptyStoreAsksForBothListsAndFillsOnTheAnswers)
{
    ConventionCardTemplateDialog dialog(home.services, frame);
    // The dialog's constructor sends both requests by itself, one without a user name and one for
    // "me"; Sent() has cut off what stands before the first bar and the closing mark.
    EXPECT_EQ(home.Sent(), (std::vector<std::string>{"2034|", "2034|me"}));
    EXPECT_EQ(dialog.GetTitle(), "Select convention card");
    EXPECT_EQ(Buttons(dialog), "- - -");
    // The store does not have this card yet. The dialog has to remember the choice and select the
    // row once the list comes in.
    dialog.SetSelectedCard(CardTestHome::Card(5, "me", "Mine", false, kCard, 2));
    FillStore();
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Broken", "Mine", "Old card", "Standard Acol"}));
    EXPECT_EQ(dialog.GetList()->GetSelectedName(), "Mine");
}

TEST_F(TemplateTest, ButtonRulesPerCard)
{
    FillStore();
    ConventionCardTemplateDialog dialog(home.services, frame);
    // Drops what opening the dialog sent, so that the check after the loop sees the requests of
    // the selections alone.
    home.ClearSent();
    dialog.SetSelectedCard(*home.store.GetCard(5));
    // The card the dialog was opened with: chosen and copied, never deleted.
    EXPECT_EQ(Buttons(dialog), "copy - choose");

    struct Case {
        const char* name;
        std::string buttons;
    };
    const Case cases[] = {
        {"Old card", "- delete choose"},  // legacy: not copied
        {"Broken", "- delete -"},          // unreadable: neither chosen nor copied
        {"Standard Acol", "- - -"},        // no content yet: asked for
        {"Mine", "copy - choose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(dialog, c.name);
        EXPECT_EQ(dialog.GetPreview()->GetConventionCard().name, c.name);
        EXPECT_EQ(Buttons(dialog), c.buttons);
    }
    // Four selections, one request: Standard Acol is the one card stored without content, so its
    // owner "me" and id 1 go out. The others have content, readable or not, and are not asked for
    // again.
    EXPECT_EQ(home.Sent(), std::vector<std::string>{"2033|me|1|0"});

    // The content arrives: the preview shows it, choose and copy follow.
    Select(dialog, "Standard Acol");
    // The store passes the update on to the open dialog; nothing is selected anew between this
    // line and the checks. Delete stays off because the card is a standard one.
    home.store.UpdateCard(CardTestHome::Card(1, "me", "Standard Acol", true, kCard, 3), false);
    EXPECT_EQ(dialog.GetPreview()->GetConventionCard().content, kCard);
    EXPECT_EQ(Buttons(dialog), "copy - choose");

    // Choose ends with OK and the previewed card.
    ModalScript script;
    // The script is made before ShowModal(), which returns only when the dialog is closed; the
    // click has to come from inside its event loop.
    script.Expect([](wxDialog* d) { ClickButton(d, wxID_OK); });
    // The dialog ends with wxOK, which is another value than the button's wxID_OK; a caller has to
    // compare with the first.
    EXPECT_EQ(dialog.ShowModal(), wxOK);
    EXPECT_EQ(dialog.GetSelectedCard().id, 1);
}

TEST_F(TemplateTest, CopyThroughSaveAsThenTheNewListSelectsIt)
{
    FillStore();
    ConventionCardTemplateDialog dialog(home.services, frame);
    dialog.SetSelectedCard(*home.store.GetCard(5));
    home.ClearSent();
    {
        ModalScript script;
        script.Expect([](wxDialog* saveAs) {
            auto* name = wxDynamicCast(saveAs->FindWindow(ConventionCardSaveAsDialog::ID_NAME), wxTextCtrl);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->GetValue(), "Copy of Mine");
            name->SetValue("Mine too");
            ClickButton(saveAs, ConventionCardSaveAsDialog::ID_SAVE);
        });
        ClickButton(&dialog, ConventionCardTemplateDialog::ID_COPY);
    }
    const std::vector<std::string> sent = home.Sent();
    ASSERT_EQ(sent.size(), 2u);
    // The card is sent first and the user's list is asked for after it, so that the answer can
    // hold the copy. Until then the preview shows the copy, but all three buttons stay off though
    // its content is known.
    EXPECT_EQ(sent[0], "2031|0|Mine too|" + kCard + "|0");
    EXPECT_EQ(sent[1], "2034|me");
    EXPECT_EQ(dialog.GetPreview()->GetConventionCard().name, "Mine too");
    EXPECT_EQ(Buttons(dialog), "- - -");

    // The user's new list brings the copy's id: selected, buttons by the rules.
    ConventionCard stored = CardTestHome::Card(12, "me", "Mine too", false, kCard, 1);
    // Plays the server's answer: the copy comes back with id 12. It is not the card the dialog was
    // opened with, which is 5, so delete is enabled for it.
    home.store.StoreCard(stored, false);
    home.store.NotifyListChanged();
    EXPECT_EQ(dialog.GetList()->GetSelectedName(), "Mine too");
    EXPECT_EQ(dialog.GetPreview()->GetConventionCard().id, 12);
    EXPECT_EQ(Buttons(dialog), "copy delete choose");

    // Cancelling the save-as dialog sends nothing.
    home.ClearSent();
    ModalScript cancel;
    cancel.Expect([](wxDialog* saveAs) { ClickButton(saveAs, wxID_CANCEL); });
    ClickButton(&dialog, ConventionCardTemplateDialog::ID_COPY);
    EXPECT_TRUE(home.Sent().empty());
    EXPECT_EQ(dialog.GetPreview()->GetConventionCard().name, "Mine too");
}

TEST_F(TemplateTest, CopyRefusedAtTheLimit)
{
    FillStore();
    // The four cards of FillStore() and these sixteen make twenty, the standard card included. The
    // size is asserted first, so that a refusal below is known to come at that number.
    for (int i = 0; i < 16; ++i)
        home.Store(CardTestHome::Card(100 + i, "me", "Own " + std::to_string(i), false, kCard, 1));
    ASSERT_EQ(home.store.GetLibrarySize(), 20u);
    ConventionCardTemplateDialog dialog(home.services, frame);
    dialog.SetSelectedCard(*home.store.GetCard(5));
    home.ClearSent();
    ModalScript script;
    script.Expect([](wxDialog* box) {
        // Null if another dialog comes up, such as the save-as one, so the test also tells that
        // the refusal comes before a name is asked for.
        auto* message = dynamic_cast<MessageDialog*>(box);
        ASSERT_NE(message, nullptr);
        EXPECT_NE(message->GetLabelCtrl()->GetLabel().Find("You already have 20 convention cards"), wxNOT_FOUND);
        ClickButton(box, MessageDialog::ID_OK);
    });
    ClickButton(&dialog, ConventionCardTemplateDialog::ID_COPY);
    EXPECT_TRUE(home.Sent().empty());
}

TEST_F(TemplateTest, DeleteAsksThenRemovesAtOnce)
{
    FillStore();
    ConventionCardTemplateDialog dialog(home.services, frame);
    dialog.SetSelectedCard(*home.store.GetCard(5));
    Select(dialog, "Old card");
    home.ClearSent();
    {
        ModalScript no;
        no.Expect([](wxDialog* box) { ClickButton(box, MessageDialog::ID_NO); });
        ClickButton(&dialog, ConventionCardTemplateDialog::ID_DELETE);
    }
    EXPECT_TRUE(home.Sent().empty());
    EXPECT_EQ(dialog.GetList()->GetItemCount(), 4);
    {
        ModalScript yes;
        yes.Expect([](wxDialog* box) {
            EXPECT_EQ(box->GetTitle(), "Delete 'Old card'");
            ClickButton(box, MessageDialog::ID_YES);
        });
        ClickButton(&dialog, ConventionCardTemplateDialog::ID_DELETE);
    }
    // The row goes without any answer from the server, which nothing in this test plays. The
    // preview falls back to an empty card with id 0, and all three buttons go off.
    EXPECT_EQ(home.Sent(), std::vector<std::string>{"2032|7"});
    EXPECT_EQ(dialog.GetList()->GetItemCount(), 3);
    EXPECT_EQ(dialog.GetPreview()->GetConventionCard().id, 0);
    EXPECT_EQ(Buttons(dialog), "- - -");
}

TEST_F(TemplateTest, ChooseEndsWithTheSelectedCard)
{
    FillStore();
    ConventionCardTemplateDialog dialog(home.services, frame);
    dialog.SetSelectedCard(*home.store.GetCard(5));
    ModalScript script;
    script.Expect([](wxDialog* d) { ClickButton(d, wxID_OK); });
    EXPECT_EQ(dialog.ShowModal(), wxOK);
    EXPECT_EQ(dialog.GetSelectedCard().id, 5);
}

// The editor that the identity window opens: renaming an own card takes its
// old name out of the store; the caller stores the card under the new one.
TEST_F(TemplateTest, RenamingAnOwnCardLeavesOneEntry)
{
    struct Case {
        const char* what;
        int id;               // the stored card edited
        bool copyOfStandard;  // the working card is a new copy of it
        const char* newName;
        bool oldNameStays;
    };
    // The second case differs from the old name in capitals alone: "Mine" must be gone from the
    // lookup and "MINE" found, so names are compared with their case. In the third the stored card
    // is only the source, and has to stay.
    const Case cases[] = {
        {"renamed own card", 5, false, "Renamed", false},
        {"own card, other capitals", 5, false, "MINE", false},
        {"copy of a standard card", 1, true, "My Acol", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillStore();
        // A copy and not a pointer into the store, because the rename takes the old entry out and
        // its name is still needed for the checks.
        const ConventionCard stored = *home.store.GetCard(c.id);
        ConventionCard working = stored;
        if (c.copyOfStandard)
            working = *home.store.CreateCopy(stored);
        ConventionCardEditDialog dialog(&home.store, frame);
        dialog.SetConventionCard(working, stored);
        dialog.GetPanel()->GetNameText()->SetValue(c.newName);
        {
            ModalScript script;
            script.Expect([](wxDialog* d) {
                // A disabled OK would leave ShowModal() waiting for ever, so the failure is
                // recorded and the dialog ended with another result; the ASSERT below then stops
                // the test.
                if (!ClickButton(d, wxID_OK)) {
                    ADD_FAILURE() << "OK is not enabled";
                    d->EndModal(wxCANCEL);
                }
            });
            ASSERT_EQ(dialog.ShowModal(), wxOK);
        }
        // The caller stores the edited card (a new copy, without an id yet,
        // only once the server has given it one).
        home.store.UpdateCard(dialog.GetConventionCard(), false);
        EXPECT_EQ(home.store.GetCardByName(stored.name) != nullptr, c.oldNameStays);
        if (c.copyOfStandard)
            continue;
        ASSERT_NE(home.store.GetCardByName(c.newName), nullptr);
        EXPECT_EQ(home.store.GetCardByName(c.newName)->id, 5);
        // Cancel changes nothing.
        const ConventionCard renamed = *home.store.GetCardByName(c.newName);
        ConventionCardEditDialog cancelled(&home.store, frame);
        cancelled.SetConventionCard(renamed, renamed);
        cancelled.GetPanel()->GetNameText()->SetValue("Never");
        ModalScript no;
        no.Expect([](wxDialog* d) { ClickButton(d, wxID_CANCEL); });
        EXPECT_NE(cancelled.ShowModal(), wxOK);
        EXPECT_NE(home.store.GetCardByName(c.newName), nullptr);
        EXPECT_EQ(home.store.GetCardByName("Never"), nullptr);
    }
}

// Pictures of the templates dialog and the editor, when asked for
// (TOLVENMARK_CARD_DIALOG_PICTURES=folder).
TEST_F(TemplateTest, PicturesOfTheDialogs)
{
    const char* folder = std::getenv("TOLVENMARK_CARD_DIALOG_PICTURES");
    // An unset and an empty variable both skip the test, so an ordinary run needs no tool for
    // screen pictures.
    if (!folder || !*folder)
        GTEST_SKIP() << "no pictures asked for";
    FillStore();
    home.store.UpdateCard(CardTestHome::Card(5, "me", "Mine", false,
                                             R"({"metaversion":4,"description":"Five-card majors, strong NT",
        "opening":[{"bid":"1♣","_":"3+ clubs","answer":"1♦ 4+"},{"bid":"1NT","_":"15-17","answer":"2♣ Stayman"}],
        "overcalls":"Sound","afterif":"Negative doubles","slem":"RKC 1430","other":"","leads":"4th best",
        "signals":"Low like"})", 3), false);
    // Ten rounds of 50 ms give the dialog about half a second to be drawn. The picture is cut out
    // of the whole screen by the dialog's rectangle, width x height + x + y, which is why the
    // dialog is raised first.
    auto snap = [&](wxDialog* d, const std::string& name) {
        d->Raise();
        for (int i = 0; i < 10; ++i) {
            PumpEvents(3);
            wxMilliSleep(50);
        }
        const wxRect r = d->GetScreenRect();
        const std::string command = "import -window root -crop " + std::to_string(r.width) + "x" +
                                    std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
                                    std::to_string(r.y) + " '" + std::string(folder) + "/" + name + "'";
        EXPECT_EQ(0, std::system(command.c_str()));
    };
    {
        ModalScript script;
        script.Expect([&](wxDialog* d) {
            snap(d, "card-templates.png");
            ClickButton(d, wxID_CANCEL);
        });
        ConventionCardTemplateDialog dialog(home.services, frame);
        dialog.SetSelectedCard(*home.store.GetCard(5));
        dialog.ShowModal();
    }
    ModalScript script;
    script.Expect([&](wxDialog* d) {
        snap(d, "card-editor.png");
        ClickButton(d, wxID_CANCEL);
    });
    ConventionCardEditDialog editor(&home.store, frame);
    editor.SetConventionCard(*home.store.GetCard(5), *home.store.GetCard(5));
    editor.ShowModal();
}

}  // namespace
