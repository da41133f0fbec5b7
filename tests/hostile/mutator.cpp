/*
 * Learns valid messages from recorded byte streams and hands out damaged copies of them. AddCorpus
 * and AddTemplates cut the streams at 0x06, parse each frame into fields and file it under its
 * numeric code. Next picks one of these templates while Vary takes a message from the caller; both
 * pass it through Mutate and drop results that CarriesExcluded rejects. Templates have to be added
 * before Next or Valid can give more than a lone 0x06. Escape and Unescape turn messages into
 * printable lines and back.
 */
#include "hostile/mutator.h"

#include <cctype>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sstream>

namespace hostile {

namespace {

// The first two end a field and are kept with it as its separator. MESSAGE_END closes a whole
// message, and COUNT_END closes the digits that may stand between two messages.
constexpr char FIELD_END = '\x02';
constexpr char RECORD_END = '\x03';
constexpr char MESSAGE_END = '\x06';
constexpr char COUNT_END = '\x07';
// The receiver takes messages of at most 120000 bytes; mutations stay below
// and, now and then, just above it.
constexpr std::size_t MESSAGE_LIMIT = 120000;

// Values around the 32-bit limits, plus texts that parsers disagree on: IsNumber refuses "+5", "
// 7", "0x10" and "1e9" but accepts "-0". The last entry is one past MESSAGE_LIMIT.
const char* const NUMBERS[] = {
    "-1",          "0",           "-2147483648", "2147483647", "2147483648", "-2147483649", "4294967295",
    "99999999999999999999",       "-0",          "+5",         "1e9",        " 7",          "0x10",
    "",            "abc",         "65535",       "65536",      "52",         "53",          "13",
    "14",          "-52",         "255",         "256",        "1000",       "100000",      "1000000",
    "4",           "5",           "7",           "8",          "-4",         "3",           "120001",
};

// The largest counts the client's fields allow.
const char* const LARGEST_COUNTS[] = {"52", "13", "4", "50", "2147483646", "120000"};

// The kinds of the long runs of characters that text fields get.
enum RunKind { RUN_DIGITS, RUN_SPACES, RUN_LETTER, RUN_SEPARATOR, RUN_WORDS, RUN_KINDS };

// Takes an optional minus and then at least one digit, so "-" alone is no number. Length is not
// limited: callers that convert the text must check its size first.
bool IsNumber(const std::string& text)
{
    if (text.empty())
        return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    return i < text.size() && std::all_of(text.begin() + static_cast<long>(i), text.end(),
                                          [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int Message::Code() const
{
    // Nine characters at most keep std::stoi from throwing: 999999999 still fits an int, while ten
    // digits may not. A text such as "-5" gives a negative code, which AddTemplates treats like a
    // missing one.
    if (fields.empty() || !IsNumber(fields[0].text) || fields[0].text.size() > 9)
        return -1;
    return std::stoi(fields[0].text);
}

// The inverse of Parse: joining the fields with their own separators gives back the parsed frame,
// with 0x06 added behind it.
std::string Message::Bytes() const
{
    std::string out;
    for (const Field& field : fields) {
        out += field.text;
        // 0 stands for no separator, as after a last field; it must not be written as a NUL byte.
        if (field.separator)
            out += field.separator;
    }
    out += MESSAGE_END;
    return out;
}

// The text behind the last separator is pushed too, even when empty: "5", 0x02, "a", 0x03 gives
// three fields, the third empty. The result therefore has at least one field, which Mutate relies
// on when it touches fields[0].
Message Message::Parse(const std::string& frame)
{
    Message message;
    Field field;
    for (char c : frame) {
        if (c == FIELD_END || c == RECORD_END) {
            field.separator = c;
            message.fields.push_back(field);
            field = Field();
        } else {
            field.text += c;
        }
    }
    message.fields.push_back(field);
    return message;
}

Mutator::Mutator(std::uint64_t seed) : random_(seed) {}

// Adds to what earlier calls stored, so several streams can be fed in. Bytes behind the last 0x06
// are an unfinished message and are dropped.
void Mutator::AddTemplates(const std::string& bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find(MESSAGE_END, at);
        if (end == std::string::npos)
            break;
        std::string frame = bytes.substr(at, end - at);
        at = end + 1;
        // A count behind a message: digits and 0x07.
        std::size_t digits = at;
        while (digits < bytes.size() && bytes[digits] >= '0' && bytes[digits] <= '9')
            ++digits;
        // The digits are skipped only if 0x07 ends them. Behind a message, "12" and 0x07 is a
        // count, but "12" and 0x02 is the start of the next message, with code 12.
        if (digits < bytes.size() && bytes[digits] == COUNT_END)
            at = digits + 1;
        const Message message = Message::Parse(frame);
        const int code = message.Code();
        if (code < 0)
            continue;
        // Must come before templates_[code], which creates the entry: afterwards the test would
        // fail and the code would never reach codes_.
        if (!templates_.count(code))
            codes_.push_back(code);
        templates_[code].push_back(message);
    }
    // Next picks codes by index, so sorting keeps its choice for a given seed independent of the
    // order in which the codes turned up.
    std::sort(codes_.begin(), codes_.end());
}

// A folder that can't be opened adds nothing and reports nothing. Names starting with a dot are
// passed over, which also leaves out "." and "..".
void Mutator::AddCorpus(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.')
            names.push_back(entry->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());  // the same order on every machine
    for (const std::string& name : names) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        if (text.size() > 2)
            AddTemplates(text.substr(2));  // the mode byte and the read-size byte
    }
}

// Gives an unchanged template of one of the wanted codes. Codes without a template are dropped
// first, and a code listed twice gets two chances. The excluded codes are not consulted here.
std::string Mutator::Valid(const std::vector<int>& wanted)
{
    std::vector<int> codes;
    for (int code : wanted)
        if (templates_.count(code))
            codes.push_back(code);
    if (codes.empty())
        return std::string(1, MESSAGE_END);
    const std::vector<Message>& list = templates_[codes[Below(codes.size())]];
    return list[Below(list.size())].Bytes();
}

// Looks only at messages behind an inner 0x06; the code of the first message is not examined. With
// 27 excluded, a message followed by "12", 0x07, "27", 0x02 is caught: the count is skipped and 27
// is read as the next code.
bool Mutator::CarriesExcluded(const std::string& bytes) const
{
    // A junk 0x06 inside the message ends it early: what follows it (after
    // a count, digits ended by 0x07) is read as a message of its own.
    for (std::size_t end = bytes.find(MESSAGE_END); end != std::string::npos && end + 1 < bytes.size();
         end = bytes.find(MESSAGE_END, end + 1)) {
        std::size_t at = end + 1;
        std::size_t digits = at;
        while (digits < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[digits])))
            ++digits;
        if (digits < bytes.size() && bytes[digits] == '\x07')
            at = digits + 1;
        // The length 4 is needed because the set includes a NUL, which would otherwise end the
        // string early. If 0x06 or a count was the last thing, at equals the size and the code
        // comes out empty.
        const std::size_t codeEnd = bytes.find_first_of(std::string("\x02\x03\x06\0", 4), at);
        const std::string code = bytes.substr(at, codeEnd == std::string::npos ? std::string::npos : codeEnd - at);
        if (!code.empty() && code.size() < 10 && IsNumber(code) &&
            std::find(excluded_.begin(), excluded_.end(), std::stoi(code)) != excluded_.end())
            return true;
    }
    return false;
}

// The exclusions are applied on each call, not when templates are added. After eight rejected
// mutations the template itself is returned; it holds no inner 0x06, as AddTemplates cut its frame
// at the first one.
std::string Mutator::Next()
{
    std::vector<int> codes;
    for (int code : codes_)
        if (std::find(excluded_.begin(), excluded_.end(), code) == excluded_.end())
            codes.push_back(code);
    if (codes.empty())
        return std::string(1, MESSAGE_END);
    const std::vector<Message>& list = templates_[codes[Below(codes.size())]];
    const Message& original = list[Below(list.size())];
    // An excluded code must not come in by the back door either.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string bytes = Mutate(original);
        if (!CarriesExcluded(bytes))
            return bytes;
    }
    return original.Bytes();
}

