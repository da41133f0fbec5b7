#pragma once
// The way the update transfer takes to its server, decided before the
// transfer library runs, so that the library never looks a name up itself
// (its look-up would open descriptors a started process inherits, and no
// cancel or time-out of ours reaches it):
//   - a proxy the environment names for https (https_proxy, HTTPS_PROXY,
//     then all_proxy, ALL_PROXY; the first one set decides, an empty one
//     means none) carries the transfer unless no_proxy (or NO_PROXY) covers
//     the server; the library's own rules, so that the environment works as
//     it does for any program built on it. Through a proxy the server's name
//     is the proxy's to look up (socks4 and socks5 excepted, which take an
//     address), and the proxy's own name is looked up here;
//   - the names that are looked up here reach the library as its list of
//     names already found, "name:port:address,address", each address once.
// Plain functions, no transfer library: the rules are tested as tables.
#include <functional>
#include <string>
#include <vector>

struct ProxyRoute {
    std::string proxy;  // as the environment gives it; empty: none applies
    // The proxy's own name and port, for the look-up of its addresses
    // (empty when it is written as an address or cannot be read).
    std::string host;
    std::string port;
    // The server's name is looked up here (no proxy, or one that is given
    // addresses rather than names).
    bool lookUpServer = true;
};

// The environment's variable of that name; null when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

// The proxy for an https transfer to `host` (as the address writes it, an
// IPv6 address in brackets).
ProxyRoute ProxyFor(const std::string& host, const EnvironmentReader& environment);

// Whether the no_proxy list `list` (names and addresses separated by commas
// or blanks, "*" alone for all) covers `host`: a name is covered by itself
// and by each domain it lies in (".example.com" and "example.com" both
// cover "www.example.com", not "myexample.com"), case aside; an address by
// itself or a network of its kind written "address/bits".
bool NoProxyCovers(const std::string& host, const std::string& list);

// True when the host is written as an address (IPv4, or IPv6 in brackets):
// nothing to look up.
bool IsAddressLiteral(const std::string& host);

// The library's entry for a name found: "host:port:address,address" with
// IPv6 addresses in brackets, each address once and in the order found
// (an address is the same as another only when it is written the same);
// empty when there is no address.
std::string FoundNameEntry(const std::string& host, const std::string& port,
                           const std::vector<std::string>& addresses);
