/*
 * Passes the protocol's calls on to the main window, which it holds by reference and which must
 * therefore outlive it. Text meant for the user goes through W on the way, while the text of Send
 * is handed over as it came. No state is kept here, so results are those of the frame or of the
 * message dialog. A few calls add a decision of their own: which window a tournament box belongs
 * to, and whether raising the window needs a call for attention.
 */
#include "mainwindow/clientframeprotocol.h"

#include "app/texts.h"
#include "controls/messagedialog.h"
#include "mainwindow/clientframe.h"
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamentinfoframe.h"

// The second argument is ignored: a primary and an ordinary message take the same path through the
// frame, and the result is the frame's.
bool ClientFrameProtocol::Send(const std::string& text, bool)
{
    return frame.Send(text);
}

void ClientFrameProtocol::ResumeMessages(bool process)
{
    frame.ResumeMessages(process);
}

bool ClientFrameProtocol::IsHoldingMessages() const
{
    return frame.IsHoldingMessages();
}

void ClientFrameProtocol::SetBusy(bool busy)
{
    frame.SetBusy(busy);
}

bool ClientFrameProtocol::IsBusy() const
{
    return frame.IsBusy();
}

void ClientFrameProtocol::ChangeState(int state)
{
    frame.ChangeState(state);
}

// The client size leaves out the title bar and borders, so this is the room there is for content
// rather than the outer width of the window.
int ClientFrameProtocol::GetClientWidth() const
{
    return frame.GetClientSize().GetWidth();
}

int ClientFrameProtocol::GetClientHeight() const
{
    return frame.GetClientSize().GetHeight();
}

void ClientFrameProtocol::SetAutoReconnect(bool on)
{
    frame.SetAutoReconnect(on);
}

void ClientFrameProtocol::LoginSucces(int result)
{
    frame.LoginSucces(result);
}

void ClientFrameProtocol::LoginFailed(int result, const std::string& text)
{
    frame.LoginFailed(result, W(text));
}

void ClientFrameProtocol::ActivityReconnectFinished()
{
    frame.ActivityReconnectFinished();
}

void ClientFrameProtocol::Config(const ActivityProcess& activity)
{
    frame.Config(activity);
}

void ClientFrameProtocol::ServerVersion()
{
    frame.ServerVersion();
}

void ClientFrameProtocol::OnLogout()
{
    frame.OnLogout();
}

void ClientFrameProtocol::InstallUpdate(const std::string& notice, bool required)
{
    frame.InstallUpdate(W(notice), required);
}

void ClientFrameProtocol::UpdateControls(bool now)
{
    frame.UpdateControls(now);
}

void ClientFrameProtocol::UpdateChatTargets()
{
    frame.UpdateChatTargets();
}

void ClientFrameProtocol::DisplayMessage(const std::string& text, int style)
{
    // The route hands over the text first and the style second; the frame takes them the other way
    // round.
    frame.DisplayMessage(style, W(text));
}

void ClientFrameProtocol::SystemMessage(const std::string& text)
{
    frame.SystemMessage(W(text));
}

void ClientFrameProtocol::SystemMessageBox(const std::string& text)
{
    frame.SystemMessageBox(W(text));
}

void ClientFrameProtocol::ShowTournamentMessageBox(int tournamentId, const std::string& text)
{
    // The box belongs to the tournament's information window when one is open.
    TournamentController* tournaments = frame.Parts().tournamentController;
    // The parent stays null in two cases, with no tournament controller and with no window found
    // for this tournament.
    wxWindow* parent = tournaments ? tournaments->findInfoFrame(tournamentId) : nullptr;
    // Without an information window the text still reaches the user, through the main window's own
    // box.
    if (!parent)
        return frame.SystemMessageBox(W(text));
    MessageDialog::Show(W(text), wxEmptyString, parent, wxOK, wxOK);
}

void ClientFrameProtocol::Attention(bool withSound)
{
    frame.Attention(withSound);
}

void ClientFrameProtocol::FollowHyperlink(const std::string& address)
{
    frame.FollowHyperlink(W(address));
}

void ClientFrameProtocol::ShowBrowser(const std::string& address)
{
    frame.ShowBrowser(W(address));
}

int ClientFrameProtocol::ShowMessageBox(const std::string& text, int buttons, int defaultButtons)
{
    // The main window is the parent here, and the dialog's result goes back to the caller
    // unchanged.
    return MessageDialog::Show(W(text), wxEmptyString, &frame, buttons, defaultButtons);
}

void ClientFrameProtocol::RefreshWindow()
{
    // False keeps the background from being erased first, which avoids flicker. The repaint is
    // queued for the event loop and not done before this returns.
    frame.Refresh(false);
}

void ClientFrameProtocol::RaiseWindow()
{
    // The main window asks for the user's eye (the desktop marks it) rather
    // than covering the window he works in, another program's or one of
    // ours; a modal question of ours stays on top.
    if (!frame.IsActive())
        frame.RequestUserAttention(wxUSER_ATTENTION_INFO);
}

