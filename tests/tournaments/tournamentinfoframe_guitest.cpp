// The tournament information window and its participant list as real
// windows: what is shown for each registration state, the register and
// unregister flows with their checks and frames, closing, and the list's
// rows, order, markers and colours following the participant map.
#include "tournaments/tournamentinfoframe.h"

#include "app/colours.h"
#include "controls/labelctrl.h"
#include "controls/support/modaltesting.h"
#include "support/gtkdisplay.h"
#include "model/participant.h"
#include "tournaments/participantlistctrl.h"
#include "tournaments/support/tournamentfixture.h"

// The recording fakes of the protocol tests.
#include "protocol/support/fakes.cpp"
#include "model/utf8.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

class InfoFrameTest : public TournamentTest {
protected:
    TournamentInfoFrame* Open(std::shared_ptr<Tournament> t)
    {
        controller->showInfoFrame(t, true, false);
        PumpEvents();
        return controller->findInfoFrame(t->id);
    }
    template <typename T>
    T* Get(TournamentInfoFrame* frame, int id)
    {
        T* window = dynamic_cast<T*>(wxWindow::FindWindowById(id, frame));
        EXPECT_NE(nullptr, window) << id;
        return window;
    }
    void Click(TournamentInfoFrame* frame, int id)
    {
        wxButton* button = Get<wxButton>(frame, id);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    std::shared_ptr<Tournament> Pairs(int registrationState)
    {
        auto t = MakeTournament(7, 2);
        t->registrationOpen = true;
        t->automaticMatching = false;
        t->feeMembers = 5;
        RegistrationRequest r;
        r.state = registrationState;
        r.members[0] = "me";
        r.members[1] = "anna";
        t->SetRegistration(r);
        return t;
    }
};

TEST_F(InfoFrameTest, ShownControlsByRegistrationState)
{
    struct Case {
        int type;
        int state;
        bool open;
        bool registerShown, unregisterShown, partnerShown, teamShown, statusPanelShown;
        const char* status;
    };
    const Case cases[] = {
        {2, 1, true, true, false, true, false, false, "You have not yet registered for this tournament!"},
        {4, 1, true, true, false, true, true, false, "You have not yet registered for this tournament!"},
        {1, 1, true, true, false, false, false, false, "You have not yet registered for this tournament!"},
        {2, 3, true, false, true, false, false, false, "You are registered with partner anna."},
        {2, 5, true, false, true, false, false, false, ""},
        {2, 1, false, false, false, false, false, true, ""},
    };
    for (const Case& c : cases) {
        auto t = Pairs(c.state);
        t->participantType = c.type;
        t->registrationOpen = c.open;
        TournamentInfoFrame* frame = Open(t);
        ASSERT_NE(nullptr, frame);
        const std::string where = "type " + std::to_string(c.type) + " state " + std::to_string(c.state);
        EXPECT_EQ(c.registerShown, Get<wxButton>(frame, TournamentInfoFrame::ID_REGISTER)->IsShown()) << where;
        EXPECT_EQ(c.unregisterShown, Get<wxButton>(frame, TournamentInfoFrame::ID_UNREGISTER)->IsShown()) << where;
        EXPECT_EQ(c.partnerShown, Get<wxTextCtrl>(frame, TournamentInfoFrame::ID_PARTNER)->IsShownOnScreen()) << where;
        EXPECT_EQ(c.teamShown, Get<wxTextCtrl>(frame, TournamentInfoFrame::ID_CLOSED_PLAYER)->IsShownOnScreen()) << where;
        EXPECT_EQ(c.statusPanelShown, Get<wxPanel>(frame, TournamentInfoFrame::ID_STATUS_PANEL)->IsShown()) << where;
        EXPECT_EQ(!c.statusPanelShown, Get<wxPanel>(frame, TournamentInfoFrame::ID_REGISTRATION_PANEL)->IsShown())
            << where;
        if (c.open) {
            EXPECT_EQ(c.status, Get<LabelCtrl>(frame, TournamentInfoFrame::ID_REGISTRATION_STATUS)->GetLabel())
                << where;
        }
        EXPECT_EQ("5", Get<LabelCtrl>(frame, TournamentInfoFrame::ID_FEE)->GetLabel()) << where;
        EXPECT_EQ("Tournament information", frame->GetTitle()) << where;
        controller->closeInfoFrames();
        PumpEvents();
    }
}

TEST_F(InfoFrameTest, DirectorButtonsVideoAndClosing)
{
    auto t = Pairs(1);
    TournamentInfoFrame* frame = Open(t);
    EXPECT_FALSE(Get<wxButton>(frame, TournamentInfoFrame::ID_ADD_DIRECTOR)->IsShown());
    EXPECT_FALSE(Get<wxButton>(frame, TournamentInfoFrame::ID_VIDEO_TEST)->IsShown());
    host->user.tournamentWindowRight = true;
    t->video = 1;
    frame->UpdateView();
    EXPECT_TRUE(Get<wxButton>(frame, TournamentInfoFrame::ID_ADD_DIRECTOR)->IsShown());
    EXPECT_TRUE(Get<wxButton>(frame, TournamentInfoFrame::ID_VIDEO_TEST)->IsShown());

    // Adding a director: the typed name goes out, then the information again.
    host->textAnswer = std::make_unique<std::string>("  tina ");
    sent.frame.busy = true;
    Click(frame, TournamentInfoFrame::ID_ADD_DIRECTOR);
    EXPECT_EQ((std::vector<std::string>{"2016|7|1|tina$", "2006|7$"}), sent.Frames());
    // A name of blanks is refused.
    sent.Clear();
    host->textAnswer = std::make_unique<std::string>("   ");
    Click(frame, TournamentInfoFrame::ID_DROP_DIRECTOR);
    EXPECT_TRUE(sent.Frames().empty());
    sent.frame.busy = false;

    Click(frame, TournamentInfoFrame::ID_JOIN);
    Click(frame, TournamentInfoFrame::ID_SHOP);
    EXPECT_EQ("join 7 1", host->calls.at(host->calls.size() - 2));
    EXPECT_EQ("browser https://example.org/points", host->calls.back());

    // Close hides, unless the main window is minimised.
    host->minimised = true;
    Click(frame, TournamentInfoFrame::ID_CLOSE);
    EXPECT_TRUE(frame->IsShown());
    host->minimised = false;
    Click(frame, TournamentInfoFrame::ID_CLOSE);
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ(frame, controller->findInfoFrame(7));
}

// The keyboard leaves a name field: the validator asks the server.
void LeaveField(wxTextCtrl* field)
{
    wxFocusEvent lost(wxEVT_KILL_FOCUS, field->GetId());
    lost.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(lost);
}

TEST_F(InfoFrameTest, RegisterChecksPermissionAndNamesBeforeSending)
{
    auto t = Pairs(1);
    TournamentInfoFrame* frame = Open(t);
    auto* partner = Get<wxTextCtrl>(frame, TournamentInfoFrame::ID_PARTNER);
    auto* payForAll = Get<wxCheckBox>(frame, TournamentInfoFrame::ID_PAY_FOR_ALL);

    // Without a partner in pairs: automatic matching, permission entry 3.
    host->user.SetPermission(3, false, 2);
    Click(frame, TournamentInfoFrame::ID_REGISTER);
    ASSERT_FALSE(host->calls.empty()) << "busy " << sent.frame.busy << ", partner '" << partner->GetValue() << "'";
    EXPECT_EQ("denied 3", host->calls.back());
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_FALSE(sent.frame.busy);  // an early stop leaves no busy state behind

    // Automatic matching allowed but switched off: the empty field stops it.
    host->user.SetPermission(3, true, 0);
    Click(frame, TournamentInfoFrame::ID_REGISTER);
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_FALSE(sent.frame.busy);

    // With a partner: the name is checked when the field loses the keyboard
    // and takes the server's spelling; the request then goes out.
    partner->ChangeValue("anna");
    payForAll->SetValue(true);
    LeaveField(partner);
    ASSERT_EQ(1u, sent.Frames().size());
    EXPECT_NE(std::string::npos, sent.Frames()[0].find("anna")) << sent.Frames()[0];
    EXPECT_FALSE(sent.frame.busy);
    sent.command.SetServerVersion(60570, "", false);
    sent.Reply(true, std::make_shared<std::string>("Anna"));
    EXPECT_EQ("Anna", partner->GetValue());
    Click(frame, TournamentInfoFrame::ID_REGISTER);
    ASSERT_EQ(2u, sent.Frames().size());
    EXPECT_EQ("2001|7|2|1||Anna||$", sent.Frames()[1]);
    EXPECT_TRUE(sent.frame.busy);
    EXPECT_EQ("", partner->GetValue());
    EXPECT_FALSE(payForAll->GetValue());

    // While a reply is awaited a click does nothing.
    sent.Clear();
    partner->ChangeValue("anna");
    Click(frame, TournamentInfoFrame::ID_REGISTER);
    EXPECT_TRUE(sent.Frames().empty());
    sent.frame.busy = false;

    // An unknown name: a message, nothing registered.
    LeaveField(partner);
    ASSERT_EQ(1u, sent.Frames().size());
    sent.Reply(false);
    ModalScript script;
    wxString shown;
    script.Expect([&shown](wxDialog* dialog) {
        auto* box = dynamic_cast<MessageDialog*>(dialog);
        ASSERT_NE(nullptr, box);
        shown = box->GetLabelCtrl()->GetLabel();
        ClickButton(box, box->GetButton(wxOK)->GetId());
    });
    Click(frame, TournamentInfoFrame::ID_REGISTER);
    // (A real focus change on the shared display may ask about the name
    // again; no registration goes out whatever else does.)
    for (const std::string& frameText : sent.Frames())
        EXPECT_NE(0u, frameText.rfind("2001|", 0)) << frameText;
    EXPECT_EQ("Player anna is unknown. Please, check the spelling.", shown);
}

TEST_F(InfoFrameTest, UnregisterAsksFirst)
{
    auto t = Pairs(3);
    TournamentInfoFrame* frame = Open(t);
    sent.command.SetServerVersion(60569, "", false);
    host->answers = {wxNO, wxYES};
    Click(frame, TournamentInfoFrame::ID_UNREGISTER);
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_EQ(wxNO, host->boxes.back().defaultButtons);
    Click(frame, TournamentInfoFrame::ID_UNREGISTER);
    EXPECT_EQ(std::vector<std::string>{"2001|7|1||0|0$"}, sent.Frames());
}

// ---------------------------------------------------------------------------
// The participant list

Participant Entry(int id, int state, const std::string& first, const std::string& second, int section = 0,
                  bool firstFlag = true)
{
    Participant p;
    p.id = id;
    p.state = state;
    p.section = section;
    p.members = {{first, firstFlag, -1}, {second, true, -1}};
    return p;
}

std::vector<std::string> Column(ParticipantListCtrl* list, int column)
{
    std::vector<std::string> out;
    for (long row = 0; row < list->GetItemCount(); ++row)
        out.push_back(list->GetItemText(row, column).utf8_string());
    return out;
}

TEST_F(InfoFrameTest, ParticipantListFollowsTheMap)
{
    auto t = Pairs(1);
    t->numberOfSections = 3;
    t->participants.Put(1, Entry(1, 2, "cy", "dan", 2));
    t->participants.Put(2, Entry(2, 2, "Ann", "bob", 1));
    t->participants.Put(3, Entry(3, 2, "eve", "fay", 0));
    TournamentInfoFrame* frame = Open(t);
    ParticipantListCtrl* list = frame->GetParticipantList();
    ASSERT_EQ(3, list->GetColumnCount());
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(1, heading);
    EXPECT_EQ("Player 1", heading.GetText());
    // Sorted by section after the tournament was set.
    EXPECT_EQ((std::vector<std::string>{"-", "A", "B"}), Column(list, 0));
    EXPECT_EQ(5, list->GetSortKey());

    // Member column: ascending, descending, ascending.
    wxListEvent click(wxEVT_LIST_COL_CLICK, list->GetId());
    click.m_col = 1;
    click.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ((std::vector<std::string>{"Ann", "cy", "eve"}), Column(list, 1));
    list->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ((std::vector<std::string>{"eve", "cy", "Ann"}), Column(list, 1));
    list->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ((std::vector<std::string>{"Ann", "cy", "eve"}), Column(list, 1));

    // The selected participant stays selected; a vanished one loses its row;
    // a new one is added in order; a dropped member empties its cell.
    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);  // cy
    std::map<int, std::shared_ptr<Participant>> next;
    next[1] = std::make_shared<Participant>(Entry(1, 2, "cy", "", 2));
    next[3] = std::make_shared<Participant>(Entry(3, 2, "eve", "fay", 0));
    next[4] = std::make_shared<Participant>(Entry(4, 2, "abe", "al", 3));
    controller->setParticipants(7, next);
    EXPECT_EQ((std::vector<std::string>{"abe", "cy", "eve"}), Column(list, 1));
    EXPECT_EQ((std::vector<std::string>{"al", "", "fay"}), Column(list, 2));
    ASSERT_NE(nullptr, list->GetSelectedParticipant());
    EXPECT_EQ(1, list->GetSelectedParticipant()->id);
    EXPECT_EQ(1, list->RowParticipantId(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));

