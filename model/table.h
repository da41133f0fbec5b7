#pragma once
// One table of an activity as the table messages describe it. Tables are
// kept by number in the activity's Collection<Table>, where their host is the
// name for lookups; the table controller derives from Table to hold the
// record of the user's own table.
#include <string>

#include "model/collection.h"

// The number of an activity's lobby among its tables: joining it is always
// allowed.
constexpr int LOBBY_TABLE = 1;

class Table {
public:
    int number = 0;  // table 1 is the lobby of the activity
    std::string host;  // a user name or "#LOBBY#", "#closed#", "#open#", "#waiting#"
    int scoring = 0;
    int mode = 0;
    int tableValue = 0;
    int lowestLevel = 0;
    int highestLevel = 0;
    bool undoAllowed = false;
    int players = 0;
    int total = 0;
    std::string label;
    bool vugraph = false;
    std::string vugraphTitle;
    std::string sortText;
    int boardsPerRound = 0;
    bool open = false;
    bool twoHalves = false;
    bool flag = false;  // a further flag of the table messages, shown nowhere
    bool moderated = false;
    bool fixedSeating = false;  // players keep their seats: no seat changes, no host tools
    int value1 = 0;  // further values of the table messages, shown nowhere
    int value2 = 0;
    bool reserved = false;
    bool carousel = false;
    int state = 0;  // video-bridge mode

    // Every member back to zero or empty.
    void Reset() { *this = Table(); }
    // The host text with its markers translated.
    std::string GetLabel() const;
};

template <>
struct CollectionKey<Table> {
    static int& Id(Table& table) { return table.number; }
    static const std::string& Name(const Table& table) { return table.host; }
};

// "#LOBBY#" -> "Lobby", "#closed#" -> " Closed", "#open#" -> " Open",
// "#waiting#" -> "Waiting" (translated), all occurrences, in this order.
std::string TranslateTableLabel(const std::string& text);
