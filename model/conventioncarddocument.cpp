/*
 * Converts convention cards between JSON text and a CCRoot, and supplies the list of opening bids
 * a card can name. Parse resets the document, reads the metaversion and from it decides which
 * members to read: version 0 carries only one legacy text, later ones fill the root. Write goes
 * the other way and always produces version 0 or 4, so an older structured card is upgraded when
 * written. Malformed text marks the document invalid instead of throwing a parse error to the
 * caller.
 */
#include "model/conventioncarddocument.h"

#include "model/modelhost.h"

#include <nlohmann/json.hpp>

#include <utility>

using nlohmann::json;

namespace {

// Thrown from the parser callback to abandon the reading; it is not a json::exception, so Parse
// catches it separately.
struct TooDeep {};

// One flag for the whole program, shared by all documents.
bool& StyledOutput()
{
    static bool styled = false;
    return styled;
}

// A missing or null member reads as empty; another type as its JSON text.
std::string Text(const json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::string();
    if (it->is_string())
        return it->get<std::string>();
    return it->dump();
}

// A missing, non-numeric or out-of-range version gives 0, which Parse treats as the legacy format.
// A fraction is cut off, so 3.7 reads as 3.
int Metaversion(const json& object)
{
    const auto it = object.find("metaversion");
    if (it == object.end())
        return 0;
    if (it->is_number_integer()) {
        const long long v = it->get<long long>();
        if (v > 2147483647LL || v < -2147483647LL - 1)
            return 0;
        return static_cast<int>(v);
    }
    if (it->is_number_float()) {
        const double d = it->get<double>();
        // The range is checked before the cast because converting an out-of-range double to int is
        // undefined; d != d catches NaN.
        if (d > 2147483647.0 || d < -2147483648.0 || d != d)
            return 0;
        return static_cast<int>(d);
    }
    return 0;
}

}  // namespace

CCDocument::CCDocument()
{
    Reset();
}

CCDocument::CCDocument(const std::string& text)
{
    Parse(text);
}

// The empty state is a valid one: an empty root, with -1 meaning that no version has been read.
void CCDocument::Reset()
{
    legacyText.clear();
    metaversion = -1;
    valid = true;
    root = std::make_shared<CCRoot>();
}

void CCDocument::Parse(const std::string& text)
{
    // Resetting first means that empty text leaves a valid, empty document, and that a failed
    // parse keeps nothing of the previous one.
    Reset();
    if (text.empty())
        return;

    json document;
    std::string error;
    try {
        // The reader itself keeps its nesting on the heap, but dumping a
        // member and destroying a deep document recurse: a card is three
        // levels deep, so anything far deeper is refused while it is read.
        const json::parser_callback_t limitDepth = [](int depth, json::parse_event_t event, json&) {
            if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
                depth >= CCDocument::MAX_DEPTH)
                throw TooDeep();
            return true;
        };
        document = json::parse(text, limitDepth, true, /*ignore_comments=*/true);
        if (!document.is_object())
            error = "the document is not a JSON object";
    } catch (const json::exception& e) {
        error = e.what();
    } catch (const TooDeep&) {
        error = "the document is nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
    }
    if (!error.empty()) {
        ModelPrint("ERROR: the JSON document is not well-formed\n");
        ModelPrint(error);
        valid = false;
        return;
    }

    // A fresh root is filled and then swapped in, so a root handed out earlier is not altered by a
    // new parse.
    auto parsed = std::make_shared<CCRoot>();
    metaversion = Metaversion(document);
    if (metaversion == 0) {
        // The legacy text is kept whole and the root stays empty, since this format has no
        // separate fields.
        legacyText = Text(document, "oldcc");
    } else {
        parsed->description = Text(document, "description");
        const auto opening = document.find("opening");
        if (opening != document.end() && opening->is_array()) {
            for (const json& row : *opening) {
                // A row that is not an object still adds an empty row, so the later rows keep
                // their positions.
                CCOpeningRow r;
                if (row.is_object()) {
                    r.bid = Text(row, "bid");
                    r.text = Text(row, "_");
                    r.answer = Text(row, "answer");
                }
                parsed->openings.push_back(std::move(r));
            }
        }
        // The member "overcalls" changed its meaning: above version 3 it holds the overcalls,
        // while up to 3 it holds the text for after interference and "responder" holds the
        // overcalls. Reading by name alone would swap the two fields.
        if (metaversion > 3) {
            parsed->overcalls = Text(document, "overcalls");
            parsed->afterInterference = Text(document, "afterif");
        } else {
            parsed->overcalls = Text(document, "responder");
            parsed->afterInterference = Text(document, "overcalls");
        }
        parsed->otherConventions = Text(document, "other");
        parsed->slamConventions = Text(document, "slem");
        parsed->leads = Text(document, "leads");
        parsed->signals = Text(document, "signals");
    }
    root = parsed;
    valid = true;
}

