// The identity controller and its windows under Xvfb, fed by the real message
// receiver and sending through the real command sender on a recording main
// window: one cached window per player, the requests a window makes and when,
// the own identity edited and saved with its exact frame, closing and the
// cache clean-up, geometry per player, and the card page's copy, edit and
// choose actions over the real card store.
#include "controls/labelctrl.h"
#include "controls/richtextctrl.h"
#include "controls/support/modaltesting.h"
#include "support/eventpump.h"
#include "support/fakeconventioncardstore.h"
#include "support/fakeloggedonuser.h"
#include "support/fakeserverlink.h"
#include "support/fakewindowplacement.h"
#include "support/fakemainwindowaccess.h"
#include "model/identity.h"
#include "model/support/recordinghost.h"
#include "protocol/support/fakes.cpp"
#include "conventioncards/conventioncardviewpanel.h"
#include "user/identitycontroller.h"
#include "user/identityframe.h"
#include "model/utf8.h"
#include "user/identityhost.h"
#include "user/identityrules.h"
#include "user/support/contactstesthome.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace identity;

namespace {

class RecordingIdentityHost : public IdentityHost,
                              public FakeLoggedOnUser,
                              public FakeServerLink,
                              public FakeWindowPlacement,
                              public FakeMainWindowAccess,
                              public FakeConventionCardStore {
public:
    // The user and the sender of that home.
    void SetHome(ContactsTestHome& home)
    {
        other = &home.core.user;
        command = &home.command;
    }

    wxFrame* main = nullptr;
    bool closing = false;
    int scoring = 2;
    std::map<std::string, std::string> cardOwners;  // player -> whose card his pair plays
    std::optional<ConventionCard> edited;
    std::optional<ConventionCard> chosen;
    std::vector<std::string> calls;

    wxWindow* GetMainWindow() override { return main; }
    bool IsMainWindowClosing() const override { return closing; }
    void AddContact(const wxString& name, bool known, wxWindow*) override
    {
        calls.push_back("AddContact " + name.utf8_string() + (known ? " known" : ""));
    }
    int GetTableScoringKind() const override { return scoring; }
    std::string GetCardOwner(const std::string& userName) const override
    {
        const auto found = cardOwners.find(userName);
        return found == cardOwners.end() ? userName : found->second;
    }
    std::optional<ConventionCard> EditConventionCard(wxWindow*, const ConventionCard& card) override
    {
        calls.push_back("Edit " + card.name + " " + std::to_string(card.id) + (card.standard ? " standard" : ""));
        return edited;
    }
    std::optional<ConventionCard> ChooseConventionCard(wxWindow*, const ConventionCard& card) override
    {
        calls.push_back("Choose " + card.name);
        return chosen;
    }
};

ConventionCard MakeCard(int id, const std::string& name, const std::string& owner, bool standard = false,
                    const std::string& content = "{\"metaversion\":4}")
{
    ConventionCard card;
    card.id = id;
    card.name = name;
    card.owner = owner;
    card.standard = standard;
    card.content = content;
    return card;
}

class IdentityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.user = &home.core.user;
        model.translations["STR_COPY_OF"] = "copy of";
        home.core.cards = &store;
        main = new wxFrame(nullptr, wxID_ANY, "main");
        auto owned = std::make_unique<RecordingIdentityHost>();
        host = owned.get();
        host->SetHome(home);
        host->cards = &store;
        host->main = main;
        controller = std::make_unique<IdentityController>(std::move(owned));
        home.frame.identities = controller.get();
    }
    void TearDown() override
    {
        home.frame.identities = nullptr;
        controller->CloseAll();
        PumpEvents();
        controller.reset();
        main->Destroy();
        PumpEvents();
    }

    // The commands sent since the last call, without their sequence numbers.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> out;
        for (const std::string& frame : home.Sent())
            out.push_back(frame.substr(frame.find('|') + 1));
        home.ClearSent();
        return out;
    }
    void Receive(const std::string& readable) { home.Receive(readable); }
    bool Click(IdentityFrame* frame, int id)
    {
        // As a click would: only a shown, enabled button of the window's row.
        wxButton* button = frame->GetButton(id);
        if (!button || !button->IsShown() || !button->IsEnabled())
            return false;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        return true;
    }
    void SelectPage(IdentityFrame* frame, int page)
    {
        // The notebook raises the page-changed event as a click would.
        frame->GetNotebook()->SetSelection(page);
        PumpEvents();
    }
    bool Shown(IdentityFrame* frame, int id) { return frame->GetButton(id) && frame->GetButton(id)->IsShown(); }
    bool Enabled(IdentityFrame* frame, int id) { return frame->GetButton(id) && frame->GetButton(id)->IsEnabled(); }

    RecordingHost model;
    ContactsTestHome home;
    ConventionCardDefaults store;
    wxFrame* main = nullptr;
    RecordingIdentityHost* host = nullptr;
    std::unique_ptr<IdentityController> controller;
};

}  // namespace

