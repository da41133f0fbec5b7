/*
 * Turns each error into one "ERROR: " line and offers it to the game server through serverCommand,
 * then to the debug printer of core, passing over whichever is null. RaiseException and RaiseCode
 * only build their text and go through Raise, which adds the place; RaiseMessage goes straight to
 * Deliver.
 */
#include "app/err.h"

#include "app/core.h"
#include "model/modelhost.h"
#include "protocol/servercommand.h"

#include <wx/log.h>

std::string Err::Format(const std::string& where, const std::string& what)
{
    return "[" + where + "] " + what;
}

const char* Err::CodeText(int code)
{
    return ModelErrorText(code);
}

void Err::Deliver(const std::string& line)
{
    // A report raised while a report is delivered (the sender failing, say)
    // is dropped rather than looping.
    static bool delivering = false;
    if (delivering)
        return;
    delivering = true;
    try {
        if (serverCommand)
            serverCommand->SystemMessage(line);
    } catch (...) {
    }
    // A separate try, so a throwing sender still leaves the line to the printer.
    try {
        if (core)
            core->Print(wxString::FromUTF8(line));
    } catch (...) {
    }
    // Left set, this would silence later reports.
    delivering = false;
}

void Err::Raise(const ErrText& where, const ErrText& what)
{
    try {
        const std::string report = Format(where.utf8, what.utf8);
        Deliver("ERROR: " + report);
        wxLogDebug("%s", wxString::FromUTF8(report));
    } catch (...) {
    }
}

void Err::RaiseMessage(const ErrText& text)
{
    try {
        Deliver("ERROR: " + text.utf8);
    } catch (...) {
    }
}

void Err::RaiseException(const ErrText& where, const std::exception& e)
{
    const char* what = e.what();
    Raise(where, ErrText(what ? what : ""));
}

void Err::RaiseCode(const ErrText& where, int code, const ErrText& extra)
{
    Raise(where, ErrText(std::string(CodeText(code)) + extra.utf8));
}