    // A member's name from the server of any length is shown cut to a
    // name's length (the list measures what it shows).
    next[4] = std::make_shared<Participant>(Entry(4, 2, "abe" + std::string(60000, '\t'), "al", 3));
    controller->setParticipants(7, next);
    EXPECT_EQ((std::vector<std::string>{"abe" + std::string(46, '\t') + utf8::ELLIPSIS, "cy", "eve"}),
              Column(list, 1));
}

TEST_F(InfoFrameTest, ParticipantListMarksAndColoursForDirectors)
{
    auto t = Pairs(1);
    t->participants.Put(1, Entry(1, 2, "Ann", "bob", 0, false));
    t->participants.Put(2, Entry(2, 0, "cy", "dan"));
    t->participants.Put(3, Entry(3, 4, "eve", "fay"));
    TournamentInfoFrame* frame = Open(t);
    ParticipantListCtrl* list = frame->GetParticipantList();
    EXPECT_FALSE(list->IsDirectorView());
    EXPECT_EQ((std::vector<std::string>{"Ann", "cy", "eve"}), Column(list, 0));
    // Colours apply outside director view as well.
    EXPECT_EQ(GetTextColour(participantlist::ROLE_FLAGGED_OFF), list->GetItemTextColour(0));
    EXPECT_EQ(GetTextColour(participantlist::ROLE_WAITING), list->GetItemTextColour(1));
    EXPECT_EQ(GetTextColour(participantlist::ROLE_ACTIVE), list->GetItemTextColour(2));
    const int plainWidth = list->GetColumnWidth(0);

    // Named among the directors (as a whole name): markers and grouping.
    t->directors = "tina, me";
    t->participants.Update(1, *t->participants.Find(1));
    EXPECT_TRUE(list->IsDirectorView());
    EXPECT_EQ((std::vector<std::string>{"~+cy", "(eve)", "-Ann"}), Column(list, 0));
    EXPECT_EQ(plainWidth + 14, list->GetColumnWidth(0));
    t->directors = "meg";
    t->participants.Update(1, *t->participants.Find(1));
    EXPECT_FALSE(list->IsDirectorView());
}

}  // namespace