// Built once, on the first call. Each value passes IsNumber, so a field that received one can
// still be changed as a number in a later round.
const std::vector<std::string>& Mutator::Boundaries()
{
    static const std::vector<std::string> values = [] {
        std::vector<std::string> out = {"-2147483648", "2147483647", "-1", "0"};
        out.insert(out.end(), std::begin(LARGEST_COUNTS), std::end(LARGEST_COUNTS));
        return out;
    }();
    return values;
}

std::string Mutator::Vary(const std::string& bytes)
{
    // Bytes adds the closing 0x06 again. Left in place, it would become text of the last field and
    // the result would end in two of them.
    const std::string frame = !bytes.empty() && bytes.back() == MESSAGE_END ? bytes.substr(0, bytes.size() - 1) : bytes;
    const Message original = Message::Parse(frame);
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string out = Mutate(original);
        if (!CarriesExcluded(out))
            return out;
    }
    return original.Bytes();
}

std::string Mutator::Number()
{
    // The cast comes before the subtraction so that the result can be negative: remainder 0 gives
    // -100000 and 199999 gives 99999.
    if (Below(4) == 0)
        return std::to_string(static_cast<long long>(random_() % 200000) - 100000);
    return NUMBERS[Below(sizeof NUMBERS / sizeof NUMBERS[0])];
}

