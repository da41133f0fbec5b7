// Every limited box that a value from the server or the settings file fills,
// in its real window under Xvfb: a value longer than the box's limit shows
// (whole, or cut for showing) and goes back whole until the user edits it; an
// edit of a cut text never sends the ellipsis of the cut; and what the user
// types is held to the limit.
#include "controls/chattextctrl.h"
#include "controls/inputdialog.h"
#include "controls/support/modaltesting.h"
#include "conventioncards/conventioncardeditpanel.h"
#include "mainwindow/accountdialog.h"
#include "mainwindow/support/logontesthome.h"
#include "model/carousel.h"
#include "model/conventioncard.h"
#include "model/conventioncarddocument.h"
#include "model/teams.h"
#include "controls/textctrl.h"
#include "model/utf8.h"
#include "support/eventpump.h"
#include "tournaments/carouselsetupdialog.h"
#include "tournaments/teamssetupframe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <string>

namespace {

const std::string ELLIPSIS = utf8::ELLIPSIS;

// One window open with a value filled in: its box and what the window sends
// or stores from it.
struct Scene {
    Scene(wxWindow* window, wxTextEntry* box) : window(window), box(box) {}
    wxWindow* window;
    wxTextEntry* box;
    std::function<std::string()> sent;
};

// A limited box filled from outside.
struct Row {
    const char* box;
    unsigned long limit;
    std::size_t shown;  // the most characters of an outside value it shows
    // Opens the window on `owner` with `value` put into the box as the
    // program puts it there.
    std::function<Scene(wxWindow* owner, const std::string& value)> open;
};

void Press(wxWindow* window, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(window->FindWindow(id));
    window->GetEventHandler()->ProcessEvent(click);
}

Scene CardEditor(wxWindow* owner, const std::string& name, const std::string& description, bool nameBox)
{
    auto* panel = new ConventionCardEditPanel();
    panel->Create(owner);
    ConventionCard card(5);
    card.owner = "me";
    card.name = name;
    card.content = nlohmann::json{{"metaversion", 4}, {"description", description}}.dump();
    panel->SetConventionCard(card);
    Scene scene{panel, nameBox ? static_cast<wxTextEntry*>(panel->GetNameText())
                               : static_cast<wxTextEntry*>(panel->GetDescriptionText())};
    scene.sent = [panel, nameBox] {
        const ConventionCard edited = panel->GetConventionCard();
        return nameBox ? edited.name : CCDocument(edited.content).GetRoot()->description;
    };
    return scene;
}

const Row ROWS[] = {
    {"card name", ConventionCardEditPanel::NAME_LIMIT, utf8::SHOWN_TITLE_LIMIT,
     [](wxWindow* owner, const std::string& value) { return CardEditor(owner, value, "", true); }},
    {"card description", ConventionCardEditPanel::DESCRIPTION_LIMIT, utf8::SHOWN_MESSAGE_LIMIT,
     [](wxWindow* owner, const std::string& value) { return CardEditor(owner, "Acol", value, false); }},
    {"teams player", NameValidator::NAME_LENGTH, utf8::SHOWN_NAME_LIMIT,
     [](wxWindow* owner, const std::string& value) {
         auto* frame = new TeamsSetupFrame(owner, 10000, "Teams", wxDefaultPosition, wxDefaultSize,
                                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
         Teams teams;
         teams.id = 4;
         teams.host = "me";
         teams.home.players[0] = value;
         teams.away.players[1] = "bea";
         frame->SetTeams(teams);
         auto submitted = std::make_shared<Teams>();
         frame->submit = [submitted](const Teams& record) { *submitted = record; };
         Scene scene{frame, dynamic_cast<wxTextCtrl*>(frame->FindWindow(TeamsSetupFrame::ID_HOME_NORTH))};
         scene.sent = [frame, submitted] {
             Press(frame, wxID_OK);
             EXPECT_EQ("bea", submitted->away.players[1]);
             return submitted->home.players[0];
         };
         return scene;
     }},
    {"account name", AccountDialog::MAX_TEXT_LENGTH, utf8::SHOWN_NAME_LIMIT,
     [](wxWindow* owner, const std::string& value) {
         auto* dialog = new AccountDialog(owner);
         Account account;
         account.userName = value;
         account.password = "secret";
         dialog->SetAccount(account);
         Scene scene{dialog, dynamic_cast<wxTextCtrl*>(dialog->FindWindow(AccountDialog::ID_NAME))};
         scene.sent = [dialog] {
             Press(dialog, AccountDialog::ID_OK);
             EXPECT_EQ("secret", dialog->GetAccount().password);
             return dialog->GetAccount().userName;
         };
         return scene;
     }},
    {"account password", AccountDialog::MAX_TEXT_LENGTH, utf8::SHOWN_MESSAGE_LIMIT,
     [](wxWindow* owner, const std::string& value) {
         auto* dialog = new AccountDialog(owner);
         Account account;
         account.userName = "anna";
         account.password = value;
         dialog->SetAccount(account);
         Scene scene{dialog, dynamic_cast<wxTextCtrl*>(dialog->FindWindow(AccountDialog::ID_PASSWORD))};
         scene.sent = [dialog] {
             Press(dialog, AccountDialog::ID_OK);
             return dialog->GetAccount().password;
         };
         return scene;
     }},
    {"carousel partner", CarouselSetupPanel::MAX_PARTNER_LENGTH, utf8::SHOWN_NAME_LIMIT,
     [](wxWindow* owner, const std::string& value) {
         static Carousel carousel;
         carousel.SetAvailability(2, false);  // both ways of scoring
         auto* dialog = new CarouselSetupDialog(owner, CarouselSetupDialog::ID_DIALOG, "CarouselSetupDialog");
         dialog->SetCarousel(&carousel, true, -1, wxString::FromUTF8(value), false);
         Scene scene{dialog, dialog->GetPanel()->GetPartnerField()};
         scene.sent = [dialog] { return dialog->GetPartnerName().utf8_string(); };
         return scene;
     }},
    {"input dialog", 10, utf8::SHOWN_MESSAGE_LIMIT,
     [](wxWindow* owner, const std::string& value) {
         auto* dialog = new InputDialog(owner, "Add director", "Name:", wxString::FromUTF8(value), 10);
         Scene scene{dialog, dialog->entry};
         scene.sent = [dialog] { return dialog->GetValue().utf8_string(); };
         return scene;
     }},
};

class LimitedBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(800, 600));
        owner->Show();
    }
    void TearDown() override
    {
        owner->Destroy();
        PumpEvents();
    }
    // Opens the row's window with `value`; the window goes at the end of the
    // test's scope.
    Scene Open(const Row& row, const std::string& value)
    {
        Scene scene = row.open(owner, value);
        EXPECT_TRUE(scene.box) << row.box;
        return scene;
    }
    static void Close(Scene& scene)
    {
        scene.window->Destroy();
        PumpEvents();
    }

    LogonTestHome home;
    wxFrame* owner = nullptr;
    // No window asks anything (the account dialog would refuse a name it
    // lost): a message box fails the test and is cancelled.
    ModalScript noQuestions;
};

wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// Types the text at the end of the box, one character at a time as keys
// would (the toolkit refuses a whole insertion that does not fit).
void Type(wxTextEntry* box, const std::string& text)
{
    for (const char c : text)
        box->AppendText(wxString(c));
}

}  // namespace

TEST_F(LimitedBoxes, AValueLongerThanTheLimitShowsAndGoesBackWhole)
{
    for (const Row& row : ROWS) {
        // Longer than the limit and shown whole; with an ellipsis of its own;
        // longer than the box shows.
        const std::string longer = "L" + std::string(row.limit + 4, 'o') + "ng";
        const std::string own = "Ann" + ELLIPSIS + std::string(row.limit, 'e');
        const std::string huge = "hu" + std::string(70000, 'g') + "e";
        for (const std::string& value : {longer, own, huge}) {
            SCOPED_TRACE(std::string(row.box) + ", " + std::to_string(value.size()) + " bytes");
            Scene scene = Open(row, value);
            const wxString shown = scene.box->GetValue();
            EXPECT_TRUE(Wx(utf8::Shown(value, row.shown)) == shown) << shown.length() << " shown";
            EXPECT_FALSE(shown.empty());
            const std::string sent = scene.sent();
            EXPECT_TRUE(value == sent) << sent.size() << " bytes sent: " << sent.substr(0, 60);
            Close(scene);
        }
    }
}

