#pragma once
// Strict reading of one server message for the handlers that must not act on
// a damaged message. It wraps the frame parser's cursor and reads in wire
// order like CommandData, but a required number that is missing (the record
// or the message ended early, a stray record separator) or that is not a
// decimal number throws MalformedMessage. The handler's guard reports it
// under the handler's place and the handler has changed nothing, because the
// handlers read a whole message before they touch the model.
//
// Texts are lenient: a missing text reads as empty, as the protocol allows.
// Optional fields (those older servers leave out) take their default at a
// record end or the message end; when present they must still be numbers.
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "protocol/commanddata.h"

class MalformedMessage : public std::runtime_error {
public:
    explicit MalformedMessage(const std::string& what) : std::runtime_error(what) {}
};

class MessageReader {
public:
    explicit MessageReader(CommandData& data) : data_(data) {}

    // A required number; `what` names it in the report.
    int Int(const char* what)
    {
        if (!FieldsRemain())
            ThrowMissing(what);
        // The field is read in place: a number costs no copy.
        data_.NextField();
        int value = 0;
        if (!ParseNumber(data_.CurrentField(), value))
            ThrowNotANumber(what);
        return value;
    }
    bool Bool(const char* what) { return Int(what) != 0; }
    // An optional number: the default at a record end or the message end.
    int IntOr(int fallback, const char* what) { return FieldsRemain() ? Int(what) : fallback; }
    bool BoolOr(bool fallback, const char* what) { return IntOr(fallback ? 1 : 0, what) != 0; }
    // A text; empty when the record or the message has ended.
    std::string Text() { return FieldsRemain() ? data_.GetString() : std::string(); }
    std::string TextOr(const std::string& fallback) { return FieldsRemain() ? data_.GetString() : fallback; }

    // True while the current record holds a further field (neither its
    // record separator nor the message end is next).
    bool FieldsRemain() const { return data_.HasMoreInRecord() && !data_.AtMessageEnd(); }
    // Moves to the next record that holds a field (empty records are
    // skipped); false when there is none.
    bool NextRecord();
    // Moves past the next record separator, leaving what is unread of the
    // current record; false when none follows. Unlike NextRecord the record
    // reached may be empty: for layouts in which an empty record still
    // counts (an optional record present without fields, or the end of a
    // list).
    bool EnterNextRecord() { return data_.NextRecord(); }
    // For a flat list read while fields remain: a record separator where
    // the list should end means a damaged message.
    void ExpectNoRecord(const char* what);
    // True when a further record follows (the cursor is then at its start).
    bool AtRecordEnd() const { return data_.AtRecordEnd(); }

    CommandData& Data() { return data_; }

    // A field as a protocol number: an optional '-' and decimal digits,
    // nothing else; an empty field is 0. False for anything else or a value
    // outside the 32-bit range.
    static bool ParseNumber(std::string_view field, int& value)
    {
        const char* p = field.data();
        const char* const last = p + field.size();
        if (p == last) {
            value = 0;
            return true;
        }
        // One '+' may lead, then one '-', then at least one digit.
        if (*p == '+')
            ++p;
        const bool negative = p != last && *p == '-';
        if (negative)
            ++p;
        if (p == last)
            return false;
        constexpr std::uint64_t limit = static_cast<std::uint64_t>(INT_MAX) + 1;
        std::uint64_t magnitude = 0;
        for (; p != last; ++p) {
            const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
            if (digit > 9)
                return false;
            magnitude = magnitude * 10 + digit;
            if (magnitude > limit)
                return false;
        }
        if (!negative && magnitude == limit)
            return false;
        value = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
        return true;
    }

private:
    // The reports of a damaged number, out of the readers' way.
    [[noreturn]] static void ThrowMissing(const char* what);
    [[noreturn]] void ThrowNotANumber(const char* what) const;

    CommandData& data_;
};
