#pragma once
// The four report lines the client sends to the server after every accepted
// log-on (each as its own system message): the program and operating
// system, the display-relevant settings, the display, and the font. The
// facts are gathered by the main window; the lines are built here, without
// the C locale (the scale factor is always written with a point).
#include <string>
#include <vector>

struct LogonReportFacts {
    // Line 1: the program path as started, version text, operating system.
    std::string programPath;
    std::string version;
    std::string operatingSystem;
    bool darkMode = false;
    // Line 2: settings.
    int language = 1;
    int cardLanguage = 1;
    int viewMode = 0;
    int cardFace = 0;
    int sizeIndex = 0;
    int moveTrumps = 0;
    bool autoShowTables = false;
    bool autoShowChat = false;
    bool chatOnTop = false;
    std::string fontName;
    bool fontBold = false;
    int chatSizeIndex = 0;
    bool hiDPI = false;
    double scaleFactor = 1.0;
    // Line 3: the primary display and the main window's client area.
    int displayWidth = 0;
    int displayHeight = 0;
    int displayDpi = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    // Line 4: the default font's face, whether the configured face was found,
    // the font service's DPI.
    std::string defaultFontFace;
    bool fontInstalled = false;
    int fontDpi = 0;
};

// The four lines in the order they are sent.
std::vector<std::string> FormatLogonReport(const LogonReportFacts& facts);