TEST_F(IdentityTest, AnotherPlayersWindowIsReadOnlyAndAsksOnce)
{
    IdentityFrame* frame = controller->ShowIdentity("Anna");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(frame->IsOther());
    EXPECT_EQ(frame->GetId(), ID_FRAME);
    EXPECT_EQ(frame->GetName(), "IdentityFrame-Anna");
    EXPECT_EQ((std::vector<std::string>{"24|1|Anna$", "2033|Anna|0|0$"}), Sent());

    EXPECT_EQ(frame->GetNotebook()->GetSelection(), 0);
    EXPECT_EQ(frame->GetNotebook()->GetPageText(0), "Convention card");
    EXPECT_EQ(frame->GetNotebook()->GetPageText(1), "Identity");
    EXPECT_TRUE(Shown(frame, ID_ADD_CONTACT));
    EXPECT_FALSE(Shown(frame, ID_SHOW_CARDS));
    EXPECT_FALSE(Shown(frame, ID_EDIT_CARD));
    EXPECT_FALSE(Shown(frame, ID_USE_AS_OWN));
    EXPECT_FALSE(frame->GetNameHiddenBox()->IsShown());
    EXPECT_FALSE(frame->GetCounterLabel()->IsShown());
    EXPECT_FALSE(frame->GetInformationBox()->IsEditable());
    EXPECT_TRUE(frame->GetLegendLabel()->GetLabel().empty());
    EXPECT_EQ(frame->GetButton(wxID_OK)->GetLabel(), "OK");

    // Shown: the same player in other letter case asks nothing again.
    EXPECT_EQ(controller->ShowIdentity("anna"), frame);
    EXPECT_EQ(controller->FrameCount(), 1u);
    EXPECT_TRUE(Sent().empty());

    Receive("24|1|Anna|Anna Smith|x|likes squeezes|unused|5|6");
    EXPECT_EQ(frame->GetFullNameBox()->GetValue(), "Anna Smith");
    EXPECT_EQ(frame->GetInformationBox()->GetValue(), "likes squeezes");
    EXPECT_FALSE(frame->IsModified());
    EXPECT_FALSE(frame->GetFullNameBox()->IsEditable());
    EXPECT_TRUE(frame->GetTitle().StartsWith("Anna - ")) << frame->GetTitle();
    EXPECT_FALSE(frame->GetIdentity()->nameHidden);
    EXPECT_FALSE(frame->GetIdentity()->secondFlag);

    // OK sends nothing and hides; add-to-contacts goes to the contacts window.
    EXPECT_TRUE(Click(frame, ID_ADD_CONTACT));
    EXPECT_EQ((std::vector<std::string>{"AddContact Anna known"}), host->calls);
    EXPECT_TRUE(Click(frame, wxID_OK));
    EXPECT_FALSE(frame->IsShown());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(IdentityTest, OwnWindowIsEditableAndSavesItsExactFrame)
{
    IdentityFrame* frame = controller->ShowIdentity("me");
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->IsOther());
    EXPECT_EQ(controller->GetOwnFrame(), frame);
    EXPECT_EQ((std::vector<std::string>{"2034|$", "2034|me$", "24|2|me$", "2033|me|0|0$"}), Sent());
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), 0);
    EXPECT_TRUE(Shown(frame, ID_SHOW_CARDS));
    EXPECT_TRUE(Shown(frame, ID_EDIT_CARD));
    EXPECT_FALSE(Enabled(frame, ID_EDIT_CARD));
    EXPECT_FALSE(Shown(frame, ID_ADD_CONTACT));
    EXPECT_TRUE(frame->GetNameHiddenBox()->IsShown());
    EXPECT_TRUE(frame->GetInformationBox()->IsEditable());
    EXPECT_TRUE(frame->GetLegendLabel()->GetLabel().StartsWith(L"\u2660 = ALT + S"));
    EXPECT_TRUE(frame->GetCardView()->GetHelpText()->IsShown());

    home.core.user.SetLevel(1, 7);
    Receive("24|2|Me Myself|second|about me|unused|1|0");
    EXPECT_TRUE(frame->GetNameHiddenBox()->GetValue());
    EXPECT_EQ(frame->GetCounterLabel()->GetLabel(), "(247/255 chars remaining)");
    EXPECT_FALSE(frame->IsModified());

    // Exactly 255 characters: 0 remaining, OK sends the update and hides.
    frame->GetInformationBox()->SetValue(wxString(255, 'x'));
    EXPECT_TRUE(frame->IsModified());
    EXPECT_EQ(frame->GetCounterLabel()->GetLabel(), "(0/255 chars remaining)");
    frame->GetNameHiddenBox()->SetValue(false);
    EXPECT_TRUE(Click(frame, wxID_OK));
    EXPECT_EQ((std::vector<std::string>{"67|me|Me Myself|second|" + std::string(255, 'x') + "||0|1$"}), Sent());
    EXPECT_FALSE(frame->IsShown());
    EXPECT_FALSE(frame->IsModified());
}

