/*
 * Builds message texts by looking up keys and filling placeholders through one translator. Most
 * methods come down to Get or Fill, which both ask Source for the translator; number formats are
 * made by filling a text that is a single placeholder. No looked-up text is stored, so each call
 * uses the translator as it is then. Without a translator, keys and unfilled texts come back as
 * they are. The static helpers change ASCII letters alone and leave other UTF-8 characters intact.
 */
#include "protocol/systemmessagetexts.h"

#include <cctype>

#include "model/utf8.h"
#include "protocol/translator.h"

namespace {

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

// The translator given at construction wins. The global is read on each call, so it may be
// installed later; the result can be null and must be tested.
const Translator* SystemMessageTexts::Source() const { return fixed ? fixed : translator; }

std::string SystemMessageTexts::Get(const std::string& key) const {
    const Translator* t = Source();
    return t ? t->Text(key) : key;
}

std::string SystemMessageTexts::Get(const std::string& key, const std::vector<std::string>& args, bool links) const {
    const Translator* t = Source();
    if (!t) return key;
    if (links) return t->Format(key, args);
    // The link modifiers are in the text, not the key, so the lookup has to come first. Format
    // then receives a text instead of a key, as in Fill.
    return t->Format(WithoutLinks(t->Text(key)), args);
}

std::string SystemMessageTexts::Fill(const std::string& text, const std::vector<std::string>& args, bool links) const {
    const Translator* t = Source();
    if (!t) return text;
    // A text that is no key comes back from the lookup unchanged, filled.
    return t->Format(links ? text : WithoutLinks(text), args);
}

// Without a translator Get returns "LANG_CODE" itself, so the answer is false and Pick gives the
// English text.
bool SystemMessageTexts::IsDutch() const { return Get("LANG_CODE") == "nl"; }

std::string SystemMessageTexts::Pick(const std::string& english, const std::string& dutch) const {
    return IsDutch() ? dutch : english;
}

std::string SystemMessageTexts::Minutes(long long seconds) const {
    // The singular fits exactly when the division below gives 1: 90 seconds read as 1 minute,
    // while 59 give 0 and 120 give 2, both with the plural.
    const bool one = seconds >= 60 && seconds <= 119;
    return Number(seconds / 60) + " " + Lower(Get(one ? "STR_MINUTE" : "STR_MINUTES"));
}

// The text is just the placeholder \d1, which the translator formats. Score, Vp and Decimal2 work
// alike; without a translator the bare placeholder is returned.
std::string SystemMessageTexts::Duration(long long seconds) const { return Fill("\\d1", {Number(seconds)}); }

std::string SystemMessageTexts::Score(int kind, long long score) const {
    if (kind == 1) return Fill("\\%1", {Number(score)});
    // A minus comes with the number itself, so a sign is added only above zero: 3 gives "+3 IMP",
    // 0 gives "0 IMP".
    return (score > 0 ? "+" : "") + Number(score) + " IMP";
}

std::string SystemMessageTexts::Vp(long long hundredths) const { return Fill("\\V1", {Number(hundredths)}); }

std::string SystemMessageTexts::Decimal2(long long hundredths) const { return Fill("\\F1", {Number(hundredths)}); }

std::string SystemMessageTexts::ChairName(int chair) const {
    static const char* const keys[] = {"STR_CHAIR_NORTH",     "STR_CHAIR_EAST",   "STR_CHAIR_SOUTH",
                                       "STR_CHAIR_WEST",      "STR_CHAIR_SPECTATOR", "STR_CHAIR_VISITOR"};
    // The chair is the index into `keys`, so the bound must follow the array. A chair of -1 gives
    // an empty text.
    return chair >= 0 && chair <= 5 ? Get(keys[chair]) : std::string();
}

std::string SystemMessageTexts::ScoringName(int method) const {
    static const char* const keys[] = {"STR_MATCHPOINTS", "STR_BUTLER", "STR_TEAMS", "STR_COURSE"};
    // Methods count from 1 and the array from 0: method 1 reads keys[0], while 0 and 5 give an
    // empty text.
    return method >= 1 && method <= 4 ? Get(keys[method - 1]) : std::string();
}

std::string SystemMessageTexts::ActivityTitle(int type, const std::string& name) const {
    static const char* const keys[] = {"STR_ACTIVITY_TYPE_NONE",       "STR_ACTIVITY_TYPE_COMPETITION",
                                       "STR_ACTIVITY_TYPE_TEAMS",      "STR_ACTIVITY_TYPE_TOURNAMENT",
                                       "STR_ACTIVITY_TYPE_VUGRAPH",    "STR_ACTIVITY_TYPE_COURSE"};
    // The activity's name is the server's: cut to a title's length.
    std::string title = (type >= 0 && type <= 5 ? Get(keys[type]) : std::string("??")) + " " +
                        utf8::ShownTitle(name);
    while (!title.empty() && std::isspace(static_cast<unsigned char>(title.back()))) title.pop_back();
    // If the shown name is empty, the joining blank has been stripped and the type's name stands
    // alone.
    return title;
}

std::string SystemMessageTexts::SectionLetter(int number) {
    if (number == 0) return "-";
    // 3 gives 'A' + 2, so "C"; negative numbers and those above 26 fall through to the empty text.
    if (number >= 1 && number <= 26) return std::string(1, static_cast<char>('A' + number - 1));
    return {};
}

std::string SystemMessageTexts::JoinList(const std::vector<std::string>& items) const {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator goes before an item, and the last item gets the word for "and". With a, b,
        // c: ", " before b, " and " before c; a single item gets none.
        if (i > 0) out += i + 1 == items.size() ? " " + Get("STR_AND") + " " : std::string(", ");
        out += items[i];
    }
    return out;
}

std::string SystemMessageTexts::Lower(std::string text) {
    // The explicit A to Z range leaves the bytes of multi-byte UTF-8 characters alone, whatever
    // the locale.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string SystemMessageTexts::Initial(const std::string& text) {
    if (text.empty()) return {};
    const unsigned char first = static_cast<unsigned char>(text[0]);
    // The unsigned value keeps the argument of toupper within its valid range.
    if (first < 0x80) return std::string(1, static_cast<char>(std::toupper(first)));
    // A letter outside ASCII: its whole UTF-8 sequence, unchanged.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    // For a two-byte letter such as é, the lead byte and its one continuation byte are returned
    // together.
    return text.substr(0, length);
}

std::string SystemMessageTexts::WithoutLinks(const std::string& text) {
    // Walks the placeholders as the substitution does: a doubled backslash is
    // one literal backslash; "\$N" becomes "\N" and "\@N" becomes "\#N".
    std::string out;
    // Enough for the whole result: "\$1" shrinks by one character and the other forms keep their
    // length.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash at the very end is copied as plain text; past this test text[i + 1] exists.
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const char next = text[i + 1];
        if (next == '\\') {
            // Both backslashes stay, as the later substitution still has to reduce them. Skipping
            // the second keeps "\\$1" from being taken for a link placeholder.
            out += "\\\\";
            ++i;
        } else if ((next == '$' || next == '@') && i + 2 < text.size() &&
                   std::isdigit(static_cast<unsigned char>(text[i + 2]))) {
            // Just the modifier is consumed; the digit is copied on the next round, so "\$1"
            // becomes "\1" and "\@2" becomes "\#2".
            out += next == '$' ? "\\" : "\\#";
            ++i;
        } else {
            // Other placeholders such as "\d1" pass unchanged: the backslash now, the rest on the
            // following rounds.
            out += c;
        }
    }
    return out;
}
