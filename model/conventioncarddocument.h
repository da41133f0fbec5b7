#pragma once
// The content of a convention card as the client exchanges it with the
// server: a JSON document in one of two forms. The current form
// ("metaversion" 4) holds a description, opening rows and six section texts;
// the legacy form ("metaversion" 0) holds one free text, the old card.
// Documents of metaversion 1 to 3 are an older variant of the current form
// and are still read, with "responder" and "overcalls" meaning what
// "overcalls" and "afterif" mean now.
//
// CCDocument reads and writes the text; CCRoot (shared, so it can outlive its
// document) and CCOpeningRow hold the parsed current form. A text that is not
// a JSON object, or one nested deeper than MAX_DEPTH, leaves the document
// invalid with an empty root, after a report to the debug printer (the
// debug window and the "-log" output).
#include <memory>
#include <string>
#include <vector>

struct CCOpeningRow {
    std::string bid;     // "bid": level and suit pattern, e.g. 1♣/♦
    std::string text;    // "_": what the opening shows
    std::string answer;  // "answer": the answers to it

    bool operator==(const CCOpeningRow& o) const
    {
        return bid == o.bid && text == o.text && answer == o.answer;
    }
};

struct CCRoot {
    std::string description;
    std::vector<CCOpeningRow> openings;
    std::string overcalls;
    std::string afterInterference;
    std::string slamConventions;
    std::string otherConventions;
    std::string leads;
    std::string signals;
};

class CCDocument {
public:
    // Objects and arrays nested deeper than this make a text unreadable.
    static constexpr int MAX_DEPTH = 32;

    CCDocument();
    explicit CCDocument(const std::string& text);

    void Reset();
    void Parse(const std::string& text);
    bool IsOldFormat() const { return metaversion == 0; }
    static bool IsOldFormat(const std::string& text);
    // The document's JSON text; legacy form when the legacy text is not
    // empty, else the current form. Sets the metaversion to the form written.
    std::string Write();

    std::shared_ptr<CCRoot> GetRoot() const { return root; }
    const std::string& GetLegacyText() const { return legacyText; }
    void SetLegacyText(const std::string& text) { legacyText = text; }
    bool IsValid() const { return valid; }
    int GetMetaversion() const { return metaversion; }

    // With the debug option the text is written indented, else compact.
    static void SetStyledOutput(bool styled);

private:
    std::shared_ptr<CCRoot> root;
    std::string legacyText;
    bool valid = true;
    int metaversion = -1;
};

// One opening pattern of the editor's opening rows: a suit pattern, the
// strains it covers (1 clubs to 5 no trump) and a level.
struct OpeningChoice {
    std::string label;
    int lowestStrain = 0;
    int highestStrain = 0;
    int level = 0;

    // "%d%s" of level and label, e.g. 2♦/♥/♠ or 1NT.
    std::string FormatLabel() const;
    bool IsEmpty() const { return label.empty(); }
};

// The 45 opening patterns (nine patterns at levels 1 to 5, level 1 first).
const std::vector<OpeningChoice>& GetOpeningChoices();
// The choice whose text is the bid text (the older any-suit spelling
// "♣/♦/♥/♠" reads as "X"), or the empty choice.
OpeningChoice FindOpeningChoice(const std::string& text);
