/*
 * Builds, reads and strips the framed names in chat text. The two makers only join strings, while
 * ParseLink works by character position so that multi-byte names are cut at whole characters, and
 * StripLinkMarkers goes byte by byte. No state is kept between calls.
 */
#include "app/chatlink.h"

#include "model/utf8.h"

#include <vector>

std::string MakeUserLink(const std::string& userName)
{
    return std::string("\x02$") + userName + "\x02";
}

std::string MakeJoinLink(const std::string& tableName)
{
    return std::string("\x02@") + tableName + "\x02";
}

ChatLink ParseLink(const std::string& text)
{
    // Character boundaries: starts[i] is the byte offset of character i.
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < text.size();) {
        starts.push_back(pos);
        utf8::Next(text, pos);
    }
    const std::size_t n = starts.size();
    auto characterAt = [&](std::size_t i) -> char { return i < n ? text[starts[i]] : '\0'; };

    char c = characterAt(0);
    std::size_t skip = 0;
    if (c == '\x02') {
        skip = 1;
        c = characterAt(1);
    }
    ChatLink link;
    if (c != '$' && c != '@') {
        link.name = text;
        return link;
    }
    link.kind = c == '$' ? ChatLink::USER : ChatLink::JOIN;
    // Characters skip + 1 .. n - skip - 1 (the closing character dropped
    // when the text began with 0x02).
    const std::size_t first = skip + 1;
    // The count is signed because it can go below zero: "\x02$" has n = 2 and skip = 1, giving -1
    // and an empty name. For "\x02$ann\x02", n = 6 gives length 3 from character 2, which is
    // "ann".
    const long long length = static_cast<long long>(n) - 2 * static_cast<long long>(skip) - 1;
    if (length > 0 && first < n) {
        const std::size_t endCharacter = first + static_cast<std::size_t>(length);
        const std::size_t begin = starts[first];
        const std::size_t end = endCharacter < n ? starts[endCharacter] : text.size();
        link.name = text.substr(begin, end - begin);
    }
    return link;
}

std::string StripLinkMarkers(const std::string& text)
{
    std::string plain;
    plain.reserve(text.size());
    // Bytes can be compared directly, since 0x02, '$' and '@' never occur inside a multi-byte
    // UTF-8 character.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\x02')
            plain += text[i];
        else if (i + 1 < text.size() && (text[i + 1] == '$' || text[i + 1] == '@'))
            ++i;
    }
    return plain;
}
