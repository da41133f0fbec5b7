// The server's key and value texts (refusals, update notices) and the report
// lines sent after a log-on.
#include "mainwindow/logonreport.h"
#include "mainwindow/updatenotice.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

// ReadKeyValue reports through its return value whether the key was found, and hands the text
// after the first "=" to its third argument. The rows pin both results, since a key with an empty
// value still counts as found.
TEST(KeyValueText, FindsWholeKeysOnly)
{
    struct Case {
        const char* text;
        const char* key;
        bool found;
        const char* value;
    };
    // In the last row, ";;=;url" splits into empty pairs, a pair with no key and a bare "url" with
    // no "=". None of them is a match, so the lookup must fail rather than return an empty value.
    const Case cases[] = {
        {"action=minor;url=https://x.org/a;size=1234;", "size", true, "1234"},
        {"filesize=99;size=5;", "size", true, "5"},       // not inside "filesize"
        {"filesize=99;", "size", false, ""},
        {"action=minor;size=77", "size", true, "77"},     // the last pair without ";"
        {"url=https://x.org/p?a=1&b=2;", "url", true, "https://x.org/p?a=1&b=2"},  // "=" in a value
        {"url=;", "url", true, ""},
        {"a=1; url=https://x.org;", "url", true, "https://x.org"},  // blanks before a key
        {"size=1;size=2;", "size", true, "1"},            // the first pair wins
        {"Size=1;", "size", false, ""},                   // keys are case-sensitive
        {"https://x.org/refused", "url", false, ""},
        {"", "url", false, ""},
        {";;=;url", "url", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.key);
        // The marker text shows that a failed lookup leaves the caller's string alone. Starting
        // from an empty string would hide a call that clears it.
        wxString value = "untouched";
        EXPECT_EQ(c.found, ReadKeyValue(c.text, c.key, value));
        EXPECT_EQ(c.found ? wxString(c.value) : wxString("untouched"), value);
    }
}

TEST(KeyValueText, UpdateNotice)
{
    struct Case {
        const char* text;
        const char* action;
        const char* url;
        long size;
    };
    // Parse has no failure result: a missing or unusable field falls back to "" or 0 and the other
    // fields still count. Blanks around a number are accepted, so "size= 42 ;" gives 42, while
    // trailing letters as in "12kb" make the whole size 0.
    const Case cases[] = {
        {"action=minor;url=https://dl.example.org/setup.exe;size=4194304;", "minor",
         "https://dl.example.org/setup.exe", 4194304},
        {"action=major;url=https://example.org/howto", "major", "https://example.org/howto", 0},
        {"action=minor;size=12kb;", "minor", "", 0},      // not a number
        {"action=minor;size=-5;", "minor", "", 0},
        {"action=minor;size=99999999999999999999999;", "minor", "", 0},  // out of range
        {"filesize=10;size= 42 ;", "", "", 42},
        {"", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const UpdateNotice notice = UpdateNotice::Parse(c.text);
        EXPECT_EQ(c.action, notice.action);
        EXPECT_EQ(c.url, notice.url);
        EXPECT_EQ(c.size, notice.size);
    }
}

TEST(KeyValueText, RefusalAddress)
{
    struct Case {
        const char* text;
        int code;
        const char* address;
    };
    // The code is appended with "&" when the address already has a query and with "?" when it has
    // none. A text without a url pair is itself taken as the address, so an empty text leaves just
    // "?loginproblem=11".
    const Case cases[] = {
        {"url=https://example.org/login?lang=en;", 2, "https://example.org/login?lang=en&loginproblem=2"},
        {"https://example.org/problem", 10, "https://example.org/problem?loginproblem=10"},
        {"url=https://example.org/p", 14, "https://example.org/p?loginproblem=14"},
        {"", 11, "?loginproblem=11"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.address, RefusalAddress(c.text, c.code)) << c.text;
}

// Shared input for both report tests. darkMode is not set here, so the first test also relies on
// its default being false: its expected client line has no "-darkmode" suffix.
LogonReportFacts SampleFacts()
{
    LogonReportFacts f;
    f.programPath = "/usr/bin/tolvenmark";
    f.version = "6.3.37";
    f.operatingSystem = "Linux 6.1.0 x86_64";
    f.language = 2;
    f.cardLanguage = 1;
    f.viewMode = 1;
    f.cardFace = 1;
    f.sizeIndex = 1;
    f.moveTrumps = 2;
    f.autoShowTables = true;
    f.autoShowChat = false;
    f.chatOnTop = true;
    f.fontName = "Tolvenmark";
    f.fontBold = false;
    f.chatSizeIndex = 2;
    f.hiDPI = true;
    f.scaleFactor = 2.0;
    f.displayWidth = 1920;
    f.displayHeight = 1080;
    f.displayDpi = 96;
    f.clientWidth = 1000;
    f.clientHeight = 700;
    f.defaultFontFace = "DejaVu Sans";
    f.fontInstalled = true;
    f.fontDpi = 96;
    return f;
}

TEST(LogonReport, FourLinesInOrder)
{
    // The cfg line is written as two adjacent literals that the compiler joins. A comma between
    // them would make five entries instead of four and fail the comparison.
    const std::vector<std::string> expected = {
        "client='/usr/bin/tolvenmark' version=6.3.37 os='Linux 6.1.0 x86_64'",
        "cfg: language=2 cardlanguage=1 viewmode=1 cardface=1 cardsize=1 movetrumps=2 autoshowtables=true "
        "autoshowchat=false chatontop=true fontname='Tolvenmark' fontbold=false fontsize=2 hidpi=true (2.0)",
        "dsp: displaysize=1920x1080@96 clientsize=1000x700",
        "fnt: name='DejaVu Sans' installed=yes dpi=96",
    };
    EXPECT_EQ(expected, FormatLogonReport(SampleFacts()));
}

TEST(LogonReport, DarkModeAndScaleWithoutTheLocale)
{
    // A locale with a decimal comma must not change the line.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the storage the returned
    // pointer refers to.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "nl_NL.UTF-8");
    LogonReportFacts f = SampleFacts();
    f.darkMode = true;
    // A whole factor must keep its decimal: "1.0", neither "1" nor "1,0".
    f.scaleFactor = 1.0f;
    f.fontInstalled = false;
    const std::vector<std::string> lines = FormatLogonReport(f);
    // Restored before the checks, since lines.at() throws on a short report and would otherwise
    // leave the changed locale to later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ("client='/usr/bin/tolvenmark' version=6.3.37 os='Linux 6.1.0 x86_64'-darkmode", lines.at(0));
    EXPECT_NE(std::string::npos, lines.at(1).find("hidpi=true (1.0)")) << lines.at(1);
    EXPECT_EQ("fnt: name='DejaVu Sans' installed=no dpi=96", lines.at(3));
}

}  // namespace
