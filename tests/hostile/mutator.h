#pragma once
// Hostile server messages for the whole-program fuzzer: valid messages of
// every command code the client's dispatcher routes (read from the receiver
// fuzz target's seed corpus and the driver's own table scenario), and the
// mutations a broken or hostile server makes of them: fields emptied, made
// huge, negative or out of range, cut off, repeated, swapped, junk bytes and
// junk codes, and long runs of one kind of character (digits, spaces, one
// letter, separators) put into text fields. Everything is drawn from one seeded generator, so a seed gives
// the same messages every time.
//
// Messages are server frames as bytes: code 0x02 fields ... 0x06. For
// reports they are written one a line in an escaped form (Escape/Unescape)
// that keeps every byte.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace hostile {

// A message as its fields, each with the separator that follows it (0x02
// between fields, 0x03 between records, none after the last); the first
// field is the code.
struct Message {
    struct Field {
        std::string text;
        char separator = 0;
    };
    std::vector<Field> fields;
    int Code() const;
    std::string Bytes() const;
    // One frame without its 0x06 (and without a count behind it).
    static Message Parse(const std::string& frame);
};

class Mutator {
public:
    explicit Mutator(std::uint64_t seed);

    // Valid messages to start from, by code (every frame of the files).
    void AddTemplates(const std::string& bytes);
    // Reads every file of the folder (the receiver corpus: two mode bytes,
    // then server frames).
    void AddCorpus(const std::string& folder);
    // Codes that are never sent mutated (they end the session on purpose).
    void Exclude(int code) { excluded_.push_back(code); }

    std::size_t CodeCount() const { return templates_.size(); }
    // One mutated message of a code chosen evenly among the templates'.
    std::string Next();
    // One valid message of one of the codes, unchanged (for floods).
    std::string Valid(const std::vector<int>& codes);
    // The message (one frame with its 0x06) mutated as Next mutates.
    std::string Vary(const std::string& bytes);

    // What a numeric field is set to at the ends of its range: the smallest
    // and the largest int, -1, 0 and the largest counts fields allow (cards
    // of a deal and of a hand, seats, calls of an auction, the sequence
    // number's wrap, the receiver's message size).
    static const std::vector<std::string>& Boundaries();

private:
    std::string Mutate(const Message& message);
    // Whether a junk message end inside the bytes starts a message of an
    // excluded code.
    bool CarriesExcluded(const std::string& bytes) const;
    std::string Number();
    std::string Junk(std::size_t n);
    // A run of one kind of character, the kind drawn at random.
    std::string Run(std::size_t length);
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }

    std::mt19937_64 random_;
    std::map<int, std::vector<Message>> templates_;
    std::vector<int> codes_;
    std::vector<int> excluded_;
};

// One message a line: 0x02 '|', 0x03 '~', 0x06 '$', 0x07 '#', other bytes
// outside printable ASCII and the marks themselves as \xNN.
std::string Escape(const std::string& bytes);
std::string Unescape(const std::string& line);

}  // namespace hostile
