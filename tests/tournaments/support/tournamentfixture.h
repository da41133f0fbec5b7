/*
 * Lets tests drive a real tournament controller and read back what it asked of its surroundings.
 * The controller owns the recording host and reaches the main window's services through it; the
 * host turns most requests into short texts in one list and keeps message boxes and frames in
 * lists of their own. Commands travel through the host's command pointer into the recorded sender,
 * which the fixture owns. A test scripts its answers first, then acts on the controller, then
 * examines the lists and the sent frames.
 */
#pragma once
// The tournament controller and its windows under test: the English texts,
// a logged-in user, a tournament collection, a real command sender whose
// frames are recorded (the protocol tests' fakes; the test file includes
// "protocol/support/fakes.cpp" once), and a recording stand-in for the main
// window (TournamentHost) that answers message boxes from a script.
#include "app/bitmaps.h"
#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "support/eventpump.h"
#include "support/fakeloggedonuser.h"
#include "support/fakeserverlink.h"
#include "support/fakeactivityrecords.h"
#include "support/fakeuseractions.h"
#include "support/fakeusermessages.h"
#include "support/fakewindowplacement.h"
#include "support/testglobals.h"
#include "model/activityprocess.h"
#include "model/clientuser.h"
#include "model/collection.h"
#include "model/tournament.h"
#include "model/support/recordinghost.h"
#include "tournaments/support/sentframes.h"
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamenthost.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Status lines and floats go to `calls` with the rest.
class RecordingTournamentHost : public TournamentHost,
                                public FakeLoggedOnUser,
                                public FakeServerLink,
                                public FakeUserMessages,
                                public FakeWindowPlacement,
                                public FakeUserActions,
                                public FakeActivityRecords {
public:
    // The sender is held by reference and its command by pointer, so it must outlive this host.
    explicit RecordingTournamentHost(SentFrames& sender) : sender(sender)
    {
        command = &sender.command;
        // Three of the bases write into the same list, which lets a test check the order of calls
        // across them. Each has its own `log`, hence the qualified names.
        FakeUserMessages::log = &calls;
        FakeWindowPlacement::log = &calls;
        FakeUserActions::log = &calls;
    }

    Collection<Tournament>* GetTournaments() override { return &tournaments; }
    // Looked up afresh on each call, so a test changes the current tournament by setting
    // activityId.
    std::shared_ptr<Tournament> GetCurrentTournament() override { return tournaments.find(activityId); }
    int GetCurrentActivityId() const override { return activityId; }

    wxWindow* GetMainWindow() override { return main; }
    bool IsMainWindowActive() override { return mainActive; }
    void RaiseMainWindow() override { calls.push_back("raise"); }
    void PlaySound(SoundRole role) override
    {
        // Only the tournament sound is told apart; the other roles share one text.
        calls.push_back(role == SoundRole::Tournament ? "sound ding" : "sound other");
    }
    void OpenPrivateChat(const std::string& name) override { calls.push_back("chat " + name); }
    int ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                       int defaultButtons) override
    {
        // The null callback marks the box as modal, in contrast to those added by ShowMessage.
        Box box{text.utf8_string(), caption.utf8_string(), parent, buttons, defaultButtons, nullptr};
        boxes.push_back(box);
        // Runs after the box is recorded and before an answer is taken, so the hook can inspect
        // the open box or still add the answer to it.
        if (duringBox)
            duringBox();
        // With no answer scripted, the box agrees: wxYES when that button is offered, otherwise
        // wxOK. A test that needs a refusal has to queue it.
        if (answers.empty())
            return buttons & wxYES ? wxYES : wxOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Returns at once without using up a scripted answer or running duringBox. The callback is
    // kept in the box, and the test plays the user by calling it with the chosen button.
    void ShowMessage(const wxString& text, const wxString& caption, wxWindow* parent, std::function<void(int)> callback,
                     int buttons, int defaultButtons) override
    {
        boxes.push_back({text.utf8_string(), caption.utf8_string(), parent, buttons, defaultButtons, std::move(callback)});
    }
    bool AskText(wxWindow*, const wxString& caption, const wxString&, wxString& value, int) override
    {
        calls.push_back("ask " + caption.utf8_string());
        // No text prepared acts as a cancelled dialog, and `value` stays as it was. A prepared
        // text is not used up and answers later questions too.
        if (!textAnswer)
            return false;
        value = wxString::FromUTF8(*textAnswer);
        return true;
    }
    void ShowFrame(wxFrame* frame, bool show, bool activate) override
    {
        // Hiding is recorded as well as showing, so an entry alone does not prove that the frame
        // is visible; ask the frame itself.
        shownFrames.push_back(frame);
        if (show) {
            frame->Show();
            if (activate)
                frame->Raise();
        } else {
            frame->Hide();
        }
    }
    void ShowBrowser(const std::string& address, wxWindow*) override { calls.push_back("browser " + address); }
    void FollowHyperlink(const std::string& address) override { calls.push_back("link " + address); }
    std::string GetParticipationPointsUrl() const override { return "https://example.org/points"; }
    std::string GetResultsUrl(int displayId) const override
    {
        return "https://example.org/results/" + std::to_string(displayId);
    }
    std::string GetVideoTestUrl() const override { return "https://example.org/video?usr=" + user.userName; }
    bool JoinActivity(int activityId, int tableId) override
    {
        calls.push_back("join " + std::to_string(activityId) + " " + std::to_string(tableId));
        // Joining succeeds whatever the numbers, so the recorded text is what shows which table
        // was asked for.
        return true;
    }
    void HandlePermissionDenied(const UserPermission& permission, wxWindow*) override
    {
        calls.push_back("denied " + std::to_string(permission.id));
    }
    // Table number 0, the initial value, means that the user has no table.
    bool HasTable() override { return tableNumber > 0; }
    int GetTableNumber() override { return tableNumber; }
    std::string GetTableLabel() override { return "T" + std::to_string(tableNumber); }
    void ShowViewPlayedGame() override { calls.push_back("played game"); }
    void ShowCurrentBoardLog() override { calls.push_back("server log"); }

    struct Box {
        std::string text;
        std::string caption;
        wxWindow* parent;
        int buttons;
        int defaultButtons;
        std::function<void(int)> callback;  // non-modal boxes only
    };

    SentFrames& sender;
    Collection<Tournament> tournaments;
    int activityId = 0;
    wxWindow* main = nullptr;
    bool mainActive = true;
    int tableNumber = 0;
    std::deque<int> answers;            // answers of the modal boxes, in order
    std::function<void()> duringBox;    // runs while a modal box is "open"
    // Null stands for cancelling; an empty string is a real, empty answer.
    std::unique_ptr<std::string> textAnswer;
    std::vector<std::string> calls;
    std::vector<Box> boxes;
    std::vector<wxFrame*> shownFrames;
};