// The own window as the user goes through it: the read-only name box never
// has the keyboard nor a selection and keeps the main panel's colour; the
// personal information stays enabled and editable, white with the system's
// window text colour (not a colour of the theme as it stood when the window
// was made: before it is shown it is in the theme's inactive state, whose
// text is grey), and so does the text style typing takes, after a font
// change too.
TEST_F(IdentityTest, OwnIdentityPageKeepsTheNameBoxOutOfTheWayAndTheInformationEditable)
{
    IdentityFrame* frame = controller->ShowIdentity("me");
    ASSERT_TRUE(frame);
    wxWindow* mainPanel = wxWindow::FindWindowById(ID_MAIN_PANEL, frame);
    ASSERT_TRUE(mainPanel);
    wxTextCtrl* name = frame->GetFullNameBox();
    RichTextCtrl* information = frame->GetInformationBox();
    // Colours as "#RRGGBB", for the messages.
    auto html = [](const wxColour& colour) { return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string(); };
    const std::string text = html(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    ASSERT_NE(text, html(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)));
    PumpEvents();
    struct Step {
        const char* what;
        std::function<void()> action;
    };
    const Step steps[] = {
        {"shown", [] {}},
        {"the identity page", [&] { SelectPage(frame, 1); }},
        {"the identity arrives", [&] { Receive("24|2|Me Myself|second|about me|unused|1|0"); }},
        {"the card page", [&] { SelectPage(frame, 0); }},
        {"the identity page again", [&] { SelectPage(frame, 1); }},
        {"a font change", [&] { frame->UpdateFonts(); }},
        {"hidden and shown again", [&] {
             frame->Hide();
             PumpEvents();
             controller->ShowIdentity("me");
         }},
    };
    for (const Step& step : steps) {
        step.action();
        PumpEvents();
        EXPECT_NE(name, wxWindow::FindFocus()) << step.what;
        long from = 0;
        long to = 0;
        name->GetSelection(&from, &to);
        EXPECT_EQ(from, to) << step.what << ": nothing selected";
        EXPECT_FALSE(name->IsEditable()) << step.what;
        EXPECT_EQ(mainPanel->GetBackgroundColour(), name->GetBackgroundColour()) << step.what;

        EXPECT_TRUE(information->IsEnabled()) << step.what;
        EXPECT_TRUE(information->IsEditable()) << step.what;
        EXPECT_EQ(*wxWHITE, information->GetBackgroundColour()) << step.what;
        EXPECT_EQ(*wxWHITE, information->GetDefaultStyleEx().GetBackgroundColour()) << step.what;
        EXPECT_EQ(text, html(information->GetForegroundColour())) << step.what;
        EXPECT_EQ(text, html(information->GetDefaultStyleEx().GetTextColour())) << step.what;
    }
    wxRichTextAttr shown;
    ASSERT_TRUE(information->GetStyle(1, shown));
    EXPECT_EQ(text, html(shown.GetTextColour()));
}

