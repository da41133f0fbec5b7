#pragma once
// The chat commands: a typed line that begins with "/" is first offered to
// ExecuteChatCommand. The command word (after the "/", up to the first
// space, lower-cased) is looked up in three groups by role level: 50 and up
// (test and diagnosis aids), 40 and up or the act-for-others right, and 30
// and up. A word the user may not use, or does not exist, leaves the line
// to be sent as ordinary chat, slash included.
//
// The word "req", which feeds text to the receiver as if the server had
// sent it, exists only when the program runs with "-debug".
#include <wx/string.h>

#include "controls/useractions.h"

#include <string>

// What the commands act on. The main window's form is ClientFrameChatCommands;
// tests record the calls.
class ChatCommandHost : public virtual UserActions {
public:
    virtual ~ChatCommandHost() = default;

    virtual int RoleLevel() const = 0;
    virtual bool ActForOthers() const = 0;
    virtual bool DebugMode() const = 0;

    // A status line (kind 5) in the communication area.
    virtual void StatusLine(const wxString& text) = 0;
    // Reports an error with the place "Chat".
    virtual void RaiseError(const wxString& text) = 0;
    virtual void ShowFontTest() = 0;
    // Bytes for the receiver, processed as if the server had sent them.
    virtual void InjectServerData(const std::string& bytes) = 0;
    virtual void ShowDebugWindow(bool show) = 0;
    virtual void PlayAllSounds() = 0;
    // Switches keyboard play; returns the new state.
    virtual bool TogglePlayByKeyboard() = 0;
    virtual void ShowTournamentDirector() = 0;
    // The table's video mode and the settings' video flag.
    virtual void SetVideoMode(int mode) = 0;
    virtual void SetVideoLink(bool on) = 0;

    // Commands to the server.
    virtual void MatchRestart() = 0;
    virtual void ChangeLabel(const wxString& text) = 0;
    virtual void LogToServer(const wxString& text) = 0;
    virtual void Chat(int channel, const wxString& text, const wxString& receiver) = 0;
    virtual void TableEnableVideoBridge(int mode) = 0;
    virtual void VideoBridgeWatch(bool on) = 0;
};

// The word and the arguments of a command line (the line begins with "/").
struct ChatCommandLine {
    wxString word;  // lower-cased
    wxString arguments;
};
ChatCommandLine ParseChatCommand(const wxString& line);

// The bytes that "req" hands to the receiver: "|" becomes 0x02, "~" 0x03, a
// final "$" goes, 0x06 ends it; UTF-8.
std::string InjectedServerText(const wxString& arguments);

// Carries out the command of a line; true when the line is consumed.
bool ExecuteChatCommand(const wxString& line, ChatCommandHost& host);