TEST_F(LimitedBoxes, AnEditOfACutTextNeverSendsTheCutsEllipsis)
{
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.box);
        const std::string huge = "hu" + std::string(70000, 'g') + "e";
        Scene scene = Open(row, huge);
        ASSERT_TRUE(scene.box->GetValue().EndsWith(Wx(ELLIPSIS)));
        // The first character deleted: the rest of the whole value goes.
        scene.box->Remove(0, 1);
        const std::string rest = scene.sent();
        EXPECT_TRUE(huge.substr(1) == rest) << rest.size() << " bytes sent: " << rest.substr(0, 60);
        // The ellipsis deleted as well: what the box shows goes, and no more.
        const long last = scene.box->GetLastPosition();
        scene.box->Remove(last - 1, last);
        const std::string sent = scene.sent();
        EXPECT_EQ(scene.box->GetValue().utf8_string(), sent);
        EXPECT_EQ(std::string::npos, sent.find(ELLIPSIS));
        EXPECT_EQ(row.shown - 2, sent.size());
        Close(scene);
    }
}

TEST_F(LimitedBoxes, WhatTheUserTypesIsHeldToTheLimit)
{
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.box);
        const std::string longer = "L" + std::string(row.limit + 4, 'o') + "ng";
        Scene scene = Open(row, longer);
        // Over the limit the box takes no more characters.
        const wxString shown = scene.box->GetValue();
        Type(scene.box, "x");
        EXPECT_EQ(shown, scene.box->GetValue());
        // Emptied, it takes the limit's number.
        scene.box->Remove(0, scene.box->GetLastPosition());
        const std::string typed = "t" + std::string(row.limit + 9, 'y');
        Type(scene.box, typed);
        EXPECT_EQ(row.limit, scene.box->GetValue().length());
        EXPECT_EQ(typed.substr(0, row.limit), scene.sent());
        Close(scene);
    }
}

TEST_F(LimitedBoxes, APasswordEmptiedByTheWindowTakesTheLimitAgain)
{
    // Remember password switched off empties the box; switched on again, one
    // paste takes no more than typing would, however long the stored
    // password was.
    auto* dialog = new AccountDialog(owner);
    Account account;
    account.userName = "anna";
    account.password = std::string(AccountDialog::MAX_TEXT_LENGTH + 30, 'p');
    dialog->SetAccount(account);
    auto* password = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(AccountDialog::ID_PASSWORD));
    auto* remember = dynamic_cast<wxCheckBox*>(dialog->FindWindow(AccountDialog::ID_REMEMBER_PASSWORD));
    ASSERT_TRUE(password && remember);
    for (const bool on : {false, true}) {
        remember->SetValue(on);
        wxCommandEvent toggled(wxEVT_CHECKBOX, AccountDialog::ID_REMEMBER_PASSWORD);
        toggled.SetInt(on);
        toggled.SetEventObject(remember);
        remember->GetEventHandler()->ProcessEvent(toggled);
    }
    EXPECT_EQ("", password->GetValue());
    password->WriteText(wxString(AccountDialog::MAX_TEXT_LENGTH + 20, 'x'));
    EXPECT_LE(password->GetValue().length(), static_cast<std::size_t>(AccountDialog::MAX_TEXT_LENGTH));
    dialog->Destroy();
    PumpEvents();
}
