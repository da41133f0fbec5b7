/*
 * Turns translation keys, seat and scoring numbers and table records into display texts. Text and
 * Format share the global translator, and the number lookups and TableInfo go through Text, so
 * they follow the interface language as well. No results are cached, so each call uses the
 * translator in place at that time.
 */
#include "protocol/serverrequest_texts.h"

#include <cctype>

#include "model/table.h"
#include "protocol/translator.h"

namespace srvtext {

std::string Text(const std::string& key)
{
    return translator ? translator->Text(key) : key;
}

std::string Format(const std::string& key, const std::vector<std::string>& args)
{
    return translator ? translator->Format(key, args) : key;
}

std::string Lower(const std::string& text)
{
    std::string out = text;
    for (char& c : out) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and would be damaged one by
        // one. The unsigned value is needed because tolower is undefined for negative characters.
        if (u < 0x80)
            c = static_cast<char>(std::tolower(u));
    }
    return out;
}

std::string CollapseSpaces(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Looks at the output, so the first space of a run stays, also at the start of the text.
        if (c == ' ' && !out.empty() && out.back() == ' ')
            continue;
        out += c;
    }
    return out;
}

std::string ChairName(int chair)
{
    static const char* const keys[] = {"STR_CHAIR_NORTH", "STR_CHAIR_EAST",      "STR_CHAIR_SOUTH",
                                       "STR_CHAIR_WEST",  "STR_CHAIR_SPECTATOR", "STR_CHAIR_VISITOR"};
    return chair >= 0 && chair <= 5 ? Text(keys[chair]) : std::string();
}

namespace {

// The first character (a whole UTF-8 sequence) of a text.
std::string FirstChar(const std::string& text)
{
    if (text.empty())
        return std::string();
    std::size_t n = 1;
    // Continuation bytes have the bit form 10xxxxxx; "É" (C3 89) gives length 2.
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return text.substr(0, n);
}

std::string ScoringName(int scoring)
{
    static const char* const keys[] = {"STR_MATCHPOINTS", "STR_BUTLER", "STR_TEAMS", "STR_COURSE"};
    // Scoring counts from 1, so 1 selects the first key; 0 or 5 gives an empty name.
    return scoring >= 1 && scoring <= 4 ? Text(keys[scoring - 1]) : std::string();
}

} // namespace

std::string TableInfo(const Table* table)
{
    if (!table)
        return std::string();
    // Unknown scoring leaves its initial out: "[ 1-12 C]". Any mode but 1 counts as competition.
    return "[" + FirstChar(ScoringName(table->scoring)) + " " + std::to_string(table->lowestLevel) + "-" +
           std::to_string(table->highestLevel) + " " +
           FirstChar(Text(table->mode == 1 ? "STR_RECREATIONAL" : "STR_COMPETITION")) + "]";
}

} // namespace srvtext
