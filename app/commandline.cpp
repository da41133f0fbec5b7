/*
 * Turns the argument list into a CommandLine value in one pass, without touching settings or
 * clubs. ParseCommandLine takes option values through a lambda that moves the loop index on,
 * leaves number reading to ParseLeadingInt and ParsePort, and checks -c and -C against the
 * built-in table. The first bad argument ends the pass with an error text.
 */
#include "app/commandline.h"

#include "app/club.h"

#include <cctype>
#include <cstdint>
#include <string>

int ParseLeadingInt(const wxString& text)
{
    const std::string s = text.utf8_string();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    int64_t value = 0;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        digits = true;
        value = value * 10 + (s[i] - '0');
        // One past INT32_MAX is let through so that -2147483648 can be read; the positive
        // 2147483648 is refused by the range test below. Stopping here also keeps a long digit
        // string from overflowing the 64-bit value.
        if (value > static_cast<int64_t>(INT32_MAX) + 1)
            return 0;
        ++i;
    }
    if (!digits)
        return 0;
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return 0;
    return static_cast<int>(value);
}

int ParsePort(const wxString& text)
{
    const std::string s = text.utf8_string();
    // Five digits make at most 99999, so the int cannot overflow. Leading zeros pass: "00080" is
    // port 80, while "0" gives the failure value.
    if (s.empty() || s.size() > 5)
        return 0;
    int value = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
        value = value * 10 + (c - '0');
    }
    return value <= 65535 ? value : 0;
}

wxString UsageText(const wxString& argument, const wxString& program)
{
    return "Invalid argument: " + argument + "\nUseage: " + program +
           " <arguments>arguments:\n-u <username>\n-p <password>\n-c <club id> or -C <club code>\n"
           "--port <port> : overrides default port\n-setup <club code>";
}

CommandLine ParseCommandLine(const std::vector<wxString>& args)
{
    CommandLine result;
    const wxString program = args.empty() ? wxString() : args[0];
    // Returns a copy of the result, in which options read before the bad one are still set;
    // callers have to look at ok first.
    auto fail = [&result](const wxString& text) {
        result.ok = false;
        result.error = text;
        return result;
    };
    for (size_t i = 1; i < args.size(); ++i) {
        const wxString& arg = args[i];
        // Moves i, so it must be called exactly once per option; `arg` still refers to the option
        // afterwards.
        auto value = [&]() {
            ++i;
            return i < args.size() ? args[i] : wxString();
        };
        if (arg == "-u" || arg == "/u") {
            result.userName = value();
        } else if (arg == "-p" || arg == "/p") {
            result.password = value();
        } else if (arg == "-c" || arg == "/c") {
            const int type = ParseLeadingInt(value());
            if (!FindBuiltInClubByType(type))
                return fail(wxString::Format("Invalid club: %d", type));
            result.hasClub = true;
            result.clubType = type;
        } else if (arg == "-C" || arg == "/C") {
            const wxString code = value();
            const ClubDefinition* club = FindBuiltInClubByCode(code.Upper());
            if (!club)
                return fail("Invalid club code: " + code);
            result.hasClub = true;
            result.clubType = club->type;
        } else if (arg == "au" || arg == "uk" || arg == "nl") {
            result.clubChoices.push_back(ClubChoice{arg, true});
        } else if (arg == "-setup") {
            // The code is not checked here: an unknown or empty one is stored and ok stays true.
            result.clubChoices.push_back(ClubChoice{value(), false});
        } else if (arg == "--port") {
            // Only a whole port number: "--port abc" or "--port -log" (the
            // value forgotten) would otherwise run against port 0 or take
            // the next option as the port.
            const wxString port = value();
            result.port = ParsePort(port);
            if (result.port == 0)
                return fail(UsageText(port.empty() ? arg : port, program));
            result.hasPort = true;
        } else if (arg == "-debug" || arg == "/debug") {
            result.debug = true;
        } else if (arg == "-log" || arg == "/log") {
            result.log = true;
        } else if (arg == "-NSDocumentRevisionsDebugMode") {
            // Assigns rather than sets, so any other word turns off a debug flag given earlier.
            result.debug = value() == "YES";
        } else {
            return fail(UsageText(arg, program));
        }
    }
    return result;
}