// The set contains the protocol's own control bytes, so junk put into one field's text can split
// the field or end the message when it is read back. That is why mutated messages go through
// CarriesExcluded.
std::string Mutator::Junk(std::size_t n)
{
    static const char bytes[] = {'\xff', '\xc0', '\x80', '\xe2', '\x82', '\x00', '\x07', '\x01',
                                 '\x02', '\x03', '\x06', 'A',    '%',    's',    '\n',   '\\'};
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += bytes[Below(sizeof bytes)];
    return out;
}

// Returns exactly length characters, none of them a control byte of the protocol, so the run stays
// within its field.
std::string Mutator::Run(std::size_t length)
{
    // One kind of character, as a cost that grows with the square of a
    // field's length needs it: a number too long to read, a host ending in
    // digits, blanks and separators that a text is split or wrapped at, one
    // word that never breaks; now and then words of one letter.
    static const char separators[] = {',', '.', '-', ';', ':', '!', '?', '/', '#', '@', '\n', '\t', '|', '~'};
    std::string out;
    switch (static_cast<RunKind>(Below(RUN_KINDS))) {
    case RUN_DIGITS:
        // Either one digit repeated or each digit drawn anew.
        if (Below(2)) {
            out.assign(length, static_cast<char>('0' + Below(10)));
        } else {
            out.resize(length);
            for (char& c : out)
                c = static_cast<char>('0' + Below(10));
        }
        break;
    case RUN_SPACES:
        out.assign(length, ' ');
        break;
    case RUN_LETTER:
        out.assign(length, static_cast<char>((Below(2) ? 'a' : 'A') + Below(26)));
        break;
    case RUN_SEPARATOR:
        out.assign(length, separators[Below(sizeof separators)]);
        break;
    default: {  // words of one letter
        const char letter = static_cast<char>('a' + Below(26));
        const char separator = Below(2) ? ' ' : separators[Below(sizeof separators)];
        out.resize(length);
        // Letters take the even places: length 5 with a blank gives "a a a".
        for (std::size_t i = 0; i < length; ++i)
            out[i] = i % 2 ? separator : letter;
        break;
    }
    }
    return out;
}