namespace {

// The window as a user sees it for a pairs tournament with participants:
// the whole window on the screen, nothing clipped. With
// TOLVENMARK_SCREENSHOT_DIR set the test also saves the picture of the
// README (imagemagick's import; run under a window manager).
TEST_F(InfoFrameTest, TheWholeWindowIsOnScreen)
{
    auto t = Pairs(1);
    t->name = "Friday evening pairs";
    t->resultsNumber = 48211;
    t->automaticMatching = true;
    t->directors = "tina";
    t->rounds = 8;
    t->boardsPerRound = 3;
    t->secondsPerRound = 1200;
    t->startTime = ServerDateTime::Parse("2026-12-18 20:00");
    t->feeMembers = 5;
    t->feeGuests = 8;
    t->minLevel = 1;
    t->maxLevel = 12;
    t->notice = "Alerts in the chat, please. Good luck!";
    const char* names[] = {"anna", "bert", "cora", "dirk", "emma", "finn", "gina", "hugo", "ines", "jan",
                           "kees", "lise", "mark", "nora", "otto", "pia"};
    for (int i = 0; i < 8; ++i)
        t->participants.Put(i + 1, Entry(i + 1, 2, names[2 * i], names[2 * i + 1]));
    t->numberOfParticipants = 8;
    TournamentInfoFrame* frame = Open(t);
    frame->Raise();
    // Shown, and where the display has put it: every event the display sent
    // about it read (a round trip on the toolkit's connection) and handled.
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }, std::chrono::seconds(10)));
    gtkdisplay::SyncWithDisplay();
    PumpEvents();
    frame->Refresh();
    frame->Update();
    const wxRect screen = frame->GetScreenRect();
    EXPECT_GE(screen.x, 0);
    EXPECT_GE(screen.y, 0);
    EXPECT_LE(screen.GetRight(), 1600);
    EXPECT_LE(screen.GetBottom(), 900);
    // Every button of the bottom row lies inside the window.
    for (int id : {TournamentInfoFrame::ID_JOIN, TournamentInfoFrame::ID_CLOSE, TournamentInfoFrame::ID_REGISTER}) {
        const wxRect button = Get<wxButton>(frame, id)->GetScreenRect();
        EXPECT_TRUE(frame->GetScreenRect().Contains(button)) << id;
    }
    EXPECT_EQ(8, frame->GetParticipantList()->GetItemCount());
    if (const char* dir = std::getenv("TOLVENMARK_SCREENSHOT_DIR")) {
        const std::string command = "import -window root -crop " + std::to_string(screen.width + 2) + "x" +
                                    std::to_string(screen.height + 30) + "+" + std::to_string(std::max(0, screen.x - 1)) +
                                    "+" + std::to_string(std::max(0, screen.y - 29)) + " " + dir +
                                    "/tournament-window.png";
        EXPECT_EQ(0, std::system(command.c_str()));
    }
}

}  // namespace