// Parses the whole text to find out; empty or malformed text is not old format.
bool CCDocument::IsOldFormat(const std::string& text)
{
    if (text.empty())
        return false;
    CCDocument document(text);
    return document.IsValid() && document.IsOldFormat();
}

// Not const, because it sets metaversion to the version it writes. A non-empty legacy text takes
// precedence, and nothing of the root is then written.
std::string CCDocument::Write()
{
    json document = json::object();
    if (!legacyText.empty()) {
        metaversion = 0;
        document["metaversion"] = 0;
        document["oldcc"] = legacyText;
    } else {
        metaversion = 4;
        document["metaversion"] = 4;
        document["description"] = root->description;
        // The opening list is left out when there are no rows, whereas the text members are
        // written even when empty.
        if (!root->openings.empty()) {
            json rows = json::array();
            for (const CCOpeningRow& row : root->openings)
                rows.push_back({{"bid", row.bid}, {"_", row.text}, {"answer", row.answer}});
            document["opening"] = std::move(rows);
        }
        document["overcalls"] = root->overcalls;
        document["afterif"] = root->afterInterference;
        document["slem"] = root->slamConventions;
        document["other"] = root->otherConventions;
        document["leads"] = root->leads;
        document["signals"] = root->signals;
    }
    // Texts from the server may hold invalid UTF-8; replace rather than throw.
    return StyledOutput() ? document.dump(3, ' ', false, json::error_handler_t::replace)
                          : document.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Takes effect for each later Write, of existing documents too.
void CCDocument::SetStyledOutput(bool styled)
{
    StyledOutput() = styled;
}

std::string OpeningChoice::FormatLabel() const
{
    return std::to_string(level) + label;
}

// Built once on first use, so the reference stays valid while the program runs. Five levels of
// nine patterns give 45 choices, ordered by level.
const std::vector<OpeningChoice>& GetOpeningChoices()
{
    static const std::vector<OpeningChoice> choices = [] {
        // The strain range a label covers, counted from clubs 1 to no-trump 5: the label for
        // diamonds, hearts and spades spans 2 to 4.
        struct Pattern {
            const char* label;
            int lowest;
            int highest;
        };
        static const Pattern patterns[] = {
            {"\xE2\x99\xA3", 1, 1},
            {"\xE2\x99\xA3/\xE2\x99\xA6", 1, 2},
            {"X", 1, 4},
            {"\xE2\x99\xA6", 2, 2},
            {"\xE2\x99\xA6/\xE2\x99\xA5/\xE2\x99\xA0", 2, 4},
            {"\xE2\x99\xA5", 3, 3},
            {"\xE2\x99\xA5/\xE2\x99\xA0", 3, 4},
            {"\xE2\x99\xA0", 4, 4},
            {"NT", 5, 5},
        };
        std::vector<OpeningChoice> list;
        for (int level = 1; level <= 5; ++level)
            for (const Pattern& p : patterns)
                list.push_back(OpeningChoice{p.label, p.lowest, p.highest, level});
        return list;
    }();
    return choices;
}

// Accepts the four suits written out as another spelling of "X": "1" followed by all four symbols
// becomes "1X" and finds that choice. Otherwise the text must equal a label exactly; no match
// gives a default-constructed choice.
OpeningChoice FindOpeningChoice(const std::string& text)
{
    static const std::string anySuit = "\xE2\x99\xA3/\xE2\x99\xA6/\xE2\x99\xA5/\xE2\x99\xA0";
    std::string wanted = text;
    // The replacement is one character long, so the search resumes right after it.
    for (std::size_t pos = wanted.find(anySuit); pos != std::string::npos; pos = wanted.find(anySuit, pos + 1))
        wanted.replace(pos, anySuit.size(), "X");
    for (const OpeningChoice& choice : GetOpeningChoices())
        if (choice.FormatLabel() == wanted)
            return choice;
    return OpeningChoice();
}