// Works on a copy, so the template stays intact. One to three rounds follow each other on the same
// message, each seeing what the last one left. Many cases need a payload field and do nothing
// without one, so the result can equal the original.
std::string Mutator::Mutate(const Message& original)
{
    Message message = original;
    auto& fields = message.fields;
    const std::size_t rounds = 1 + Below(3);
    for (std::size_t round = 0; round < rounds; ++round) {
        // Field 0 is the code; the others are the payload.
        const std::size_t n = fields.size();
        // Drawn anew each round because the field count changes. With five fields this gives 1 to
        // 4; 0 means that there is only the code.
        const std::size_t at = n > 1 ? 1 + Below(n - 1) : 0;
        switch (Below(17)) {
        case 0:  // emptied
            if (at)
                fields[at].text.clear();
            break;
        case 1: {  // huge
            // The last two sizes are 119800, just under the limit, and 120010, just over it by the
            // field alone. Without a payload the code itself is replaced.
            static const std::size_t sizes[] = {300, 5000, 70000, MESSAGE_LIMIT - 200, MESSAGE_LIMIT + 10};
            const std::size_t size = sizes[Below(5)];
            fields[at ? at : 0].text = std::string(size, static_cast<char>('a' + Below(26)));
            break;
        }
        case 2:
        case 3:  // a number out of range (numbers are most of the fields)
            if (at)
                fields[at].text = Number();
            break;
        case 4:  // cut off: the last fields go
            if (n > 1) {
                // Keeps the code and loses at least one field: five fields become one to four. The
                // new last field ends either in a dangling 0x02 or in nothing.
                fields.resize(1 + Below(n - 1));
                fields.back().separator = Below(2) ? FIELD_END : 0;
            }
            break;
        case 5:  // cut in the middle of a field
            if (at && !fields[at].text.empty()) {
                // At least one character goes, and all later fields with it, so the message stops
                // inside a value.
                fields[at].text.resize(Below(fields[at].text.size()));
                fields.resize(at + 1);
                fields.back().separator = 0;
            }
            break;
        case 6: {  // a field or a record repeated
            if (!at)
                break;
            const std::size_t times = Below(3) == 0 ? 1 + Below(3000) : 1 + Below(20);
            // Everything from the chosen field to the end is repeated. It has to be a separate
            // copy, since inserting into the vector invalidates iterators into it.
            std::vector<Message::Field> copy(fields.begin() + static_cast<long>(at), fields.end());
            // Without a separator, the end of one copy would run into the text that follows it.
            if (copy.back().separator == 0)
                copy.back().separator = RECORD_END;
            std::size_t copySize = 0;
            for (const Message::Field& field : copy)
                copySize += field.text.size() + 1;
            // Limits the added bytes to half of MESSAGE_LIMIT: copies of 100 bytes are added at
            // most 600 times. A copy larger than 60000 bytes gives 0 and nothing is inserted.
            const std::size_t fit = std::min(times, MESSAGE_LIMIT / 2 / std::max<std::size_t>(copySize, 1));
            // Inserted before the last field, so that one stays last with its separator as it was.
            // Written as Escape does, one copy from field 1 turns 5|x|y into 5|x|x|y~y.
            for (std::size_t i = 0; i < fit; ++i)
                fields.insert(fields.end() - 1, copy.begin(), copy.end());
            break;
        }
        case 7:  // out of order
            // Only the texts change places; the separators stay, so the shape of the records is
            // kept.
            if (n > 2)
                std::swap(fields[at].text, fields[1 + Below(n - 1)].text);
            break;
        case 8:  // junk bytes
            if (at)
                fields[at].text.insert(Below(fields[at].text.size() + 1), Junk(1 + Below(6)));
            break;
        case 9: {  // junk code
            static const char* const codes[] = {"-1", "70", "99", "999", "1064", "1065", "2000", "99999", "x", "",
                                                "0",  "27", "1029", "2147483647"};
            fields[0].text = codes[Below(sizeof codes / sizeof codes[0])];
            break;
        }
        case 10:  // separators changed
            // A last field without a separator gets 0x03 here.
            if (at)
                fields[at].separator = fields[at].separator == RECORD_END ? FIELD_END : RECORD_END;
            break;
        case 11: {  // extra fields at the end
            const std::size_t extra = 1 + Below(8);
            // Otherwise the first extra field would be read as more text of the old last field.
            if (!fields.empty() && fields.back().separator == 0)
                fields.back().separator = FIELD_END;
            for (std::size_t i = 0; i < extra; ++i)
                fields.push_back({Below(2) ? Number() : Junk(Below(4)), FIELD_END});
            fields.back().separator = 0;
            break;
        }
        case 15:
        case 16: {  // a long run of one kind of character in a text field
            std::vector<std::size_t> texts;
            for (std::size_t i = 1; i < n; ++i)
                if (!IsNumber(fields[i].text))
                    texts.push_back(i);
            // Fields that don't read as numbers are preferred, empty ones included. If all are
            // numbers, the randomly chosen field takes the run.
            const std::size_t target = texts.empty() ? at : texts[Below(texts.size())];
            if (!target)
                break;
            std::string& text = fields[target].text;
            static const std::size_t lengths[] = {1000, 10000, 30000, 60000, 110000};
            std::size_t size = 0;
            for (const Message::Field& field : fields)
                size += field.text.size() + 1;
            // The test guards the unsigned subtraction, which would wrap for a message already too
            // long. With 90000 bytes in use, 29900 are left and a run of 110000 is cut to that.
            const std::size_t room = size < MESSAGE_LIMIT - 100 ? MESSAGE_LIMIT - 100 - size : 0;
            const std::size_t length = std::min(lengths[Below(5)], room);
            // At the start, at the end (behind a host's name) or inside.
            const std::size_t where = Below(3);
            const std::size_t pos = where == 0 ? 0 : where == 1 ? text.size() : Below(text.size() + 1);
            text.insert(pos, Run(length));
            break;
        }
        case 13:
        case 14:  // a number at an end of its range, in a field that holds a number
            if (at && IsNumber(fields[at].text))
                fields[at].text = Boundaries()[Below(Boundaries().size())];
            break;
        default:  // a number one past a plausible range
            // Choice 12 has no label and lands here. The shift is 1 to 100 either way, never 0, so
            // "13" becomes something from -87 to 113. The size limit keeps std::stoll well within
            // range.
            if (at && IsNumber(fields[at].text) && fields[at].text.size() < 9)
                fields[at].text = std::to_string(std::stoll(fields[at].text) + (Below(2) ? 1 : -1) *
                                                 static_cast<long long>(1 + Below(100)));
            break;
        }
    }
    return message.Bytes();
}

