#include "table/claimcontroller.h"

#include "app/dip.h"
#include "app/err.h"
#include "app/language.h"
#include "controls/unaskedwindow.h"
#include "controls/messagedialog.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "table/claimdialog.h"
#include "table/claimhost.h"
#include "table/claimresponseframe.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

namespace {

// The size the window takes on the desktop, its title bar and border
// included. Where the toolkit has yet to learn the frame of its kind (the
// first answer window of a session), the frame counted is as large as the
// main window's title bar and border.
wxSize FramedSize(const wxTopLevelWindow& window, const wxWindow& main)
{
    wxSize size = window.GetSize();
    if (size != window.GetClientSize() || !window.HasFlag(wxCAPTION))
        return size;
    wxSize frame = main.GetSize() - main.GetClientSize();
    if (const auto* owner = dynamic_cast<const wxFrame*>(&main)) {
        if (const wxMenuBar* bar = owner->GetMenuBar(); bar && bar->IsShown())
            frame.y -= bar->GetSize().y;
        if (const wxStatusBar* status = owner->GetStatusBar(); status && status->IsShown())
            frame.y -= status->GetSize().y;
    }
    frame.IncTo(wxSize(0, 0));
    return size + frame;
}

}  // namespace

ClaimController::ClaimController(ClaimHost& host) : host(host) {}

// The answer window is a child of the main window, which destroys it.
ClaimController::~ClaimController() = default;

void ClaimController::ShowClaim()
{
    Game* game = host.GetGame();
    if (!game || !game->CanClaim())
        return;
    if (ClaimRefusedAtEndOfRound(host.GetActivityType(), host.RoundCountdownRuns(), host.GetSecondsLeft())) {
        MessageDialog::Show(Language::Wx(TheLanguage().Get("MSG_TOURNAMENT_CLAIM_NOT_ALLOWED_AT_END_OF_ROUND")), wxEmptyString,
                            host.GetMainWindow(), wxOK);
        return;
    }
    ClaimDialog dialog(host.GetMainWindow(), ClaimDialog::ID_DIALOG, "Claim", wxDefaultPosition, DipSize(400, 300),
                       wxDEFAULT_DIALOG_STYLE);
    // Fitted to the board's texts and centred on the main window.
    dialog.SetHistory(game->GetHistory());
    if (dialog.ShowModal() == wxOK)
        host.SendClaim(Language::Utf8(dialog.GetExplanation()), dialog.GetSelectedTricks());
}

void ClaimController::Claim(int claim, int tricks, const std::string& explanation)
{
    Err::Guard("ClientFrame::Claim(int, int)", [&] {
        const ClientUser* user = host.GetUser();
        Game* game = host.GetGame();
        const CHistory* history = game ? game->GetHistory() : nullptr;
        if (!user || user->chair == Chair(Chair::VISITOR) || !history)
            return;
        const std::string claimText = TheLanguage().GetClaimText(history, tricks);
        host.SystemMessage(ClaimStatusLine(claimText, TheLanguage().Get("STR_EXPLANATION"), explanation));
        if (!IsClaimDefender(user->chair, history->declarer))
            return;
        host.ClaimAlert();
        host.SaveFocus();
        if (responseWindow)
            responseWindow->Destroy();
        responseWindow = new ClaimResponseFrame(host.GetMainWindow());
        ClaimResponseFrame* window = responseWindow;
        window->Bind(wxEVT_CLOSE_WINDOW, [this, window](wxCloseEvent&) {
            window->Destroy();
            if (responseWindow == window)
                responseWindow = nullptr;
        });
        window->SetRespond([this](int id, int answer) { host.SendClaimResponse(id, answer); });
        window->SetClaim(claim, Language::Wx(claimText), Language::Wx(explanation));
        Place(*window, user->chair, history->declarer);
        // It comes while he may be typing: in sight without the keyboard.
        BringUpUnasked(window);
        host.ResetFocus();
    });
}

void ClaimController::Place(wxTopLevelWindow& window, const Chair& user, const Chair& declarer)
{
    // The window covers neither the user's hand nor the dummy's, nor the
    // line he types his chat in (it comes while he may be typing), and stays
    // inside the main window.
    wxWindow* main = host.GetMainWindow();
    if (!main) {
        window.Centre();
        return;
    }
    const wxRect area(main->ClientToScreen(wxPoint(0, 0)), main->GetClientSize());
    const Chair dummy = declarer.Partner();
    // A pixel's gap around what it keeps clear: on a scaled desktop the
    // frame may end half a pixel of ours further than its size says.
    std::vector<wxRect> keepClear, rather;
    for (int c = 0; c < 4; ++c) {
        const Chair chair(c);
        const wxRect hand = host.GetHandOnScreen(chair);
        if (hand.IsEmpty())
            continue;
        (chair == user || chair == dummy ? keepClear : rather).push_back(hand.Inflate(1, 1));
    }
    if (const wxRect chatEntry = host.GetChatEntryOnScreen(); !chatEntry.IsEmpty())
        keepClear.push_back(chatEntry.Inflate(1, 1));
    window.Move(ClaimWindowPlace(area, FramedSize(window, *main), keepClear, rather));
}

void ClaimController::ClaimResponse(int claim, int answer, int)
{
    Err::Guard("ClientFrame::ClaimResponse(int, int, Chair)", [&] {
        const std::string key = answers.Take(claim, answer);
        if (answer == ClaimAnswers::DECLINE && responseWindow && responseWindow->GetClaim() == claim)
            responseWindow->Close(false);
        if (!key.empty())
            host.SystemMessage(TheLanguage().Get(key));
    });
}

void ClaimController::CloseResponseWindow()
{
    if (responseWindow)
        responseWindow->Close(false);
}
