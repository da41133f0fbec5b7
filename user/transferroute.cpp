#include "user/transferroute.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cstdint>
#include <netinet/in.h>

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool SameNoCase(const std::string& a, const std::string& b)
{
    return Lower(a) == Lower(b);
}

bool AllDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The host without the brackets of an IPv6 address.
std::string Unbracketed(const std::string& host)
{
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        return host.substr(1, host.size() - 2);
    return host;
}

// The variable's value when it is set to something; the library takes an
// empty one for none.
const char* Given(const EnvironmentReader& environment, const char* name)
{
    const char* value = environment(name);
    return value && *value ? value : nullptr;
}

// The number at the start of `text` as the C library's atoi reads it
// (a sign, then digits; nothing: 0), held to +-`most`.
long LeadingNumber(const std::string& text, long most)
{
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min(most, value * 10 + (text[at] - '0'));
    return negative ? -value : value;
}

// An IPv4 address against one "address[/bits]" of the list: bits from 1 to
// 31 compare the network, none, 0 or 32 the whole address, anything above
// 32 (or below 0) nothing.
bool AddressCovers(const in_addr& host, const std::string& token)
{
    if (token.size() >= 128)
        return false;  // the library's longest
    const std::size_t slash = token.find('/');
    const long bits = slash == std::string::npos ? 0 : LeadingNumber(token.substr(slash + 1), 1000);
    if (bits < 0 || bits > 32)
        return false;
    in_addr network{};
    if (::inet_pton(AF_INET, token.substr(0, slash).c_str(), &network) != 1)
        return false;
    if (bits == 0 || bits == 32)
        return host.s_addr == network.s_addr;
    const uint32_t mask = 0xffffffffu << (32 - bits);
    return ((ntohl(host.s_addr) ^ ntohl(network.s_addr)) & mask) == 0;
}

// A name (its trailing dot taken off) against one entry of the list, its
// trailing and then its leading dot taken off.
bool NameCovers(const std::string& name, std::string token)
{
    if (!token.empty() && token.back() == '.')
        token.pop_back();
    if (!token.empty() && token.front() == '.')
        token.erase(0, 1);
    if (token.size() == name.size())
        return SameNoCase(token, name);
    return token.size() < name.size() && name[name.size() - token.size() - 1] == '.' &&
           SameNoCase(token, name.substr(name.size() - token.size()));
}

bool SchemeText(const std::string& text)
{
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

// The length of the scheme that `value` starts with, as the library finds
// one in a proxy value: scheme characters up to a ":" that a "/" follows
// (without that "/", "name:port" is no scheme); 0 when there is none.
std::size_t SchemeLength(const std::string& value)
{
    const std::size_t colon = value.find(':');
    if (colon == std::string::npos || colon + 1 >= value.size() || value[colon + 1] != '/' ||
        !SchemeText(value.substr(0, colon)))
        return 0;
    return colon;
}

// The scheme the library guesses for a proxy written without one, from the
// start of its host (case aside); "http" when none of its prefixes fits.
std::string GuessedScheme(const std::string& host)
{
    static const char* const guessed[] = {"ftp", "dict", "ldap", "imap", "smtp", "pop3"};
    for (const char* scheme : guessed) {
        const std::string prefix = std::string(scheme) + ".";
        if (host.size() >= prefix.size() && SameNoCase(host.substr(0, prefix.size()), prefix))
            return scheme;
    }
    return "http";
}

bool NameText(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_' || c == '~' || c == '|';
    });
}

// `text` with its escapes ("%2e") undone; false when one is not two hex
// digits.
bool Unescaped(std::string& text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at];
            continue;
        }
        if (at + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[at + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[at + 2])))
            return false;
        plain += static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16));
        at += 2;
    }
    text = plain;
    return true;
}

