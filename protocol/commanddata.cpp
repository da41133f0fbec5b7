#include "protocol/commanddata.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Eight bytes as one word, lowest address in the lowest byte.
inline std::uint64_t Word(const char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    return w;
}

// Index of the lowest marked byte of a non-zero mask of byte high bits. Only
// the lowest mark of the tests below is exact (a borrow can mark bytes above
// it), which is all the scans use.
inline std::size_t FirstMarked(std::uint64_t mask)
{
    return static_cast<std::size_t>(__builtin_ctzll(mask)) / 8;
}

// Length of the front of `bytes` that is plain ASCII without NUL: such text
// needs neither the UTF-8 check nor the cut at a NUL.
std::size_t PlainPrefix(const char* bytes, std::size_t length)
{
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        const std::uint64_t w = Word(bytes + i);
        const std::uint64_t marked = (((w - kOnes) & ~w) | w) & kHighBits;  // a NUL or a byte >= 0x80
        if (marked)
            return i + FirstMarked(marked);
    }
    if (i < length && length >= 8) {
        // The rest: the last eight bytes (those looked at again are plain).
        const std::uint64_t w = Word(bytes + length - 8);
        const std::uint64_t marked = (((w - kOnes) & ~w) | w) & kHighBits;
        return marked ? length - 8 + FirstMarked(marked) : length;
    }
    for (; i < length; ++i)
        if (bytes[i] == '\0' || static_cast<unsigned char>(bytes[i]) >= 0x80)
            return i;
    return length;
}

} // namespace

CommandData::CommandData()
{
    // One buffer for the longest message and its end mark, reused for every message.
    buffer_.resize(MAX_MESSAGE + 1);
    ends_.resize(64);
}

void CommandData::Reset()
{
    text_ = std::string_view();
    nextEnd_ = 0;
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
        text_ = std::string_view();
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
        text_ = std::string_view();
        cursor_ = 0;
        field_ = std::string_view();
        state_ = CD_EMPTY;
        return 1 + countLength;
    }
    if (frameLength > MAX_MESSAGE) {
        state_ = CD_TOO_LONG;
        return 0;
    }

    // Most messages are plain ASCII: only the rest after the first NUL or
    // non-ASCII byte needs the cut and the check (an ASCII front never holds
    // part of a UTF-8 sequence).
    const std::size_t plain = PlainPrefix(bytes, frameLength);
    std::size_t textLength = frameLength;
    if (plain < frameLength) {
        const void* nul = std::memchr(bytes + plain, '\0', frameLength - plain);
        if (nul)
            textLength = static_cast<const char*>(nul) - bytes;
        if (!IsValidUtf8(bytes + plain, textLength - plain)) {
            text_ = std::string_view();
            cursor_ = 0;
            field_ = std::string_view();
            state_ = CD_NOT_UTF8;
            return frameLength + 1;
        }
    }

    std::memcpy(buffer_.data(), bytes, textLength);
    buffer_[textLength] = MESSAGE_END;
    SetText(textLength + 1);
    FindFieldEnds();
    cursor_ = 0;
    NextField();
    code_ = ToInt(field_);
    state_ = CD_COMPLETE;
    return frameLength + 1 + countLength;
}

void CommandData::FindFieldEnds()
{
    nextEnd_ = 0;
    const char* text = text_.data();
    const std::size_t size = text_.size();
    // Every separator is a control character below 0x08: eight bytes are
    // tested at once. The test marks every such byte and possibly a 0x08
    // right after one, so each marked byte is looked at; a separator's
    // position is kept by counting it (no branch per byte). ends_ only
    // grows and keeps room for a word's worth of ends.
    constexpr unsigned separators = 1u << FIELD_END | 1u << RECORD_END | 1u << MESSAGE_END;
    std::uint32_t* out = ends_.data();
    std::size_t count = 0;
    auto note = [&](std::size_t at, std::uint64_t marked) {
        if (count + 8 > ends_.size()) {
            ends_.resize(ends_.size() * 2);
            out = ends_.data();
        }
        do {
            const std::size_t k = at + FirstMarked(marked);
            out[count] = static_cast<std::uint32_t>(k);
            count += (separators >> static_cast<unsigned char>(text[k])) & 1u;
            marked &= marked - 1;
        } while (marked);
    };
    auto controls = [](std::uint64_t w) { return (w - 8 * kOnes) & ~w & kHighBits; };
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8)
        if (const std::uint64_t marked = controls(Word(text + i)))
            note(i, marked);
    if (i == size)
        return;
    if (size >= 8) {
        // The rest: the last eight bytes, less those already looked at.
        const std::size_t from = size - 8;
        const std::uint64_t unseen = ~std::uint64_t(0) << (8 * (i - from));
        if (const std::uint64_t marked = controls(Word(text + from)) & unseen)
            note(from, marked);
        return;
    }
    for (; i < size; ++i) {
        out[count] = static_cast<std::uint32_t>(i);
        count += static_cast<unsigned char>(text[i]) < 8 ? (separators >> text[i]) & 1u : 0u;
    }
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
    // Most fields are a few plain digits.
    if (!field.empty() && field.size() <= 9) {
        unsigned value = 0;
        std::size_t k = 0;
        for (; k < field.size(); ++k) {
            const unsigned digit = static_cast<unsigned char>(field[k]) - static_cast<unsigned>('0');
            if (digit > 9)
                break;
            value = value * 10 + digit;
        }
        if (k == field.size())
            return static_cast<int>(value);
    }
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
