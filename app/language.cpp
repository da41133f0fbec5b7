/*
 * Turns text keys into Dutch or English interface text. Construction loads one table of key=value
 * entries into a map; a lookup takes the text from it and fills its backslash placeholders with
 * arguments, some of them formatted as scores, durations, links or table labels. Install makes an
 * object the one the rest of the program reaches through global pointers, and its destructor
 * withdraws it; with none installed, TheLanguage answers with a fallback object. The text helpers
 * work on UTF-8 bytes and do not ask the C locale about characters.
 */
#include "app/language.h"

#include "app/languageutil.h"
#include "model/chair.h"
#include "model/tournamenttext.h"
#include "model/utf8.h"
#include "protocol/systemmessageservices.h"

#include <wx/log.h>

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>

Language* language = nullptr;

Language& TheLanguage()
{
    // The fallback is not stored in the global pointer, so a later Install still takes effect. A
    // reference kept from before that goes on naming the fallback, so ask again rather than keep
    // it.
    if (language)
        return *language;
    // Made once and kept to the end: window code may still ask while the
    // program takes itself down.
    static Language* const untranslated = new Language(Language::Untranslated{});
    return *untranslated;
}

// ---------------------------------------------------------------------------
// UTF-8 helpers

namespace langutil {

// "nl_NL.UTF-8" is cut to "nl" and gives 2; "C", an empty string and a longer code such as
// "nds_DE" give 1. Without a separator the whole string is compared.
int InterfaceLanguageOfLocale(const std::string& locale)
{
    // The language is the part before the region, code set and modifier.
    const std::string language = ToLower(locale.substr(0, locale.find_first_of("_.@-")));
    return language == "nl" ? 2 : 1;
}

std::string MessagesLocaleOfEnvironment()
{
    // The order is the precedence POSIX gives these variables. One that is set but empty counts as
    // unset, and the search goes on.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return std::string();
}


char32_t NextChar(const std::string& text, std::size_t& pos)
{
    return utf8::Next(text, pos);
}

void AppendChar(std::string& out, char32_t c)
{
    utf8::Append(out, c);
}

static char32_t LowerChar(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    // The Latin-1 capitals lie 32 below their small letters, as in ASCII; 0xD7 in their midst is
    // the multiplication sign. Letters beyond Latin-1 come back unchanged.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

static char32_t UpperChar(char32_t c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    // The mirror of LowerChar, leaving out the division sign 0xF7. The y with diaeresis, 0xFF,
    // stays as it is: its capital lies outside Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

std::string ToLower(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = NextChar(text, pos);
        // A real character from 0x80 up takes at least two bytes in UTF-8, so such a value from a
        // single byte marks a broken sequence. Appending it as a character would turn that one
        // byte into two.
        if (pos - start == 1 && c >= 0x80) {
            out += text[start];  // invalid byte: keep as it is
        } else {
            AppendChar(out, LowerChar(c));
        }
    }
    return out;
}

// Gives the first character alone, not the whole text: "jan" becomes "J". A broken first byte
// comes back as it is.
std::string FirstCharUpper(const std::string& text)
{
    if (text.empty()) return std::string();
    std::size_t pos = 0;
    const char32_t c = NextChar(text, pos);
    if (pos == 1 && c >= 0x80) return text.substr(0, 1);
    std::string out;
    AppendChar(out, UpperChar(c));
    return out;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    return orgtext::ReplaceAll(text, from, to);
}

// Accepts leading white space and one sign, then digits up to the very end: " +12" gives 12, while
// "12 " and "12a" fail. A number too large for long long fails too. On failure `value` keeps what
// it held.
bool ParseWholeInt(const std::string& text, long long& value)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\f' || text[i] == '\v'))
        ++i;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    bool plus = false;
    if (first < last && *first == '+') {  // strtol accepts a plus sign; from_chars does not
        ++first;
        plus = true;
    }
    // from_chars reads a minus sign itself, so without this check "+-5" would pass as -5.
    if (first == last || (plus && *first == '-')) return false;
    long long v = 0;
    const auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last) return false;
    value = v;
    return true;
}

// Percent-encodes byte by byte, so a character of several bytes becomes several groups: a space
// gives "%20", an e with acute accent "%C3%A9".
std::string EncodeQueryValue(const std::string& value)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() + 8);
    for (const char ch : value) {
        // Plain char may be signed; a byte from 0x80 up would then be negative and index outside
        // `hex`.
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string TrimRight(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\n' ||
                       text[end - 1] == '\r' || text[end - 1] == '\f' || text[end - 1] == '\v'))
        --end;
    return text.substr(0, end);
}

}  // namespace langutil

using namespace langutil;

// ---------------------------------------------------------------------------
// Free text operations

std::string StripAmpersands(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '&') out += c;
    return out;
}

