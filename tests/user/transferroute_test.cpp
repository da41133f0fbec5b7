// The way the update transfer takes: the proxy the environment names for
// https, the no_proxy exceptions, and the list of names found that the
// transfer library is given.
#include "user/transferroute.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

EnvironmentReader From(const std::map<std::string, std::string>& variables)
{
    return [variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

TEST(TransferRoute, TheProxyTheEnvironmentNamesForHttps)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        const char* host;
        const char* proxy;  // "" none
        const char* proxyHost;
        const char* proxyPort;
        bool lookUpServer;
    };
    const std::vector<Case> cases = {
        {"none set", {}, "update.example.com", "", "", "", true},
        {"https_proxy", {{"https_proxy", "http://proxy.example.com:3128"}}, "update.example.com",
         "http://proxy.example.com:3128", "proxy.example.com", "3128", false},
        {"HTTPS_PROXY", {{"HTTPS_PROXY", "proxy.example.com:8080"}}, "update.example.com", "proxy.example.com:8080",
         "proxy.example.com", "8080", false},
        {"https_proxy before HTTPS_PROXY", {{"https_proxy", "one:1"}, {"HTTPS_PROXY", "two:2"}}, "h", "one:1", "one",
         "1", false},
        {"all_proxy", {{"all_proxy", "http://all.example.com"}}, "h", "http://all.example.com", "all.example.com",
         "1080", false},
        {"ALL_PROXY", {{"ALL_PROXY", "ALL.example.com:1"}}, "h", "ALL.example.com:1", "ALL.example.com", "1", false},
        {"https_proxy before all_proxy", {{"https_proxy", "one:1"}, {"all_proxy", "two:2"}}, "h", "one:1", "one", "1",
         false},
        {"an empty one set means none", {{"https_proxy", ""}, {"ALL_PROXY", "two:2"}}, "h", "", "", "", true},
        {"http_proxy is for http alone", {{"http_proxy", "http://proxy:3128"}}, "h", "", "", "", true},
        {"HTTP_PROXY is never read", {{"HTTP_PROXY", "http://proxy:3128"}}, "h", "", "", "", true},
        {"an https proxy's port", {{"https_proxy", "https://secure.example.com"}}, "h", "https://secure.example.com",
         "secure.example.com", "443", false},
        {"user and password, a path", {{"https_proxy", "http://me:se@cret@p.example.com:99/x"}}, "h",
         "http://me:se@cret@p.example.com:99/x", "p.example.com", "99", false},
        {"a proxy by its address needs no look-up", {{"https_proxy", "http://192.0.2.7:3128"}}, "h",
         "http://192.0.2.7:3128", "", "", false},
        {"an IPv6 one", {{"https_proxy", "http://[2001:db8::7]:3128"}}, "h", "http://[2001:db8::7]:3128", "", "",
         false},
        {"socks5h takes the name", {{"all_proxy", "socks5h://s.example.com"}}, "h", "socks5h://s.example.com",
         "s.example.com", "1080", false},
        {"socks4a takes the name", {{"all_proxy", "socks4a://s.example.com:9"}}, "h", "socks4a://s.example.com:9",
         "s.example.com", "9", false},
        {"socks5 takes an address", {{"all_proxy", "SOCKS5://s.example.com:9"}}, "h", "SOCKS5://s.example.com:9",
         "s.example.com", "9", true},
        {"socks4 takes an address", {{"all_proxy", "socks4://s.example.com"}}, "h", "socks4://s.example.com",
         "s.example.com", "1080", true},
        {"a port that is no number is the library's to refuse", {{"https_proxy", "p.example.com:x"}}, "h",
         "p.example.com:x", "", "", false},
        {"no_proxy covers the server", {{"https_proxy", "p:1"}, {"no_proxy", "example.com"}}, "update.example.com",
         "", "", "", true},
        {"NO_PROXY covers the server", {{"https_proxy", "p:1"}, {"NO_PROXY", "*"}}, "update.example.com", "", "", "",
         true},
        {"no_proxy before NO_PROXY", {{"https_proxy", "p:1"}, {"no_proxy", "other.org"}, {"NO_PROXY", "*"}},
         "update.example.com", "p:1", "p", "1", false},
        {"no_proxy of another server", {{"https_proxy", "p:1"}, {"no_proxy", "example.org"}}, "update.example.com",
         "p:1", "p", "1", false},
    };
    for (const Case& c : cases) {
        const ProxyRoute route = ProxyFor(c.host, From(c.environment));
        EXPECT_EQ(c.proxy, route.proxy) << c.what;
        EXPECT_EQ(c.proxyHost, route.host) << c.what;
        EXPECT_EQ(c.proxyPort, route.port) << c.what;
        EXPECT_EQ(c.lookUpServer, route.lookUpServer) << c.what;
    }
}

