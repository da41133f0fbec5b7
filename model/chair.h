#pragma once
// A seat at the table (North, East, South, West) or the role of a user who is
// not seated (spectator, visitor), or none. Seats follow each other clockwise;
// every operation on a value that is not a seat yields the chair none (-1).
#include <string>

class Chair {
public:
    enum : int { NONE = -1, NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3, SPECTATOR = 4, VISITOR = 5 };

    Chair() = default;
    Chair(int value) : value_(value) {}  // NOLINT: chairs travel as ints on the wire

    int GetValue() const { return value_; }
    explicit operator int() const { return value_; }

    // Seat 0-3.
    bool isPlayer() const { return value_ >= NORTH && value_ <= WEST; }
    // Left-hand neighbour, partner, right-hand neighbour; none for a non-seat.
    Chair Next() const;
    Chair Partner() const;
    Chair Previous() const;
    // Advances a seat clockwise in place; other values stay as they are.
    Chair& operator++();
    bool IsPartnerOf(const Chair& other) const;

    // "N", "E", "S", "W", else "-".
    std::string ToString() const;
    // "N", "E", "S", "W", else "".
    const char* GetLetter() const;

private:
    int value_ = NONE;
};

inline bool operator==(const Chair& a, const Chair& b) { return a.GetValue() == b.GetValue(); }
inline bool operator!=(const Chair& a, const Chair& b) { return a.GetValue() != b.GetValue(); }
inline bool operator<(const Chair& a, const Chair& b) { return a.GetValue() < b.GetValue(); }

// Seats clockwise from b to a, (a - b + 4) mod 4; none when either is no seat.
Chair operator-(const Chair& a, const Chair& b);
// a advanced by b seats (b a count 0-3); none when either is outside 0-3.
Chair operator+(const Chair& a, const Chair& b);