// Reads the proxy value `value` into `route` as the library reads it:
// [scheme:/[/[/]]][user[:password]@]host[:port][/...|?...|#...], one to
// three slashes after the scheme; without a scheme, the one the library
// guesses from the host's start ("ftp." and the like, which no proxy
// takes), else "http"; "socks" for socks4; the port 443 for an https proxy
// and 1080 for the others when none is written; the host's escapes undone.
// What the library would read otherwise, or not at all, is refused with a
// reason: a value with blanks or control characters, a scheme the library
// does not take (written or guessed), more than three slashes after it, no
// host, a host with characters other than letters, digits, "-", ".", "_",
// "~" and "|" (a name in another script, which the library would turn into
// another name), an IPv6 address with a zone, a second "@", a port that is
// no number or out of range, an empty port without a scheme.
std::string ReadProxy(const std::string& value, ProxyRoute& route)
{
    if (std::any_of(value.begin(), value.end(),
                    [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; }))
        return "it holds blanks or control characters";
    std::string rest = value;
    std::string scheme;
    if (const std::size_t length = SchemeLength(rest)) {
        scheme = Lower(rest.substr(0, length));
        std::size_t slashes = 0;
        while (slashes < 4 && length + 1 + slashes < rest.size() && rest[length + 1 + slashes] == '/')
            ++slashes;
        if (slashes > 3)
            return "it has more than three slashes after its scheme";
        rest.erase(0, length + 1 + slashes);
    } else {
        const std::size_t separator = rest.find("://");
        if (separator != std::string::npos && separator < rest.find_first_of("/?#"))
            return "its scheme cannot be read";
    }
    const bool schemeWritten = !scheme.empty();
    if (schemeWritten) {
        static const char* const schemes[] = {"http",    "https",  "socks",  "socks4",
                                              "socks4a", "socks5", "socks5h"};
        if (std::find(std::begin(schemes), std::end(schemes), scheme) == std::end(schemes))
            return "its scheme \"" + scheme + "\" is not one for a proxy";
        if (scheme == "socks")
            scheme = "socks4";
    }

    // The authority ends at the first "/", "?" or "#", a password's too.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t at = rest.find('@');
    if (at != std::string::npos)
        rest.erase(0, at + 1);
    if (rest.find('@') != std::string::npos)
        return "it holds a second \"@\"";
    std::string name;
    std::string tail;
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        in6_addr address{};
        if (close == std::string::npos ||
            ::inet_pton(AF_INET6, rest.substr(1, close - 1).c_str(), &address) != 1)
            return "its IPv6 address cannot be read";
        name = rest.substr(0, close + 1);
        tail = rest.substr(close + 1);
    } else {
        const std::size_t colon = rest.find(':');
        name = rest.substr(0, colon);
        tail = colon == std::string::npos ? std::string() : rest.substr(colon);
        if (name.empty())
            return "it names no host";
        // The library reads the host with its escapes undone.
        if (!Unescaped(name) || !NameText(name))
            return "its host cannot be read";
    }
    std::string port = scheme == "https" ? "443" : "1080";
    if (!tail.empty()) {
        if (tail.front() != ':')
            return "its host cannot be read";
        const std::string written = tail.substr(1);
        if (written.empty() && !schemeWritten)
            return "its port is empty";
        if (!written.empty()) {
            if (!AllDigits(written))
                return "its port is no number";
            const long number = LeadingNumber(written, 100000);
            if (number < 1 || number > 65535)
                return "its port is out of range";
            port = std::to_string(number);
        }
    }
    // Once the value reads, the library guesses a scheme not written from
    // the host as read (its escapes undone, a user taken off), and refuses
    // the guesses no proxy takes.
    if (!schemeWritten) {
        scheme = name.front() == '[' ? "http" : GuessedScheme(name);
        if (scheme != "http")
            return "its scheme \"" + scheme + "\", guessed from its name, is not one for a proxy";
    }
    route.scheme = scheme;
    // socks4 and socks5 are given the server's address; the others its name.
    route.lookUpServer = scheme == "socks4" || scheme == "socks5";
    if (!IsAddressLiteral(name)) {
        route.host = name;
        route.port = port;
    }
    return std::string();
}

}  // namespace

bool IsAddressLiteral(const std::string& host)
{
    unsigned char address[sizeof(in6_addr)] = {};
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        return ::inet_pton(AF_INET6, Unbracketed(host).c_str(), address) == 1;
    return ::inet_pton(AF_INET, host.c_str(), address) == 1;
}

bool NoProxyCovers(const std::string& host, const std::string& list)
{
    if (host.empty() || list.empty())
        return false;
    if (list == "*")
        return true;
    // The library is given an IPv6 address without its brackets and reads
    // it as a name.
    std::string name = Unbracketed(host);
    in_addr address{};
    const bool isAddress = host.front() != '[' && ::inet_pton(AF_INET, name.c_str(), &address) == 1;
    if (!isAddress && !name.empty() && name.back() == '.')
        name.pop_back();

    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t end = list.find_first_of(", \t", at);
        const std::string token = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!token.empty() && (isAddress ? AddressCovers(address, token) : NameCovers(name, token)))
            return true;
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return false;
}

ProxyRoute ProxyFor(const std::string& host, const EnvironmentReader& environment)
{
    ProxyRoute route;
    const char* exceptions = Given(environment, "no_proxy");
    if (!exceptions)
        exceptions = Given(environment, "NO_PROXY");
    if (exceptions && NoProxyCovers(host, exceptions))
        return route;
    // http_proxy is not read for an https address, nor HTTP_PROXY ever
    // (a CGI program gets the latter from the request's "Proxy:" header).
    const char* proxy = nullptr;
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        if ((proxy = Given(environment, name))) {
            route.variable = name;
            break;
        }
    if (!proxy)
        return route;
    route.proxy = proxy;
    const std::string why = ReadProxy(proxy, route);
    if (!why.empty()) {
        route.error = "the proxy that " + route.variable + " names cannot be read: " + why;
        route.scheme.clear();
        route.host.clear();
        route.port.clear();
    }
    return route;
}
std::string FoundNameEntry(const std::string& host, const std::string& port,
                           const std::vector<std::string>& addresses)
{
    std::vector<std::string> shown;
    for (const std::string& address : addresses) {
        if (address.empty())
            continue;
        const std::string one = address.find(':') != std::string::npos && address.front() != '['
                                    ? "[" + address + "]"
                                    : address;
        if (std::find(shown.begin(), shown.end(), one) == shown.end())
            shown.push_back(one);
    }
    if (shown.empty())
        return std::string();
    std::string entry = host + ":" + port + ":";
    for (std::size_t i = 0; i < shown.size(); ++i)
        entry += (i ? "," : "") + shown[i];
    return entry;
}