TEST(TransferRoute, WhatNoProxyCovers)
{
    struct Case {
        const char* host;
        const char* list;
        bool covered;
    };
    const std::vector<Case> cases = {
        {"example.com", "example.com", true},
        {"www.example.com", "example.com", true},
        {"www.example.com", ".example.com", true},
        {"example.com", ".example.com", true},
        {"WWW.Example.COM", "example.com", true},
        {"www.example.com.", "example.com.", true},
        {"myexample.com", "example.com", false},
        {"example.com", "www.example.com", false},
        {"example.com.evil.org", "example.com", false},
        {"update.example.com", "localhost, 127.0.0.1 , example.com", true},
        {"update.example.com", "localhost,,example.org", false},
        {"update.example.com", "localhost example.com", true},
        {"anything.org", "*", true},
        {"anything.org", "localhost,*", false},  // "*" counts alone
        {"anything.org", "", false},
        {"anything.org", ".", false},
        {"192.0.2.7", "192.0.2.7", true},
        {"192.0.2.7", "192.0.2.0/24", true},
        {"192.0.3.7", "192.0.2.0/24", false},
        {"192.0.2.7", "192.0.2.6/31", true},
        {"192.0.2.8", "192.0.2.6/31", false},
        {"192.0.2.7", "192.0.2.70", false},
        {"192.0.2.7", "2.7", false},  // an address is no name
        {"192.0.2.7", "192.0.2.0/40", false},
        {"[2001:db8::7]", "2001:db8::7", true},
        {"[2001:db8::7]", "2001:db8::/32", true},
        {"[2001:db9::7]", "2001:db8::/32", false},
        {"[2001:db8::7]", "192.0.2.7", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.covered, NoProxyCovers(c.host, c.list)) << c.host << " against \"" << c.list << "\"";
}

TEST(TransferRoute, NamesFoundAreListedWholeAndOnce)
{
    struct Case {
        const char* what;
        std::vector<std::string> addresses;
        const char* entry;
    };
    const std::vector<Case> cases = {
        {"one", {"192.0.2.1"}, "h.example:443:192.0.2.1"},
        {"in the order found", {"192.0.2.2", "192.0.2.1"}, "h.example:443:192.0.2.2,192.0.2.1"},
        {"a repeat goes", {"192.0.2.1", "192.0.2.2", "192.0.2.1"}, "h.example:443:192.0.2.1,192.0.2.2"},
        {"an address inside another is another", {"11.2.3.45", "1.2.3.4"}, "h.example:443:11.2.3.45,1.2.3.4"},
        {"and the other way round", {"1.2.3.4", "11.2.3.45", "1.2.3.4"}, "h.example:443:1.2.3.4,11.2.3.45"},
        {"IPv6 in brackets", {"2001:db8::1", "192.0.2.1", "2001:db8::1"}, "h.example:443:[2001:db8::1],192.0.2.1"},
        {"one IPv6 inside another", {"2001:db8::11", "2001:db8::1"}, "h.example:443:[2001:db8::11],[2001:db8::1]"},
        {"none", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.entry, FoundNameEntry("h.example", "443", c.addresses)) << c.what;
}

TEST(TransferRoute, AddressesNeedNoLookUp)
{
    EXPECT_TRUE(IsAddressLiteral("127.0.0.1"));
    EXPECT_TRUE(IsAddressLiteral("[::1]"));
    EXPECT_TRUE(IsAddressLiteral("[2001:db8::7]"));
    EXPECT_FALSE(IsAddressLiteral("::1"));  // a host is written with its brackets
    EXPECT_FALSE(IsAddressLiteral("update.example.com"));
    EXPECT_FALSE(IsAddressLiteral("127.0.0.1.example.com"));
    EXPECT_FALSE(IsAddressLiteral(""));
}

}  // namespace