// Makes one printable line of the bytes, line breaks included. The four marks and the backslash
// are written in hex when they occur as data, so that Unescape can tell a real '|' (\x7c) from a
// 0x02.
std::string Escape(const std::string& bytes)
{
    std::string out;
    // The bytes must be unsigned here: as a negative char, 0xff would miss the test for 0x7f and
    // above, and would print as more than two hex digits.
    for (unsigned char c : bytes) {
        switch (c) {
        case 0x02: out += '|'; break;
        case 0x03: out += '~'; break;
        case 0x06: out += '$'; break;
        case 0x07: out += '#'; break;
        default:
            if (c < 0x20 || c >= 0x7f || c == '|' || c == '~' || c == '$' || c == '#' || c == '\\') {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

// Expects lines written by Escape: std::stoi throws if no hex digit follows \x. A backslash
// without an x and two more characters behind it is copied as it stands.
std::string Unescape(const std::string& line)
{
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '|')
            out += '\x02';
        else if (c == '~')
            out += '\x03';
        else if (c == '$')
            out += '\x06';
        else if (c == '#')
            out += '\x07';
        else if (c == '\\' && i + 3 < line.size() && line[i + 1] == 'x') {
            out += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else
            out += c;
    }
    return out;
}

}  // namespace hostile