// The own identity page comes up whole: at its first show its boxes have the
// sizes and places they keep when the identity arrives, at the first key and
// tick, and when the toolkit measures the page again (as it does after a
// tick). Run also on a small screen.
TEST_F(IdentityTest, OwnIdentityPageIsLaidOutWholeAtItsFirstShow)
{
    IdentityFrame* frame = controller->ShowIdentity("me");
    ASSERT_TRUE(frame);
    ASSERT_TRUE(PumpUntilDrawn(frame));
    SelectPage(frame, 1);
    ASSERT_TRUE(PumpUntilDrawn(frame));
    wxCheckBox* hidden = frame->GetNameHiddenBox();
    RichTextCtrl* information = frame->GetInformationBox();
    const std::vector<std::pair<const char*, wxWindow*>> boxes = {
        {"name", frame->GetFullNameBox()}, {"hide my name", hidden}, {"information", information}};
    auto placed = [&] {
        std::vector<std::string> out;
        for (const auto& [what, box] : boxes) {
            const wxRect rect = box->GetRect();
            out.push_back(std::string(what) + " " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                          std::to_string(rect.width) + "x" + std::to_string(rect.height));
        }
        return out;
    };
    const std::vector<std::string> first = placed();
    struct Step {
        const char* what;
        std::function<void()> action;
    };
    const Step steps[] = {
        {"the identity arrives", [&] { Receive("24|2|Me Myself|second|about me|unused|0|0"); }},
        {"a key", [&] { information->WriteText("a"); }},
        {"a tick", [&] {
             hidden->SetValue(true);
             wxCommandEvent tick(wxEVT_CHECKBOX, hidden->GetId());
             tick.SetEventObject(hidden);
             tick.SetInt(1);
             hidden->GetEventHandler()->ProcessEvent(tick);
         }},
        {"the toolkit measures the page again", [&] {
             for (wxWindow* child : information->GetParent()->GetChildren())
                 child->InvalidateBestSize();
             information->GetParent()->Layout();
         }},
    };
    for (const Step& step : steps) {
        step.action();
        ASSERT_TRUE(PumpUntilDrawn(frame)) << step.what;
        EXPECT_EQ(first, placed()) << step.what;
    }
    EXPECT_EQ(frame->GetCounterLabel()->GetLabel(), "(246/255 chars remaining)") << "the key was taken";
    EXPECT_TRUE(frame->IsModified());
}

