#pragma once
// One call of the auction: a bid (level 1-7, strain 1 clubs .. 5 no trump) or
// pass, double, redouble (level 8, strain 1-3), with its alert flag and the
// caller's explanation. Numeric code = level x 10 + strain (11..75, 81 pass,
// 82 double, 83 redouble, 0 the passed-out contract, -1 no call); on the wire
// the code x 10 + 1, or + 2 when alerted.
#include <string>

enum Strain : int { STRAIN_NONE = -1, STRAIN_CLUBS = 1, STRAIN_DIAMONDS = 2, STRAIN_HEARTS = 3, STRAIN_SPADES = 4, STRAIN_NOTRUMP = 5 };

class Bid {
public:
    std::string explanation;
    int strain = STRAIN_NONE;
    int level = 0;
    bool alerted = false;

    static const Bid PASS;
    static const Bid DOUBLE;
    static const Bid REDOUBLE;
    enum : int { CODE_PASS = 81, CODE_DOUBLE = 82, CODE_REDOUBLE = 83 };

    Bid() = default;
    // From a plain code (11..83, 0) or a wire code (above 100).
    explicit Bid(int code);
    Bid(int level, int strain);

    // A plain code leaves the alert flag and explanation alone; a wire code
    // (above 100) sets the alert flag from its last digit.
    void SetCode(int code);
    // As SetCode, but 100 already counts as a wire code.
    Bid& operator=(int code);
    // Copies level, strain, alert flag and explanation.
    void Set(const Bid& other) { *this = other; }
    // Marks the call alerted (or not) with the caller's explanation.
    void SetAlert(bool isAlerted, const std::string& text)
    {
        alerted = isAlerted;
        explanation = text;
    }

    int GetCode() const { return level * 10 + strain; }
    int GetCodeWithAlert() const { return GetCode() * 10 + (alerted ? 2 : 1); }

    bool IsBid() const { return level >= 1 && level <= 7 && strain >= 1 && strain <= 5; }
    // A bid or the passed-out value (level 0, strain 0).
    bool IsContract() const { return IsBid() || (level == 0 && strain == 0); }
    // A bid or pass / double / redouble (level 8, strain 0-3).
    bool IsValid() const { return IsBid() || (level == 8 && strain >= 0 && strain <= 3); }
    bool IsPass() const { return GetCode() == CODE_PASS; }
    bool IsDouble() const { return GetCode() == CODE_DOUBLE; }
    bool IsRedouble() const { return GetCode() == CODE_REDOUBLE; }

    // The next higher call in the ladder (seven no trump is followed by the
    // pass, level 8 strain 1); a strain of 0 or less is returned unchanged.
    Bid Next() const;
    // The next lower call; one club goes to level 0 strain 0.
    Bid Previous() const;

    // "1C" .. "7N", "0-" for passed out, "P", "X", "XX", else "-".
    std::string ToString() const;
    // ToString plus "A" when alerted.
    std::string ToStringWithAlert() const;

private:
    void Decode(int value, bool wire);
};

// By level first, then strain: pass, double and redouble (level 8) compare
// above every bid, so callers that mean a higher bid test IsBid first.
bool operator<(const Bid& a, const Bid& b);
bool operator<=(const Bid& a, const Bid& b);
bool operator>(const Bid& a, const Bid& b);
bool operator>=(const Bid& a, const Bid& b);