std::string CollapseSpaces(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Looks at what has been written, not at the input, so a run of any length leaves one
        // space, also at the start or end. Tabs and line breaks stay.
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

bool IsSuitSymbol(char32_t c)
{
    // The filled spade, club, heart and diamond; the outlined forms of the suits do not count.
    return c == 0x2660 || c == 0x2663 || c == 0x2665 || c == 0x2666;
}

// ---------------------------------------------------------------------------
// Construction and loading

Language::Language()
{
    Init();
}

Language::Language(int interfaceLanguage, int cardLanguage)
{
    Init(interfaceLanguage, cardLanguage);
}

Language::~Language()
{
    // Another object may have been installed since; its pointers are then left alone.
    if (language == this) language = nullptr;
    if (translator == this) translator = nullptr;
    if (installed_) boardResultLine = nullptr;
}

// The globals and the callback below hold this object's address, so it must stay where it is for
// as long as it is installed.
void Language::Install()
{
    language = this;
    translator = this;
    // The system messages of plain C++ code show played boards' results with
    // this service's formatter.
    boardResultLine = [this](const CHistory& play, int seat) {
        return GetBoardResultLine(play, Chair(seat), false);
    };
    installed_ = true;
}

void Language::Init(int interfaceLanguage, int cardLanguage)
{
    interfaceLanguage_ = interfaceLanguage;
    cardLanguage_ = cardLanguage;
    // Any value other than DUTCH loads the English table.
    if (interfaceLanguage_ == DUTCH) {
        Load(dutchTable, dutchTableSize);
        wxLogMessage("Loaded Dutch language.");
    } else {
        Load(englishTable, englishTableSize);
        wxLogMessage("Loaded English language.");
    }
}

static bool IsValidUtf8(const std::string& s)
{
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t start = pos;
        const char32_t c = NextChar(s, pos);
        if (pos - start == 1 && c >= 0x80) return false;
    }
    return true;
}

// Adds the table's entries to the map, a later entry replacing an earlier one of the same key.
// Null, empty and '#' entries are skipped, as are those with invalid UTF-8, without '=', or with
// nothing on one side of it.
bool Language::Load(const char* const* table, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i] == nullptr) continue;
        const std::string entry(table[i]);
        if (entry.empty() || entry[0] == '#' || !IsValidUtf8(entry)) continue;
        // The first '=' divides the entry, so a text may contain more of them: "A=B=C" gives key
        // "A" and text "B=C".
        const std::size_t eq = entry.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == entry.size()) continue;
        std::string text = entry.substr(eq + 1);
        // These escapes must go before any lookup: ReplaceParameters takes a backslash as the
        // start of a placeholder and would swallow the "n" as its modifier.
        text = ReplaceAll(text, "\\n", "\n");
        text = ReplaceAll(text, "\\t", "\t");
        texts_[entry.substr(0, eq)] = std::move(text);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Lookup

std::string Language::Get(const std::string& key) const
{
    const auto it = texts_.find(key);
    // An unknown key comes back as its own text; Has tells the two cases apart.
    return it == texts_.end() ? key : it->second;
}

bool Language::Has(const std::string& key) const
{
    return texts_.count(key) != 0;
}

std::string Language::Get(const std::string& key, const std::string& a1) const
{
    // The forms with separate arguments turn links on; the vector form leaves that to the caller.
    return Get(key, std::vector<std::string>{a1}, true);
}

std::string Language::Get(const std::string& key, const std::string& a1, const std::string& a2) const
{
    return Get(key, std::vector<std::string>{a1, a2}, true);
}

std::string Language::Get(const std::string& key, const std::string& a1, const std::string& a2,
                          const std::string& a3) const
{
    return Get(key, std::vector<std::string>{a1, a2, a3}, true);
}

std::string Language::Get(const std::string& key, const std::string& a1, const std::string& a2,
                          const std::string& a3, const std::string& a4) const
{
    return Get(key, std::vector<std::string>{a1, a2, a3, a4}, true);
}

std::string Language::Get(const std::string& key, const std::string& a1, const std::string& a2,
                          const std::string& a3, const std::string& a4, const std::string& a5) const
{
    return Get(key, std::vector<std::string>{a1, a2, a3, a4, a5}, true);
}

std::string Language::Get(const std::string& key, const std::vector<std::string>& args, bool links) const
{
    // A key without a text is itself used as the pattern, so placeholders in it are filled as
    // well.
    return ReplaceParameters(Get(key), args, links);
}

std::string Language::Pick(const std::string& english, const std::string& dutch) const
{
    return interfaceLanguage_ == DUTCH ? dutch : english;
}

// ---------------------------------------------------------------------------
// Placeholders