TEST_F(IdentityTest, TooLongInformationIsRefusedAndTheCloseQuestionFollows)
{
    IdentityFrame* frame = controller->ShowIdentity("me");
    Receive("24|2|Me Myself|second|about me|unused|0|0");
    Sent();
    frame->GetInformationBox()->SetValue(wxString(256, 'y'));
    EXPECT_EQ(frame->GetCounterLabel()->GetLabel(), "(1 characters too many)");
    EXPECT_EQ(frame->GetCounterLabel()->GetForegroundColour(), wxColour(255, 8, 8));

    // OK: refused, then the changed-data question; No keeps the window open.
    wxTEST_DIALOG(Click(frame, wxID_OK),
                  wxExpectModal<MessageDialog>(wxOK, "too many characters"),
                  wxExpectModal<MessageDialog>(wxNO, "unsaved data"));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(frame->IsModified());

    // Yes drops the changes with the window.
    wxTEST_DIALOG(frame->Close(false), wxExpectModal<MessageDialog>(wxYES, "unsaved data"));
    PumpEvents();
    EXPECT_EQ(controller->GetFrame("me"), nullptr);
    EXPECT_EQ(controller->GetOwnFrame(), nullptr);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(IdentityTest, HugeTextsOfTheServerAreShownCutAndTheInformationStaysTooLong)
{
    // The server's full name and information of any length: the name shows
    // as much as its box takes, the information four times its limit (40,000 line
    // breaks would be as many paragraphs to lay out); the counter counts the
    // whole text, so it is too long and never saved.
    IdentityFrame* frame = controller->ShowIdentity("me");
    Sent();
    Receive("24|2|Me" + std::string(60000, ' ') + "|second|" + std::string(40000, '\n') + "likes squeezes|unused|0|0");
    const wxString ellipsis = wxString::FromUTF8(utf8::ELLIPSIS);
    EXPECT_EQ("Me" + wxString(37, ' ') + ellipsis, frame->GetFullNameBox()->GetValue());
    EXPECT_EQ(wxString(1019, '\n') + ellipsis, frame->GetInformationBox()->GetValue());
    EXPECT_EQ("(39759 characters too many)", frame->GetCounterLabel()->GetLabel());

    // Another player's name of any length: the window's title shows it cut,
    // before and after the identity comes.
    const std::string name = "nort" + std::string(60000, ' ') + "h";
    IdentityFrame* other = controller->ShowIdentity(name);
    EXPECT_LE(other->GetTitle().length(), utf8::SHOWN_NAME_LIMIT);
    Receive("24|1|" + name + "|Anna Smith|x|likes squeezes|unused|5|6");
    EXPECT_LT(other->GetTitle().length(), 2 * utf8::SHOWN_NAME_LIMIT) << other->GetTitle();
}

TEST_F(IdentityTest, InformationShownCutIsEditedWholeAndItsEllipsisNeverSaved)
{
    // Information longer than the box shows: the ellipsis at the end of the
    // box stands for the rest, which is counted and kept while it stays;
    // deleted, the box holds what is saved.
    IdentityFrame* frame = controller->ShowIdentity("me");
    Receive("24|2|Me Myself|second|" + std::string(2000, 'x') + "|unused|0|0");
    Sent();
    RichTextCtrl* box = frame->GetInformationBox();
    EXPECT_EQ(wxString(1019, 'x') + wxString::FromUTF8(utf8::ELLIPSIS), box->GetValue());
    EXPECT_EQ("(1745 characters too many)", frame->GetCounterLabel()->GetLabel());
    box->Remove(0, 900);
    EXPECT_EQ("(845 characters too many)", frame->GetCounterLabel()->GetLabel());
    const long last = box->GetLastPosition();
    box->Remove(last - 1, last);
    EXPECT_EQ("(136/255 chars remaining)", frame->GetCounterLabel()->GetLabel());
    EXPECT_TRUE(Click(frame, wxID_OK));
    EXPECT_EQ((std::vector<std::string>{"67|me|Me Myself|second|" + std::string(119, 'x') + "||0|1$"}), Sent());
}

TEST_F(IdentityTest, SavingSendsTheWholeFullNameThatTheBoxShowsCut)
{
    // A full name longer than its box shows: a save of another change sends
    // the name as the server has it, never the cut text of the box.
    const std::string fullName = "Margaretha Johanna Wilhelmina van den Berg-Oosterhout";
    ASSERT_GT(fullName.size(), 40u);
    IdentityFrame* frame = controller->ShowIdentity("me");
    Receive("24|2|" + fullName + "|second|about me|unused|0|0");
    Sent();
    ASSERT_NE(wxString::FromUTF8(fullName), frame->GetFullNameBox()->GetValue());
    frame->GetNameHiddenBox()->SetValue(true);
    wxCommandEvent toggled(wxEVT_CHECKBOX, ID_NAME_HIDDEN);
    toggled.SetEventObject(frame->GetNameHiddenBox());
    toggled.SetInt(1);
    frame->GetNameHiddenBox()->GetEventHandler()->ProcessEvent(toggled);
    ASSERT_TRUE(frame->IsModified());
    EXPECT_TRUE(Click(frame, wxID_OK));
    EXPECT_EQ((std::vector<std::string>{"67|me|" + fullName + "|second|about me||1|1$"}), Sent());
}

TEST_F(IdentityTest, ClosingUnchangedHidesAndReopeningAsksAgain)
{
    IdentityFrame* frame = controller->ShowIdentity("me");
    Receive("24|2|Me Myself|second|about me|unused|0|0");
    frame->Close(false);  // no question
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ(controller->GetFrame("me"), frame);

    // A minimised main window keeps the window shown.
    IdentityFrame* anna = controller->ShowIdentity("anna");
    host->minimised = true;
    anna->Close(false);
    EXPECT_TRUE(anna->IsShown());
    host->minimised = false;
    anna->Close(false);
    EXPECT_FALSE(anna->IsShown());
    Sent();

    // Hidden: the same object asks again and keeps its contents meanwhile.
    EXPECT_EQ(controller->ShowIdentity("ANNA"), anna);
    EXPECT_EQ((std::vector<std::string>{"24|1|anna$", "2033|anna|0|0$"}), Sent());
    EXPECT_TRUE(anna->IsShown());
}

TEST_F(IdentityTest, PageSwitchesAskForTheIdentityAtMostOncePerTwoMinutes)
{
    IdentityFrame* frame = controller->ShowIdentity("anna");
    Sent();
    SelectPage(frame, 1);
    EXPECT_TRUE(Sent().empty());  // the identity timer runs since the request
    EXPECT_FALSE(Shown(frame, ID_USE_AS_OWN));
    SelectPage(frame, 0);
    EXPECT_EQ((std::vector<std::string>{"2033|anna|0|0$"}), Sent());  // the card, each time
    frame->GetIdentityTimer().Stop();
    SelectPage(frame, 1);
    EXPECT_EQ((std::vector<std::string>{"24|1|anna$"}), Sent());
    SelectPage(frame, 0);
    SelectPage(frame, 1);
    EXPECT_EQ((std::vector<std::string>{"2033|anna|0|0$"}), Sent());
}

TEST_F(IdentityTest, CacheKeepsHiddenWindowsWhileTheyAskedRecently)
{
    IdentityFrame* anna = controller->ShowIdentity("anna");
    IdentityFrame* bob = controller->ShowIdentity("bob");
    controller->ShowIdentity("carl");
    anna->Close(false);
    bob->Close(false);
    // anna's identity timer stopped, her card timer still runs: kept.
    anna->GetIdentityTimer().Stop();
    bob->GetIdentityTimer().Stop();
    bob->GetCardTimer().Stop();
    controller->ClearCache();
    PumpEvents();
    EXPECT_EQ(controller->GetFrame("anna"), anna);
    EXPECT_EQ(controller->GetFrame("bob"), nullptr);  // hidden and idle
    EXPECT_NE(controller->GetFrame("carl"), nullptr);  // shown
    EXPECT_EQ(controller->FrameCount(), 2u);

    // While the main window closes down, destroy events leave the map alone;
    // CloseAll empties it anyway.
    host->closing = true;
    controller->CloseAll();
    PumpEvents();
    EXPECT_EQ(controller->FrameCount(), 0u);
}

TEST_F(IdentityTest, GeometryIsKeptPerPlayerUnderASafeName)
{
    IdentityFrame* frame = controller->ShowIdentity("anna");
    frame->SetSize(123, 87, 500, 420);
    frame->Close(true);
    PumpEvents();
    EXPECT_EQ(controller->GetFrame("anna"), nullptr);

    frame = controller->ShowIdentity("anna");
    EXPECT_EQ(frame->GetPosition(), wxPoint(123, 87));
    IdentityFrame* bob = controller->ShowIdentity("bob");
    EXPECT_NE(bob->GetPosition(), wxPoint(123, 87));

    // A name with a group separator and a line break stays one key.
    IdentityFrame* odd = controller->ShowIdentity("x/../y\nz=1");
    odd->Close(true);
    PumpEvents();
    config->Flush();
    std::ifstream file(home.dir + "/tolvenmark.conf");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("IdentityFrame-x_2F.._2Fy_0Az_3D1="), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("[FormSettings/IdentityFrame-x"), std::string::npos);
}

