#pragma once
// Builds the payload of a client command: fields joined by 0x02, numbers in
// decimal, flags as 0 or 1, and every text passed through
// ServerCommand::CleanField so that no text can end a field, a record or the
// message. Used by the command builders only.
#include <string>
#include <string_view>
#include <type_traits>

#include "protocol/servercommand.h"

namespace payload {

inline void Append(std::string& out, bool value) { out += value ? '1' : '0'; }
inline void Append(std::string& out, int value) { out += std::to_string(value); }
inline void Append(std::string& out, long long value) { out += std::to_string(value); }
inline void Append(std::string& out, std::string_view text) { out += ServerCommand::CleanField(text); }
inline void Append(std::string& out, const std::string& text) { Append(out, std::string_view(text)); }
inline void Append(std::string& out, const char* text) { Append(out, std::string_view(text)); }

// Fields(a, b, c) -> a 0x02 b 0x02 c
template <typename First, typename... Rest>
std::string Fields(const First& first, const Rest&... rest)
{
    std::string out;
    Append(out, first);
    ((out += '\x02', Append(out, rest)), ...);
    return out;
}

} // namespace payload
