#pragma once
// Err: the error reporter. Every part calls it when something goes wrong;
// the program has no error dialog for internal errors. A report "[place]
// text" goes, as "ERROR: " + report, to the game server as a system message
// (whenever the command sender exists) and to the debug printer (Core::Print),
// and the program goes on. The reporter never fails and never throws.
//
// Event and message handlers run their bodies under a guard that reports a
// std::exception with the handler's qualified name as the place, e.g.
//     Err::Guard("TablesFrame::OnRefresh(wxCommandEvent&)", [&] { ... });
#include <wx/string.h>

#include "model/modelhost.h"

#include <exception>
#include <string>

// A text given as UTF-8 std::string, C string or wxString.
struct ErrText {
    std::string utf8;
    ErrText(const char* text) : utf8(text ? text : "") {}
    ErrText(const std::string& text) : utf8(text) {}
    ErrText(const wxString& text) : utf8(text.utf8_string()) {}
};

class Err {
public:
    // The fixed game-logic errors 2001-2010, shared with the model.
    using Code = ModelErrorCode;

    // "[where] what" to the server and the debug printer; logged at debug level.
    static void Raise(const ErrText& where, const ErrText& what);
    // The text alone, without a place; not logged.
    static void RaiseMessage(const ErrText& text);
    // Raise with the exception's what() text.
    static void RaiseException(const ErrText& where, const std::exception& e);
    // Raise with the English text of the code followed directly by extra.
    static void RaiseCode(const ErrText& where, int code, const ErrText& extra);
    // Runs a handler's body; a std::exception it lets out is reported as
    // RaiseException(where, e) and goes no further. The place is made into
    // text only then.
    template <typename Where, typename Body>
    static void Guard(const Where& where, Body&& body)
    {
        try {
            body();
        } catch (const std::exception& e) {
            RaiseException(where, e);
        }
    }
    // The English text of a code; "Unknown error." for any other code.
    static const char* CodeText(int code);
    // "[where] what".
    static std::string Format(const std::string& where, const std::string& what);

private:
    static void Deliver(const std::string& line);
};
