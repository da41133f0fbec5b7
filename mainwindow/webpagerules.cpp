/*
 * Decides by text alone which addresses the web window accepts and which page confirms a
 * membership, and builds the version query and the error page. SplitWebAddress cuts an address
 * into authority and path; WebAddressHost reduces the authority to a bare host, and
 * IsMembershipSuccessPage tests that host before it looks at the path. The functions share no
 * state.
 */
#include "mainwindow/webpagerules.h"

#include "protocol/webaddress.h"

#include <cctype>

namespace {

std::string Lower(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The part after the scheme's "//" up to the path, and the path (without
// query and fragment).
bool SplitWebAddress(const std::string& address, std::string& authority, std::string& path)
{
    if (!IsWebAddress(address))
        return false;
    const std::size_t start = address.find("//") + 2;
    const std::size_t end = address.find_first_of("/?#", start);
    authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    path.clear();
    // The path stays empty when a query or fragment follows the host directly. For an address
    // ending in "//h:80/a/b?x" the authority is "h:80" and the path "/a/b".
    if (end != std::string::npos && address[end] == '/') {
        const std::size_t pathEnd = address.find_first_of("?#", end);
        path = address.substr(end, pathEnd == std::string::npos ? std::string::npos : pathEnd - end);
    }
    return true;
}

}  // namespace

std::string WithVersionQuery(const std::string& address, const std::string& versionNumber)
{
    return address + (address.find('?') == std::string::npos ? "?" : "&") + "version=" + versionNumber;
}

bool MayShowInWebWindow(const std::string& address)
{
    return IsWebAddress(address) || address == "about:blank";
}

std::string WebAddressHost(const std::string& address)
{
    std::string authority;
    std::string path;
    if (!SplitWebAddress(address, authority, path))
        return std::string();
    // User information ends at the last "@", so "name:word@h:80" gives "h:80" here and "h" after
    // the port is cut.
    const std::size_t at = authority.rfind('@');
    std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
    // A bracketed IPv6 host holds colons of its own, so it is cut after the bracket instead:
    // "[::1]:80" gives "[::1]".
    if (!host.empty() && host[0] == '[') {
        const std::size_t close = host.find(']');
        host = host.substr(0, close == std::string::npos ? std::string::npos : close + 1);
    } else if (const std::size_t colon = host.find(':'); colon != std::string::npos) {
        host = host.substr(0, colon);
    }
    // A trailing dot marks a fully qualified name; without it the host compares equal to the
    // club's entry.
    if (!host.empty() && host.back() == '.')
        host.pop_back();
    return Lower(host);
}

bool IsMembershipSuccessPage(const std::string& address, const std::vector<std::string>& clubHosts)
{
    const std::string host = WebAddressHost(address);
    if (host.empty())
        return false;
    bool clubHost = false;
    for (std::string club : clubHosts) {
        club = Lower(club);
        if (club.empty())
            continue;
        if (host == club ||
            (host.size() > club.size() && host.compare(host.size() - club.size(), club.size(), club) == 0 &&
             host[host.size() - club.size() - 1] == '.'))
            clubHost = true;
    }
    if (!clubHost)
        return false;

    std::string authority;
    std::string path;
    SplitWebAddress(address, authority, path);
    std::vector<std::string> segments;
    std::size_t pos = 0;
    while (pos < path.size()) {
        const std::size_t next = path.find('/', pos);
        const std::string segment = path.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        // Dropping empty segments makes doubled or trailing slashes irrelevant.
        if (!segment.empty())
            segments.push_back(segment);
        if (next == std::string::npos)
            break;
        pos = next + 1;
    }
    // The two segments must be neighbours but may stand anywhere in the path. Writing i + 1 < size
    // also keeps an empty list from underflowing.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        const std::string& last = segments[i + 1];
        // "success." is 8 characters long, so a size above 8 demands at least one character after
        // the dot.
        if (segments[i] == "membership" &&
            (last == "success" || (last.rfind("success.", 0) == 0 && last.size() > 8)))
            return true;
    }
    return false;
}

std::string EscapeHtml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersands of the entities it adds are not escaped again.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string WebErrorPage(const std::string& unavailable, const std::string& description,
                         const std::string& guestText)
{
    return "<html><div height=100%><p style='font-family:verdana; color: red; text-align:center;margin: 0;"
           "position: absolute; top: 50%; -ms-transform: translateY(-50%); transform: translateY(-50%);'>" +
           EscapeHtml(unavailable) + "<br><br>" + EscapeHtml(description) + "<br><br>" + EscapeHtml(guestText) +
           "</p></div></html>";
}
