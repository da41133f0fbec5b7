/*
 * Runs the slash commands typed into the chat. The line is split into a word and its arguments,
 * and the word is then tried against groups that open with the user's role level: 50 for
 * diagnosis, 40 or the right to act for others for a match restart, 30 for the rest. The effects
 * are left to the ChatCommandHost. True means the line is dealt with; false leaves it to go out as
 * chat.
 */
#include "mainwindow/chatcommands.h"

#include "protocol/protocoltypes.h"

ChatCommandLine ParseChatCommand(const wxString& line)
{
    ChatCommandLine out;
    // Anything before the first slash is dropped, and only the first space splits: "/Label my
    // table" gives the word "label" and the arguments "my table", whose case is kept.
    const int slash = line.Find('/');
    const wxString rest = slash == wxNOT_FOUND ? line : line.Mid(slash + 1);
    const int space = rest.Find(' ');
    if (space == wxNOT_FOUND) {
        out.word = rest.Lower();
    } else {
        out.word = rest.Left(space).Lower();
        out.arguments = rest.Mid(space + 1);
    }
    return out;
}

std::string InjectedServerText(const wxString& arguments)
{
    wxString text = arguments;
    text.Replace("|", wxString(wxUniChar(0x02)));
    text.Replace("~", wxString(wxUniChar(0x03)));
    // Only one closing "$" is removed. "a|b~$" becomes a, 0x02, b, 0x03 and then the final 0x06.
    if (text.EndsWith("$"))
        text.RemoveLast();
    std::string bytes = text.utf8_string();
    bytes += '\x06';
    return bytes;
}

namespace {

// Level 50 and up. Returns true when the word belongs to the group (its
// result in `consumed`).
bool DiagnosisCommand(const ChatCommandLine& command, ChatCommandHost& host, bool& consumed)
{
    const wxString& word = command.word;
    consumed = true;
    if (word == "error") {
        host.RaiseError(command.arguments);
        host.StatusLine(wxString::Format("Error '%s' raised.", command.arguments));
    } else if (word == "test") {
    } else if (word == "symbols") {
        host.ShowFontTest();
    } else if (word == "req" && host.DebugMode()) {
        // Outside debug mode the word matches no branch here and counts as unknown.
        host.InjectServerData(InjectedServerText(command.arguments));
    } else if (word == "debug") {
        host.ShowDebugWindow(command.arguments != "off");
        consumed = false;  // also sent as chat
    } else if (word == "ping") {
        host.PlayAllSounds();
    } else {
        return false;
    }
    return true;
}

void VideoCommand(const wxString& arguments, ChatCommandHost& host)
{
    // Stays -1 for any other argument, an empty one included, and then the usage lines are shown.
    int mode = -1;
    if (arguments == "off" || arguments == "0")
        mode = 0;
    else if (arguments == "on" || arguments == "1")
        mode = 1;
    else if (arguments == "2")
        mode = 2;
    else if (arguments == "3")
        mode = 3;
    if (mode >= 0) {
        host.SetVideoMode(mode);
        host.TableEnableVideoBridge(mode);
    } else {
        host.StatusLine("/video [on|off|mode]");
        host.StatusLine("mode = 0 off | 1 players only | 2 spectators watch & listen | 3 including spectators");
    }
    host.StatusLine("Start video bridge.");
}

bool ExtendedCommand(const ChatCommandLine& command, ChatCommandHost& host)
{
    const wxString& word = command.word;
    const wxString& arguments = command.arguments;
    if (word == "label") {
        host.ChangeLabel(arguments);
    } else if (word == "log") {
        host.LogToServer(arguments);
        host.StatusLine(wxString::Format("'%s' logged to the server.", arguments));
    } else if (word == "ident") {
        host.ShowIdentity(arguments.utf8_string());
    } else if (word == "chat") {
        host.OpenPrivateChat(arguments.utf8_string());
    } else if (word == "key") {
        const bool on = host.TogglePlayByKeyboard();
        host.StatusLine(wxString::Format("Keyboard bid / play commands are now [%s].", on ? "on" : "off"));
    } else if (word == "sl") {
        host.Chat(CHAT_SERVER, "/startsltable " + arguments, wxEmptyString);
    } else if (word == "wl") {
        host.ShowTournamentDirector();
    } else if (word == "video") {
        VideoCommand(arguments, host);
    } else if (word == "watch") {
        host.SetVideoLink(true);
        // Only "0" turns watching off; a bare "/watch" turns it on.
        host.VideoBridgeWatch(arguments != "0");
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool ExecuteChatCommand(const wxString& line, ChatCommandHost& host)
{
    const ChatCommandLine command = ParseChatCommand(line);
    const int level = host.RoleLevel();
    if (level >= 50) {
        bool consumed = false;
        // A known word ends the search even when it is also to be sent as chat; an unknown one
        // goes on to the groups below.
        if (DiagnosisCommand(command, host, consumed))
            return consumed;
    }
    if (level >= 40 || host.ActForOthers()) {
        if (command.word == "restartmatch") {
            host.MatchRestart();
            return true;
        }
    }
    if (level >= 30)
        return ExtendedCommand(command, host);
    return false;
}
