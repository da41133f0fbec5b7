#pragma once
// A date and time as the game server writes it in tournament and competition
// messages, parsed without the C locale. Accepted forms, with an optional
// time "HH:MM" or "HH:MM:SS" after a blank or a "T":
//   YYYY-MM-DD, YYYY/MM/DD, DD-MM-YYYY, DD/MM/YYYY, DD.MM.YYYY
// Anything else (or a date that does not exist) leaves the value invalid.
#include <string>

struct ServerDateTime {
    bool valid = false;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static ServerDateTime Parse(const std::string& text);
    bool IsValid() const { return valid; }
    // "YYYY-MM-DD HH:MM:SS", empty when invalid.
    std::string ToString() const;

    bool operator==(const ServerDateTime& o) const;
    bool operator!=(const ServerDateTime& o) const { return !(*this == o); }
};
