/*
 * Turns the facts gathered at log-on into four lines of text, one each for the client, the
 * settings, the display and the default font. It works only from the struct it is given, and each
 * line opens with its own tag.
 */
#include "mainwindow/logonreport.h"

#include <cmath>

namespace {

std::string Flag(bool value)
{
    return value ? "true" : "false";
}

// One decimal, rounded, with a point whatever the locale.
std::string OneDecimal(double value)
{
    // Infinity and NaN have no meaningful rounded integer, so they are shown as zero.
    if (!std::isfinite(value))
        return "0.0";
    // Halves round away from zero: 1.25 gives 13 tenths and "1.3". A value such as -0.04 gives 0
    // tenths, so no "-0.0" appears.
    long long tenths = std::llround(value * 10.0);
    std::string sign;
    // The sign is taken off first, because -5 / 10 is 0 and would lose the minus of -0.5.
    if (tenths < 0) {
        sign = "-";
        tenths = -tenths;
    }
    return sign + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::vector<std::string> FormatLogonReport(const LogonReportFacts& f)
{
    std::vector<std::string> lines;
    lines.push_back("client='" + f.programPath + "' version=" + f.version + " os='" + f.operatingSystem + "'" +
                    (f.darkMode ? "-darkmode" : ""));
    // The value printed as fontsize is the chat size index.
    lines.push_back("cfg: language=" + std::to_string(f.language) + " cardlanguage=" +
                    std::to_string(f.cardLanguage) + " viewmode=" + std::to_string(f.viewMode) +
                    " cardface=" + std::to_string(f.cardFace) + " cardsize=" + std::to_string(f.sizeIndex) +
                    " movetrumps=" + std::to_string(f.moveTrumps) + " autoshowtables=" + Flag(f.autoShowTables) +
                    " autoshowchat=" + Flag(f.autoShowChat) + " chatontop=" + Flag(f.chatOnTop) + " fontname='" +
                    f.fontName + "' fontbold=" + Flag(f.fontBold) + " fontsize=" +
                    std::to_string(f.chatSizeIndex) + " hidpi=" + Flag(f.hiDPI) + " (" +
                    OneDecimal(f.scaleFactor) + ")");
    lines.push_back("dsp: displaysize=" + std::to_string(f.displayWidth) + "x" + std::to_string(f.displayHeight) +
                    "@" + std::to_string(f.displayDpi) + " clientsize=" + std::to_string(f.clientWidth) + "x" +
                    std::to_string(f.clientHeight));
    lines.push_back("fnt: name='" + f.defaultFontFace + "' installed=" + (f.fontInstalled ? "yes" : "no") +
                    " dpi=" + std::to_string(f.fontDpi));
    return lines;
}