std::string Language::ReplaceParameters(const std::string& text, const std::vector<std::string>& args,
                                        bool links) const
{
    // The result is assembled in a local buffer: a formatter called for one
    // argument may itself look texts up and substitute.
    std::string out;
    out.reserve(std::max<std::size_t>(256, text.size() * 2));

    // A placeholder is a backslash, an optional modifier character and a number counted from 1:
    // "\2" or "\#1". It ends at the first character that is not a digit, so "\12" means argument
    // 12, never argument 1 followed by a 2.
    bool inside = false;
    unsigned long long number = 0;
    bool hasModifier = false;
    char32_t modifier = 0;
    // Placeholder numbers beyond any argument list stay out of range.
    constexpr unsigned long long kCap = 1000000000ULL;

    const auto emit = [&]() {
        // A number without an argument puts nothing in the result; the placeholder simply
        // disappears.
        if (number >= 1 && number <= args.size())
            out += FormatParameter(hasModifier ? modifier : 0, args[number - 1], links);
    };

    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = NextChar(text, pos);
        // The original bytes are copied rather than the decoded character, so broken UTF-8 passes
        // through unchanged.
        const std::string raw = text.substr(start, pos - start);
        if (!inside) {
            if (c == '\\') {
                inside = true;
                number = 0;
                hasModifier = false;
                modifier = 0;
            } else {
                out += raw;
            }
        } else if (c >= '0' && c <= '9') {
            number = number * 10 + (c - '0');
            // Keeps a long row of digits from overflowing and wrapping round to a valid argument
            // number.
            if (number > kCap) number = kCap;
        } else if (c == '\\') {
            // After a number, this backslash ends one placeholder and opens the next, as in
            // "\1\2", so `inside` stays true. Without a number, a doubled backslash stands for a
            // single one in the result.
            if (number > 0) {
                emit();
                number = 0;
                hasModifier = false;
                modifier = 0;
            } else {
                out += '\\';
                inside = false;
            }
        } else if (number > 0) {
            emit();
            out += raw;
            inside = false;
        } else if (!hasModifier) {
            hasModifier = true;
            modifier = c;
        } else {
            out += raw;
            inside = false;
        }
    }
    // A placeholder at the very end has no following character to close it.
    if (inside && number > 0) emit();
    return out;
}

std::string Language::FormatParameter(char32_t modifier, const std::string& arg, bool links) const
{
    const auto numberValue = [&]() {
        long long v = 0;
        // An argument that is not a whole number counts as 0.
        return ParseWholeInt(arg, v) ? v : 0LL;
    };
    const auto twoDecimals = [&]() {
        // The argument counts hundredths: "1234" gives "12.34", or "12,34" in Dutch.
        return FormatDecimal(static_cast<double>(static_cast<float>(numberValue()) / 100.0f), 2);
    };
    const auto padded = [&](const std::string& unit) {
        // Pads to two places so that short numbers line up: "5" gives " 5 VP", "12" gives "12 VP".
        std::string n = std::to_string(numberValue());
        if (n.size() < 2) n.insert(0, 2 - n.size(), ' ');
        return n + " " + unit;
    };

    switch (modifier) {
    case '#':
        return TranslateTableLabel(arg);
    case '$':
        return links ? MakeUserLink(arg) : arg;
    case '@':
        return links ? MakeJoinLink(arg) : TranslateTableLabel(arg);
    case '%':
    case 'p':
        return twoDecimals() + "%";
    case 'F':
        return twoDecimals();
    case 'I':
        return twoDecimals() + " " + Get("STR_IMP");
    case 'V':
        return twoDecimals() + " VP";
    case 'i':
        return padded(Get("STR_IMP"));
    case 'v':
        return padded("VP");
    case 'd':
        return FormatDuration(numberValue());
    case 'f':
        // The argument is already a decimal text; only its point changes, without rounding.
        return ReplaceAll(arg, ".", GetDecimalSeparator());
    // Also taken when there is no modifier, which arrives as 0.
    default:
        return arg;
    }
}

std::string Language::TranslateTableLabel(const std::string& label) const
{
    std::string text = ReplaceAll(label, "#LOBBY#", Get("STR_LOBBY"));
    // The space is added here because the marker follows the name directly: "A#closed#" becomes
    // "A", a space and the translated word.
    text = ReplaceAll(text, "#closed#", " " + Get("STR_CLOSED"));
    text = ReplaceAll(text, "#open#", " " + Get("STR_OPEN"));
    text = ReplaceAll(text, "#waiting#", Get("STR_WAITING"));
    return text;
}

// ---------------------------------------------------------------------------
// Numbers

std::string Language::GetDecimalSeparator() const
{
    return interfaceLanguage_ == DUTCH ? "," : ".";
}

std::string Language::FormatDecimal(double number, int decimals) const
{
    // Single precision, as the scores have always been shown; the formatting
    // itself does not depend on the C locale.
    const double value = static_cast<double>(static_cast<float>(number));
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    std::string out;
    if (!std::isfinite(value)) {
        out = std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    } else {
        // Ample room: the largest float has 39 digits before the point, and a sign, the point and
        // at most 9 decimals follow from the limits above.
        char buf[128];
        const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
        out = ec == std::errc() ? std::string(buf, ptr) : std::string("0");
    }
    if (interfaceLanguage_ == DUTCH) {
        const std::size_t dot = out.find('.');
        if (dot != std::string::npos) out[dot] = ',';
    }
    return out;
}

std::string Language::Unit(const char* key) const
{
    // For a key without a text this is the key itself in lower case.
    return ToLower(Get(key));
}
