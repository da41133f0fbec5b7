#pragma once
// The program's command line, read without side effects: options are
// compared exactly (case included) from left to right, a value-taking option
// takes the next argument whatever it is (empty at the end), later options
// overwrite earlier ones. The application object applies the result once it
// has checked that no other copy runs, so a refused start changes nothing.
//
//   -u / /u <name>       user name of the account of this run
//   -p / /p <password>   its password
//   -c / /c <number>     its club by type number      ("Invalid club: %d")
//   -C / /C <code>       its club by club code        ("Invalid club code: %s")
//   au, uk, nl           use only that club
//   -setup <code>        enable that club as well
//   --port <number>      replaces the port of every host; anything but a
//                        port number 1-65535 fails with the usage text
//   -debug / /debug      debug window
//   -log / /log          verbose log on standard error
//   -NSDocumentRevisionsDebugMode <word>   debug exactly when the word is YES
// Any other argument fails with the usage text.
#include <wx/string.h>

#include <vector>

struct ClubChoice {
    wxString code;
    bool exclusive = false;  // only this club stays enabled
};

struct CommandLine {
    bool ok = true;
    wxString error;  // the message box text when not ok

    wxString userName;
    wxString password;
    bool hasClub = false;
    int clubType = 0;  // a club of the built-in list
    std::vector<ClubChoice> clubChoices;  // in command-line order
    bool hasPort = false;
    int port = 0;
    bool debug = false;
    bool log = false;

    // Both name and password given: the account of this run.
    bool HasAccount() const { return !userName.empty() && !password.empty(); }
};

// args[0] is the program name as the process got it.
CommandLine ParseCommandLine(const std::vector<wxString>& args);

// A signed base-10 prefix: leading blanks and a sign allowed, digits up to
// the first other character; no digits or a value outside 32 bits give 0.
int ParseLeadingInt(const wxString& text);

// A TCP port written as plain decimal digits, 1 to 65535; 0 for anything
// else (a sign, blanks, letters, nothing, out of range).
int ParsePort(const wxString& text);

// The usage text for an offending argument.
wxString UsageText(const wxString& argument, const wxString& program);
