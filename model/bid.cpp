/*
 * Converts calls of the auction between numeric codes, level and strain, and text, and steps or
 * orders them. The constructor, SetCode and assignment from a number share Decode and differ in
 * how they recognise a wire code.
 */
#include "model/bid.h"

const Bid Bid::PASS(Bid::CODE_PASS);
const Bid Bid::DOUBLE(Bid::CODE_DOUBLE);
const Bid Bid::REDOUBLE(Bid::CODE_REDOUBLE);

Bid::Bid(int code) { Decode(code, code > 100); }

Bid::Bid(int level_, int strain_) : strain(strain_), level(level_) {}

void Bid::Decode(int value, bool wire)
{
    // Wire code 122 ends in 2, so the call is alerted; the remaining 12 gives level 1, strain 2.
    // Plain code -1 gives level 0, strain -1, which GetCode turns back into -1.
    if (wire) {
        alerted = value % 10 == 2;
        value /= 10;
    }
    level = (value / 10) % 10;
    strain = value % 10;
}

void Bid::SetCode(int code) { Decode(code, code > 100); }

Bid& Bid::operator=(int code)
{
    // Assigning 100 drops the last digit and gives level 1, strain 0, whereas SetCode(100) gives
    // level 0, strain 0.
    Decode(code, code >= 100);
    return *this;
}

Bid Bid::Next() const
{
    Bid next(*this);
    if (strain <= 0)
        return next;
    if (strain == 5) {
        next.level = level + 1;
        next.strain = 1;
    } else {
        next.strain = strain + 1;
    }
    return next;
}

Bid Bid::Previous() const
{
    Bid prev(*this);
    if (strain <= 0)
        return prev;
    if (strain > 1) {
        // The pass, 81, has strain 1 and so steps down to level 7, strain 5.
        prev.strain = strain - 1;
    } else if (level <= 1) {
        prev.level = 0;
        prev.strain = 0;
    } else {
        prev.level = level - 1;
        prev.strain = 5;
    }
    return prev;
}

std::string Bid::ToString() const
{
    static const char strains[] = "-CDHSN";
    // IsContract limits strain to 0 to 5, which keeps the index inside the table.
    if (IsContract())
        return std::to_string(level) + strains[strain];
    switch (GetCode()) {
    case CODE_PASS: return "P";
    case CODE_DOUBLE: return "X";
    case CODE_REDOUBLE: return "XX";
    default: return "-";
    }
}

std::string Bid::ToStringWithAlert() const { return alerted ? ToString() + "A" : ToString(); }

bool operator<(const Bid& a, const Bid& b)
{
    return a.level != b.level ? a.level < b.level : a.strain < b.strain;
}
bool operator<=(const Bid& a, const Bid& b) { return !(b < a); }
bool operator>(const Bid& a, const Bid& b) { return b < a; }
bool operator>=(const Bid& a, const Bid& b) { return !(a < b); }