TEST_F(IdentityTest, RepliesOpenWindowsAndOneWithoutANameIsDropped)
{
    Receive("24|1|bob|Bob B|x|info|unused|3|4");
    IdentityFrame* bob = controller->GetFrame("bob");
    ASSERT_TRUE(bob);
    EXPECT_TRUE(bob->IsShown());
    EXPECT_EQ(bob->GetFullNameBox()->GetValue(), "Bob B");

    controller->OnIdentity(std::make_shared<Identity>());
    controller->OnIdentity(nullptr);
    EXPECT_EQ(controller->FrameCount(), 1u);
}

TEST_F(IdentityTest, CardPageFollowsTheStore)
{
    IdentityFrame* anna = controller->ShowIdentity("anna");
    // Another player's card arrives as a store update: it can be copied.
    store.StoreCard(MakeCard(31, "anna's card", "anna"), false);
    store.UpdateCard(MakeCard(31, "anna's card", "anna"), false);
    EXPECT_EQ(anna->GetConventionCard().id, 31);
    EXPECT_TRUE(Shown(anna, ID_USE_AS_OWN));
    // A legacy card is shown but cannot be copied.
    store.UpdateCard(MakeCard(31, "anna's card", "anna", false, "{\"metaversion\":0,\"oldcc\":\"x\"}"), false);
    EXPECT_FALSE(Shown(anna, ID_USE_AS_OWN));
    // Someone else's card is ignored.
    store.UpdateCard(MakeCard(40, "bob's", "bob"), false);
    EXPECT_EQ(anna->GetConventionCard().id, 31);
    // The server deleted it: an empty card replaces it.
    store.RemoveCard(*store.GetCard(31));
    EXPECT_EQ(anna->GetConventionCard().id, 0);
    EXPECT_TRUE(anna->GetConventionCard().name.empty());
}

