#pragma once
// The frame parser and field reader of the game-server protocol.
//
// Wire format: UTF-8 text; 0x02 ends a field, 0x03 ends a record (a repeating
// group of fields), 0x06 ends a message. A server message may be followed by
// a run of decimal digits ended by 0x07, which is consumed with it and not
// used. A message holds at most 120000 bytes.
//
// Parse() finds one complete message at the front of the receive buffer,
// checks that it is UTF-8, takes its command code (the first field) and then
// the getters hand out the remaining fields in wire order. Reading past the
// end of a record or of the message never fails: text getters give "",
// numbers 0, flags false; the ...Or getters give their default.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Result of one Parse().
enum CommandDataError : int {
    CD_COMPLETE = 0,    // a message was decoded; code and fields are available
    CD_INCOMPLETE = 1,  // no complete message in the data; nothing consumed
    CD_TOO_LONG = 2,    // the message is longer than the limit; nothing consumed
    CD_NOT_UTF8 = 3,    // the message is not valid UTF-8; it and its 0x06 are consumed
    CD_EMPTY = 4,       // bytes that carry no message (a bare 0x06 with its count, or the
                        // rest of a count whose message was taken by the last read); consumed
};

class CommandData {
public:
    static constexpr char FIELD_END = '\x02';
    static constexpr char RECORD_END = '\x03';
    static constexpr char MESSAGE_END = '\x06';
    static constexpr char COUNT_END = '\x07';
    static constexpr std::size_t MAX_MESSAGE = 120000;

    CommandData();
    // The text and the current field are views into the object's own buffer.
    CommandData(const CommandData&) = delete;
    CommandData& operator=(const CommandData&) = delete;

    // Examines the front of `bytes`; returns how many bytes it consumed and
    // sets the code and the state (see CommandDataError).
    std::size_t Parse(const char* bytes, std::size_t length);

    int GetCode() const { return code_; }
    CommandDataError GetState() const { return state_; }

    // The decoded text of the last message including its final 0x06.
    std::string GetText() const { return std::string(text_); }
    // The unread rest of the decoded text.
    std::string GetRemaining() const { return std::string(Rest()); }

    std::string GetString()
    {
        NextField();
        return std::string(field_);
    }
    int GetInt()
    {
        NextField();
        return ToInt(field_);
    }
    bool GetBool();
    // As above, but at a record end or the message end they return the
    // default and consume nothing (fields that older servers do not send).
    std::string GetStringOr(const std::string& fallback);
    int GetIntOr(int fallback);
    bool GetBoolOr(bool fallback);

    // True while unread text remains (a pending record separator and the
    // final 0x06 after a record separator count).
    bool HasMore() const { return cursor_ < text_.size(); }
    // True while unread text remains and the cursor is not on a record end.
    // Loops that read "while fields remain" use this one: a read at a record
    // end consumes nothing, so a loop on HasMore() would never end at a
    // stray record separator.
    bool HasMoreInRecord() const { return HasMore() && text_[cursor_] != RECORD_END; }
    bool AtRecordEnd() const { return HasMore() && text_[cursor_] == RECORD_END; }
    // True when nothing is left but, at most, the final 0x06 (a message whose
    // last field was ended by 0x02 leaves it unread).
    bool AtMessageEnd() const { return cursor_ + 1 >= text_.size(); }
    // Moves past the next record separator, skipping unread fields of the
    // current record; false (and nothing left to read) when there is none.
    bool NextRecord();
    // Cuts the next field into the current field (behind every getter).
    void NextField()
    {
        const std::size_t size = text_.size();
        if (cursor_ >= size || text_[cursor_] == RECORD_END) {
            field_ = std::string_view();
            return;
        }
        // The cursor only moves forward; the text ends with 0x06, so a
        // separator at or after it is always found.
        while (ends_[nextEnd_] < cursor_)
            ++nextEnd_;
        const std::size_t end = ends_[nextEnd_];
        field_ = std::string_view(text_.data() + cursor_, end - cursor_);
        const char separator = text_[end];
        if (separator == FIELD_END) {
            cursor_ = end + 1;
            ++nextEnd_;
        } else if (separator == RECORD_END) {
            cursor_ = end;  // the separator stays until NextRecord
        } else {
            cursor_ = size;
        }
    }
    // The field cut last, without a copy.
    std::string_view CurrentField() const { return field_; }

    // Forgets the last message: empty texts, code -1, state 0.
    void Reset();

    // A field read as a number the way the protocol reads numbers: leading
    // white space and one sign, digits up to the first other character, 0
    // without digits, clamped to the 32-bit range.
    static int ToInt(std::string_view field);
    // True when the bytes are well-formed UTF-8 (no overlong forms, no
    // surrogates, nothing above U+10FFFF).
    static bool IsValidUtf8(const char* bytes, std::size_t length);

private:
    std::string_view Rest() const { return text_.substr(cursor_); }
    // Makes the first `length` bytes of the buffer the text.
    void SetText(std::size_t length) { text_ = std::string_view(buffer_.data(), length); }
    bool AtOptionalEnd() const { return !HasMore() || text_[cursor_] == RECORD_END; }
    // Notes where the fields of the new text end (0x02, 0x03 and the final 0x06).
    void FindFieldEnds();

    int code_ = -1;
    CommandDataError state_ = CD_COMPLETE;
    std::vector<char> buffer_;  // room for the longest message and its 0x06, kept between messages
    std::string_view text_;    // decoded message plus its 0x06 (a view into buffer_)
    std::size_t cursor_ = 0;   // start of the unread text
    std::string_view field_;   // the field cut last (a view into text_)
    std::vector<std::uint32_t> ends_;  // positions of the separators in text_, in order, up to the
                                       // final 0x06 (entries behind it are left from earlier texts)
    std::size_t nextEnd_ = 0;  // the first of ends_ at or after the cursor
};