// Settings in a private folder, the English texts and the fonts; a main
// window stand-in; the controller over the recording host.
class TournamentTest : public ::testing::Test, protected TestGlobals {
protected:
    void SetUp() override
    {
        Options options;
        options.prefix = "tournament";
        options.pictures = true;
        // The globals go in first and come out last in TearDown, so the window and the controller
        // exist only while texts and fonts are installed.
        InstallGlobals(options);

        main = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(800, 600));
        auto recording = std::make_unique<RecordingTournamentHost>(sent);
        // The plain pointer is taken before ownership moves to the controller; afterwards the
        // unique_ptr here is empty.
        host = recording.get();
        host->main = main;
        host->user.userName = "me";
        host->user.state = STATE_LOBBY;
        // Points into the host, so it is valid only as long as the controller lives.
        model.user = &host->user;
        controller = std::make_unique<TournamentController>(std::move(recording));
    }
    void TearDown() override
    {
        // The controller goes first, and the host with it, while the main window they refer to
        // still exists.
        controller.reset();
        main->Destroy();
        // wxWidgets defers the deletion of a top-level window, so events are pumped to let it
        // finish before the globals disappear.
        PumpEvents();
        RemoveGlobals();
    }

    std::shared_ptr<Tournament> MakeTournament(int id, int type)
    {
        // A repeated id yields the tournament already in the collection, with the fields below set
        // again. The defaults give 6 rounds of 4 boards, 24 in all.
        auto t = host->tournaments.getOrCreate(id);
        t->name = "Friday pairs";
        t->participantType = type;
        t->scoring = 1;
        t->rounds = 6;
        t->boardsPerRound = 4;
        return t;
    }

    RecordingHost model;
    // Declared before the controller and so destroyed after it, because the host inside the
    // controller refers to this sender.
    SentFrames sent;
    wxFrame* main = nullptr;
    // Owned by the controller; not to be used once that has been reset.
    RecordingTournamentHost* host = nullptr;
    std::unique_ptr<TournamentController> controller;
};
