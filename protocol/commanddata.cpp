#include "protocol/commanddata.h"

#include <climits>
#include <cstdint>
#include <cstring>

CommandData::CommandData()
{
    // One buffer for the longest message and its end mark, reused for every message.
    text_.reserve(MAX_MESSAGE + 1);
}

void CommandData::Reset()
{
    text_.clear();
    cursor_ = 0;
    field_ = std::string_view();
    code_ = -1;
    state_ = CD_COMPLETE;
}

std::size_t CommandData::Parse(const char* bytes, std::size_t length)
{
    code_ = -1;

    // The count after a message may arrive in the next read, after the
    // message was taken. A message never starts with digits and 0x07 (its
    // code is followed by 0x02 or 0x06), so such a start is the rest of a
    // count: drop it, or it would become part of the next message.
    std::size_t digits = 0;
    while (digits < length && bytes[digits] >= '0' && bytes[digits] <= '9')
        ++digits;
    if (digits < length && bytes[digits] == COUNT_END) {
        text_.clear();
        cursor_ = 0;
        field_ = std::string_view();
        state_ = CD_EMPTY;
        return digits + 1;
    }

    const void* end = length ? std::memchr(bytes, MESSAGE_END, length) : nullptr;
    if (!end) {
        state_ = CD_INCOMPLETE;
        return 0;
    }
    const std::size_t frameLength = static_cast<const char*>(end) - bytes;

    // An optional count after the message: digits ended by 0x07. Anything
    // else (or the end of the data) means there is no count and the bytes
    // looked at belong to the next message.
    std::size_t countLength = 0;
    std::size_t i = frameLength + 1;
    while (i < length && bytes[i] >= '0' && bytes[i] <= '9')
        ++i;
    if (i < length && bytes[i] == COUNT_END)
        countLength = i - frameLength;

    if (frameLength == 0) {
        // A bare 0x06 carries nothing; drop it so that it cannot hold up the
        // messages behind it.
        text_.clear();
        cursor_ = 0;
        field_ = std::string_view();
        state_ = CD_EMPTY;
        return 1 + countLength;
    }
    if (frameLength > MAX_MESSAGE) {
        state_ = CD_TOO_LONG;
        return 0;
    }

    const void* nul = std::memchr(bytes, '\0', frameLength);
    const std::size_t textLength = nul ? static_cast<const char*>(nul) - bytes : frameLength;
    if (!IsValidUtf8(bytes, textLength)) {
        text_.clear();
        cursor_ = 0;
        field_ = std::string_view();
        state_ = CD_NOT_UTF8;
        return frameLength + 1;
    }

    text_.assign(bytes, textLength);
    text_.push_back(MESSAGE_END);
    cursor_ = 0;
    NextField();
    code_ = ToInt(field_);
    state_ = CD_COMPLETE;
    return frameLength + 1 + countLength;
}

void CommandData::NextField()
{
    const std::size_t size = text_.size();
    if (cursor_ >= size || text_[cursor_] == RECORD_END) {
        field_ = std::string_view();
        return;
    }
    const char* base = text_.data();
    for (std::size_t i = cursor_; i < size; ++i) {
        const char ch = base[i];
        // Every separator is a control character below 0x07: one test
        // passes over the text of a field.
        if (static_cast<unsigned char>(ch) > static_cast<unsigned char>(COUNT_END))
            continue;
        if (ch == FIELD_END) {
            field_ = std::string_view(base + cursor_, i - cursor_);
            cursor_ = i + 1;
            return;
        }
        if (ch == RECORD_END) {
            field_ = std::string_view(base + cursor_, i - cursor_);
            cursor_ = i;  // the separator stays until NextRecord
            return;
        }
        if (ch == MESSAGE_END) {
            field_ = std::string_view(base + cursor_, i - cursor_);
            cursor_ = size;
            return;
        }
    }
    // Not reached: the decoded text always ends with 0x06.
    field_ = std::string_view(base + cursor_, size - cursor_);
    cursor_ = size;
}

bool CommandData::NextRecord()
{
    const std::size_t pos = text_.find(RECORD_END, cursor_);
    if (pos == std::string::npos) {
        cursor_ = text_.size();
        return false;
    }
    cursor_ = pos + 1;
    return true;
}

std::string CommandData::GetString()
{
    NextField();
    return std::string(field_);
}

int CommandData::GetInt()
{
    NextField();
    return ToInt(field_);
}

bool CommandData::GetBool()
{
    return GetInt() != 0;
}

std::string CommandData::GetStringOr(const std::string& fallback)
{
    return AtOptionalEnd() ? fallback : GetString();
}

int CommandData::GetIntOr(int fallback)
{
    return AtOptionalEnd() ? fallback : GetInt();
}

bool CommandData::GetBoolOr(bool fallback)
{
    return AtOptionalEnd() ? fallback : GetBool();
}

int CommandData::ToInt(std::string_view field)
{
    std::size_t i = 0;
    const std::size_t n = field.size();
    while (i < n && (field[i] == ' ' || (field[i] >= '\t' && field[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < n && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    long long value = 0;
    bool clamped = false;
    for (; i < n && field[i] >= '0' && field[i] <= '9'; ++i) {
        if (!clamped) {
            value = value * 10 + (field[i] - '0');
            if (value > static_cast<long long>(INT_MAX) + 1)
                clamped = true;
        }
    }
    if (negative) {
        value = -value;
        if (clamped || value < INT_MIN)
            return INT_MIN;
        return static_cast<int>(value);
    }
    if (clamped || value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

bool CommandData::IsValidUtf8(const char* bytes, std::size_t length)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    while (i < length) {
        // Plain ASCII, eight bytes at a time where possible.
        while (i + 8 <= length) {
            std::uint64_t chunk;
            std::memcpy(&chunk, s + i, 8);
            if (chunk & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= length)
            break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        unsigned min;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1; min = 0x80; cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2; min = 0x800; cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3; min = 0x10000; cp = c & 0x07;
        } else {
            return false;
        }
        if (length - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char t = s[i + k];
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}
