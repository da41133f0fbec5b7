/*
 * Refuses an address at the first failed check: characters, scheme, "://", then host.
 */
#include "protocol/webaddress.h"

#include <cctype>

bool IsWebAddress(const std::string& address)
{
    for (const char c : address) {
        const unsigned char u = static_cast<unsigned char>(c);
        // The unsigned value keeps UTF-8 bytes from turning negative and being refused as control
        // characters.
        if (u <= 0x20 || u == 0x7F)
            return false;
    }
    std::size_t colon = address.find(':');
    if (colon == std::string::npos)
        return false;
    std::string scheme = address.substr(0, colon);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https")
        return false;
    if (address.compare(colon, 3, "://") != 0)
        return false;
    const std::size_t hostStart = colon + 3;
    // The host part ends at the first '/', '?' or '#'; it must not be empty.
    const std::size_t hostEnd = address.find_first_of("/?#", hostStart);
    const std::string authority = address.substr(hostStart, hostEnd == std::string::npos ? std::string::npos
                                                                                           : hostEnd - hostStart);
    const std::size_t at = authority.rfind('@');
    const std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}