// The card page shows the whole card with the card viewer: its description,
// a grid row per opening and the sections, on a page of a usable size.
TEST_F(IdentityTest, CardPageShowsTheWholeCard)
{
    IdentityFrame* anna = controller->ShowIdentity("anna");
    const std::string content =
        R"({"metaversion":4,"description":"Strong club",)"
        R"("opening":[{"bid":"1C","_":"16+","answer":"1D negative"},{"bid":"1D","_":"2+","answer":""},)"
        R"({"bid":"1H","_":"5+","answer":""},{"bid":"1S","_":"5+","answer":""},)"
        R"({"bid":"1NT","_":"13-15","answer":"2C Stayman"}],"overcalls":"Sound","leads":"4th best"})";
    store.UpdateCard(MakeCard(31, "anna's card", "anna", false, content), false);
    anna->Show();
    anna->GetNotebook()->SetSelection(0);
    anna->Layout();
    wxTheApp->Yield(true);
    ConventionCardViewPanel* view = anna->GetCardView();
    ASSERT_EQ(view->GetConventionCard().id, 31);
    EXPECT_TRUE(view->IsContentReadable());
    EXPECT_TRUE(view->GetCardPage()->IsShown());
    EXPECT_TRUE(view->GetDescription()->IsShown());
    EXPECT_EQ(view->GetDescription()->GetLabel(), "Strong club");
    // A heading row and five opening rows.
    EXPECT_EQ(view->GetOpeningGrid()->GetEffectiveRowsCount(), 6);
    EXPECT_NE(view->GetSection(0)->GetLabel().Find("Sound"), wxNOT_FOUND);
    EXPECT_NE(view->GetSection(4)->GetLabel().Find("4th best"), wxNOT_FOUND);
    // The viewer fills the page: not a strip over an empty area.
    const wxSize page = view->GetParent()->GetClientSize();
    EXPECT_GT(view->GetSize().GetHeight(), page.GetHeight() / 2);
    EXPECT_GT(view->GetSize().GetWidth(), page.GetWidth() / 2);
}

TEST_F(IdentityTest, NotInPlayLabelFollowsTheTable)
{
    IdentityFrame* anna = controller->ShowIdentity("anna");
    IdentityFrame* bob = controller->ShowIdentity("bob");
    EXPECT_FALSE(anna->GetNotInPlayLabel()->IsShown());
    // The pair agrees to play bob's card.
    host->cardOwners["anna"] = "bob";
    controller->UpdateConventionCards();
    EXPECT_TRUE(anna->GetNotInPlayLabel()->IsShown());
    EXPECT_FALSE(bob->GetNotInPlayLabel()->IsShown());
    EXPECT_EQ(anna->GetNotInPlayLabel()->GetLabel(), "This card is not in play.");
}

TEST_F(IdentityTest, CopyOverwritesTheCardNamedAfterThePlayer)
{
    // A full library with a card named after anna: no library-full message.
    for (int i = 1; i <= 19; ++i)
        store.StoreCard(MakeCard(100 + i, "own " + std::to_string(i), "me"), false);
    store.StoreCard(MakeCard(77, "anna", "me"), false);
    store.SetSelectedId(101);
    IdentityFrame* anna = controller->ShowIdentity("anna");
    store.UpdateCard(MakeCard(31, "her system", "anna", false, "{\"metaversion\":4,\"x\":1}"), false);
    Sent();
    wxTEST_DIALOG(Click(anna, ID_USE_AS_OWN),
                  wxExpectModal<MessageDialog>(wxYES, "anna"),
                  wxExpectModal<MessageDialog>(wxNO, "'anna'"));
    EXPECT_EQ((std::vector<std::string>{"2031|77|anna|{\"metaversion\":4,\"x\":1}|0$"}), Sent());
    EXPECT_EQ(store.GetCard(77)->content, "{\"metaversion\":4,\"x\":1}");
    EXPECT_EQ(store.GetSelectedId(), 101);
}

TEST_F(IdentityTest, CopyOfANewCardWaitsForItsIdInTheOwnWindow)
{
    IdentityFrame* own = controller->ShowIdentity("me");
    IdentityFrame* anna = controller->ShowIdentity("anna");
    store.UpdateCard(MakeCard(31, "her system", "anna"), false);
    Sent();
    wxTEST_DIALOG(Click(anna, ID_USE_AS_OWN),
                  wxExpectModal<MessageDialog>(wxYES),
                  wxExpectModal<MessageDialog>(wxYES, "'anna'"));
    EXPECT_EQ((std::vector<std::string>{"2031|0|anna|{\"metaversion\":4}|1$", "2034|me$"}), Sent());
    EXPECT_EQ(own->GetConventionCard().name, "anna");
    EXPECT_FALSE(Enabled(own, wxID_OK));
    EXPECT_FALSE(Enabled(own, ID_EDIT_CARD));
    // The own list brings the copy back with its id.
    store.StoreCard(MakeCard(88, "anna", "me"), false);
    store.NotifyListChanged();
    EXPECT_EQ(own->GetConventionCard().id, 88);
    EXPECT_TRUE(Enabled(own, wxID_OK));
    EXPECT_TRUE(Enabled(own, ID_EDIT_CARD));
}

