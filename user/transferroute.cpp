#include "user/transferroute.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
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

// Whether the first `bits` bits of the two addresses (of `length` bytes)
// agree; bits 0: all of them.
bool SameNetwork(const unsigned char* a, const unsigned char* b, int length, int bits)
{
    if (bits == 0)
        bits = length * 8;
    if (bits < 0 || bits > length * 8)
        return false;
    const int bytes = bits / 8;
    if (std::memcmp(a, b, static_cast<std::size_t>(bytes)) != 0)
        return false;
    const int rest = bits % 8;
    if (rest == 0)
        return true;
    const unsigned char mask = static_cast<unsigned char>(0xff << (8 - rest));
    return (a[bytes] & mask) == (b[bytes] & mask);
}

// An address `host` of the family against one "address[/bits]" of the list.
bool AddressCovers(int family, const unsigned char* host, const std::string& token)
{
    const std::size_t slash = token.find('/');
    const std::string written = token.substr(0, slash);
    int bits = 0;
    if (slash != std::string::npos) {
        const std::string count = token.substr(slash + 1);
        if (!AllDigits(count) || count.size() > 3)
            return false;
        bits = std::atoi(count.c_str());
    }
    unsigned char network[sizeof(in6_addr)] = {};
    if (::inet_pton(family, written.c_str(), network) != 1)
        return false;
    return SameNetwork(host, network, family == AF_INET ? 4 : 16, bits);
}

bool NameCovers(std::string name, std::string token)
{
    if (!token.empty() && token.back() == '.')
        token.pop_back();
    if (!token.empty() && token.front() == '.')
        token.erase(0, 1);
    if (token.empty())
        return false;
    name = Lower(name);
    token = Lower(token);
    if (token.size() == name.size())
        return token == name;
    return token.size() < name.size() && name[name.size() - token.size() - 1] == '.' &&
           name.compare(name.size() - token.size(), token.size(), token) == 0;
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
    std::string name = Unbracketed(host);
    unsigned char address[sizeof(in6_addr)] = {};
    int family = AF_UNSPEC;
    if (::inet_pton(AF_INET, name.c_str(), address) == 1)
        family = AF_INET;
    else if (::inet_pton(AF_INET6, name.c_str(), address) == 1)
        family = AF_INET6;
    else if (name.back() == '.')
        name.pop_back();

    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t end = list.find_first_of(", \t", at);
        const std::string token = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!token.empty() && (family == AF_UNSPEC ? NameCovers(name, token) : AddressCovers(family, address, token)))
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
    const char* exceptions = environment("no_proxy");
    if (!exceptions)
        exceptions = environment("NO_PROXY");
    if (exceptions && NoProxyCovers(host, exceptions))
        return route;
    // http_proxy is not read for an https address, nor HTTP_PROXY ever
    // (a CGI program gets the latter from the request's "Proxy:" header).
    const char* proxy = nullptr;
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        if ((proxy = environment(name)))
            break;
    if (!proxy || !*proxy)
        return route;
    route.proxy = proxy;

    // [scheme://][user[:password]@]host[:port][/...]
    std::string rest = proxy;
    std::string scheme = "http";
    const std::size_t separator = rest.find("://");
    if (separator != std::string::npos) {
        scheme = Lower(rest.substr(0, separator));
        rest.erase(0, separator + 3);
    }
    // socks4 and socks5 are given the server's address; the others its name.
    route.lookUpServer = scheme == "socks4" || scheme == "socks5";
    rest = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t at = rest.rfind('@');
    if (at != std::string::npos)
        rest.erase(0, at + 1);
    std::string name;
    std::string tail;
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        if (close == std::string::npos)
            return route;
        name = rest.substr(0, close + 1);
        tail = rest.substr(close + 1);
    } else {
        const std::size_t colon = rest.find(':');
        name = rest.substr(0, colon);
        tail = colon == std::string::npos ? std::string() : rest.substr(colon);
    }
    std::string port = scheme == "https" ? "443" : "1080";
    if (!tail.empty()) {
        if (tail.front() != ':' || !AllDigits(tail.substr(1)))
            return route;  // the library makes of it what it can
        port = tail.substr(1);
    }
    if (name.empty() || IsAddressLiteral(name))
        return route;
    route.host = name;
    route.port = port;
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