namespace {

// Six pairs registered: the list shows all six at once, and the partner
// field holds a whole name of the longest kind.
TEST_F(InfoFrameTest, EveryParticipantAndAWholePartnerNameShow)
{
    auto t = Pairs(1);
    const char* names[] = {"anna", "bert", "cora", "dirk", "emma", "finn", "gina", "hugo", "ines", "jan", "kees", "lise"};
    for (int i = 0; i < 6; ++i)
        t->participants.Put(i + 1, Entry(i + 1, 2, names[2 * i], names[2 * i + 1]));
    t->numberOfParticipants = 6;
    TournamentInfoFrame* frame = Open(t);
    frame->Show();
    PumpEvents(10);
    ParticipantListCtrl* list = frame->GetParticipantList();
    ASSERT_EQ(6, list->GetItemCount());
    EXPECT_GE(list->GetCountPerPage(), 6) << "rows in view";
    auto* partner = Get<wxTextCtrl>(frame, TournamentInfoFrame::ID_PARTNER);
    ASSERT_TRUE(partner->IsShownOnScreen());
    const wxSize name = partner->GetSizeFromTextSize(partner->GetTextExtent(wxString('W', 10)));
    EXPECT_GE(partner->GetSize().x, name.x) << "a ten-letter name in the field";
}

}  // namespace