TEST_F(IdentityTest, CopyingStandardCardsOnlyOffersToSelectThem)
{
    IdentityFrame* anna = controller->ShowIdentity("anna");
    Sent();
    store.StoreCard(MakeCard(5, "Standard", "", true), false);
    store.SetSelectedId(5);
    // The selected standard card: nothing after the first question.
    wxTEST_DIALOG(controller->CopyToOwn(anna, *store.GetCard(5)), wxExpectModal<MessageDialog>(wxYES));
    EXPECT_TRUE(Sent().empty());
    // Another standard card: select it, copy nothing.
    store.StoreCard(MakeCard(6, "Acol", "", true), false);
    wxTEST_DIALOG(controller->CopyToOwn(anna, *store.GetCard(6)),
                  wxExpectModal<MessageDialog>(wxYES),
                  wxExpectModal<MessageDialog>(wxYES, "'Acol'"));
    EXPECT_EQ((std::vector<std::string>{"2035|6$"}), Sent());
    EXPECT_EQ(store.GetLibrarySize(), 2u);
    // No at the first question ends it.
    wxTEST_DIALOG(controller->CopyToOwn(anna, *store.GetCard(6)), wxExpectModal<MessageDialog>(wxNO));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(IdentityTest, FullLibraryRefusesACopy)
{
    for (int i = 1; i <= 20; ++i)
        store.StoreCard(MakeCard(100 + i, "own " + std::to_string(i), "me"), false);
    IdentityFrame* anna = controller->ShowIdentity("anna");
    Sent();
    wxTEST_DIALOG(controller->CopyToOwn(anna, MakeCard(31, "her system", "anna")),
                  wxExpectModal<MessageDialog>(wxYES),
                  wxExpectModal<MessageDialog>(wxOK, "You already have 20 convention cards"));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(store.GetLibrarySize(), 20u);
}

TEST_F(IdentityTest, EditingAStandardCardEditsAFreshCopy)
{
    IdentityFrame* own = controller->ShowIdentity("me");
    store.StoreCard(MakeCard(5, "Standard", "", true), false);
    Sent();
    // Cancelled: nothing sent.
    controller->EditConventionCard(own, *store.GetCard(5));
    EXPECT_EQ(host->calls.back(), "Edit copy of Standard 0");
    EXPECT_TRUE(Sent().empty());

    ConventionCard edited = MakeCard(0, "copy of Standard", "me", false, "{\"metaversion\":4,\"e\":1}");
    host->edited = edited;
    controller->EditConventionCard(own, *store.GetCard(5));
    EXPECT_EQ((std::vector<std::string>{"2031|0|copy of Standard|{\"metaversion\":4,\"e\":1}|1$", "2034|me$"}),
              Sent());
    EXPECT_EQ(own->GetConventionCard().name, "copy of Standard");
    EXPECT_FALSE(Enabled(own, wxID_OK));
    EXPECT_TRUE(store.GetCard(5)->standard);
    EXPECT_EQ(store.GetCard(5)->content, "{\"metaversion\":4}");

    // A stored own card is sent and updated in the store.
    store.StoreCard(MakeCard(9, "mine", "me"), false);
    host->edited = MakeCard(9, "mine", "me", false, "{\"metaversion\":4,\"f\":2}");
    controller->EditConventionCard(own, *store.GetCard(9));
    EXPECT_EQ((std::vector<std::string>{"2031|9|mine|{\"metaversion\":4,\"f\":2}|1$"}), Sent());
    EXPECT_EQ(store.GetCard(9)->content, "{\"metaversion\":4,\"f\":2}");
    EXPECT_TRUE(Enabled(own, wxID_OK));
}

TEST_F(IdentityTest, ChoosingACardSelectsIt)
{
    IdentityFrame* own = controller->ShowIdentity("me");
    store.StoreCard(MakeCard(9, "mine", "me"), false);
    Sent();
    EXPECT_TRUE(Click(own, ID_SHOW_CARDS));  // cancelled
    EXPECT_TRUE(Sent().empty());
    host->chosen = *store.GetCard(9);
    EXPECT_TRUE(Click(own, ID_SHOW_CARDS));
    EXPECT_EQ((std::vector<std::string>{"2035|9$"}), Sent());
    EXPECT_EQ(own->GetConventionCard().id, 9);
    EXPECT_EQ(store.GetSelectedId(), 9);
}

