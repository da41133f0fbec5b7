#pragma once
// The way the update transfer takes to its server, decided before the
// transfer library runs, so that the library never looks a name up itself
// (its look-up would open descriptors a started process inherits, and no
// cancel or time-out of ours reaches it). The decision is the one the
// library (libcurl 7.88) makes from the same environment, so that the
// environment works as it does for any program built on it:
//   - a variable set to the empty text counts as not set, and the next one
//     is read;
//   - the proxy for https is named by https_proxy, else HTTPS_PROXY, else
//     all_proxy, else ALL_PROXY (http_proxy is for http alone);
//   - no_proxy, else NO_PROXY, lists the servers reached directly
//     (NoProxyCovers);
//   - a proxy value is read as the library reads it, its scheme
//     guessed when none is written ("ftp.example.com" is an ftp address,
//     which no proxy takes), one to three slashes after a scheme;
//   - through a proxy the server's name is the proxy's to look up (socks4
//     and socks5 excepted, which take an address), and the proxy's own name
//     is looked up here; a proxy value that cannot be read as the library
//     reads it fails the transfer, rather than leaving a name to the library;
//   - the names that are looked up here reach the library as its list of
//     names already found, "name:port:address,address", each address once.
// Plain functions, no transfer library: the rules are tested as tables, and
// against the library's own choice.
#include <functional>
#include <string>
#include <vector>

struct ProxyRoute {
    std::string proxy;     // as the environment gives it; empty: none applies
    std::string variable;  // the variable that named it
    // The proxy's scheme as the library takes it, in small letters ("http"
    // when none is written, "socks4" for "socks"); empty when none applies
    // or it cannot be read.
    std::string scheme;
    // Why the proxy cannot be read (the transfer then fails with it; the
    // value itself, which may hold a password, is not repeated); empty when
    // it can.
    std::string error;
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

// Whether the no_proxy list `list` covers `host`, as the library decides:
//   - the list is names and addresses separated by commas or blanks; "*"
//     as the whole list covers every server ("*" inside a list, and ports,
//     count for nothing);
//   - a name is covered by itself and by each domain it lies in
//     (".example.com" and "example.com" both cover "www.example.com", not
//     "myexample.com"), case and a trailing dot aside;
//   - an IPv4 address by itself or by a network "address/bits";
//   - an IPv6 address (the host in brackets) only by the same text, case
//     aside: the library compares it as a name, networks not at all.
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
