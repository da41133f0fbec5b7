// The way the update transfer takes: the proxy the environment names for
// https, the no_proxy exceptions, and the list of names found that the
// transfer library is given.
#include "user/transferroute.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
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
        const char* variable;
        const char* proxyHost;
        const char* proxyPort;
        bool lookUpServer;
    };
    const std::vector<Case> cases = {
        {"none set", {}, "update.example.com", "", "", "", "", true},
        {"https_proxy", {{"https_proxy", "http://proxy.example.com:3128"}}, "update.example.com",
         "http://proxy.example.com:3128", "https_proxy", "proxy.example.com", "3128", false},
        {"HTTPS_PROXY", {{"HTTPS_PROXY", "proxy.example.com:8080"}}, "update.example.com", "proxy.example.com:8080",
         "HTTPS_PROXY", "proxy.example.com", "8080", false},
        {"https_proxy before HTTPS_PROXY", {{"https_proxy", "one:1"}, {"HTTPS_PROXY", "two:2"}}, "h", "one:1",
         "https_proxy", "one", "1", false},
        {"all_proxy", {{"all_proxy", "http://all.example.com"}}, "h", "http://all.example.com", "all_proxy",
         "all.example.com", "1080", false},
        {"ALL_PROXY", {{"ALL_PROXY", "ALL.example.com:1"}}, "h", "ALL.example.com:1", "ALL_PROXY", "ALL.example.com",
         "1", false},
        {"https_proxy before all_proxy", {{"https_proxy", "one:1"}, {"all_proxy", "two:2"}}, "h", "one:1",
         "https_proxy", "one", "1", false},
        {"an empty one counts as not set", {{"https_proxy", ""}, {"ALL_PROXY", "two:2"}}, "h", "two:2", "ALL_PROXY",
         "two", "2", false},
        {"an empty https_proxy leaves HTTPS_PROXY", {{"https_proxy", ""}, {"HTTPS_PROXY", "two:2"}}, "h", "two:2",
         "HTTPS_PROXY", "two", "2", false},
        {"an empty all_proxy leaves ALL_PROXY", {{"all_proxy", ""}, {"ALL_PROXY", "two:2"}}, "h", "two:2",
         "ALL_PROXY", "two", "2", false},
        {"all of them empty",
         {{"https_proxy", ""}, {"HTTPS_PROXY", ""}, {"all_proxy", ""}, {"ALL_PROXY", ""}},
         "h",
         "",
         "",
         "",
         "",
         true},
        {"http_proxy is for http alone", {{"http_proxy", "http://proxy:3128"}}, "h", "", "", "", "", true},
        {"HTTP_PROXY is never read", {{"HTTP_PROXY", "http://proxy:3128"}}, "h", "", "", "", "", true},
        {"an https proxy's port", {{"https_proxy", "https://secure.example.com"}}, "h", "https://secure.example.com",
         "https_proxy", "secure.example.com", "443", false},
        {"the scheme in capitals", {{"https_proxy", "HTTPS://secure.example.com"}}, "h", "HTTPS://secure.example.com",
         "https_proxy", "secure.example.com", "443", false},
        {"user and password, a path", {{"https_proxy", "http://me:se%40cret@p.example.com:99/x"}}, "h",
         "http://me:se%40cret@p.example.com:99/x", "https_proxy", "p.example.com", "99", false},
        {"an escape in the host", {{"https_proxy", "http://p%2Eexample.com:99"}}, "h", "http://p%2Eexample.com:99",
         "https_proxy", "p.example.com", "99", false},
        {"a query and a fragment", {{"https_proxy", "p.example.com:99?x#y"}}, "h", "p.example.com:99?x#y",
         "https_proxy", "p.example.com", "99", false},
        // The library ends the host at a password's "/" as well.
        {"a slash in the password ends the host there", {{"https_proxy", "http://me:12/x@p.example.com:99"}}, "h",
         "http://me:12/x@p.example.com:99", "https_proxy", "me", "12", false},
        {"an empty port after a scheme", {{"https_proxy", "http://p.example.com:"}}, "h", "http://p.example.com:",
         "https_proxy", "p.example.com", "1080", false},
        {"a port with leading zeros", {{"https_proxy", "p.example.com:03128"}}, "h", "p.example.com:03128",
         "https_proxy", "p.example.com", "3128", false},
        {"a name with its trailing dot", {{"https_proxy", "p.example.com.:1"}}, "h", "p.example.com.:1",
         "https_proxy", "p.example.com.", "1", false},
        {"a proxy by its address needs no look-up", {{"https_proxy", "http://192.0.2.7:3128"}}, "h",
         "http://192.0.2.7:3128", "https_proxy", "", "", false},
        {"an IPv6 one", {{"https_proxy", "http://[2001:db8::7]:3128"}}, "h", "http://[2001:db8::7]:3128",
         "https_proxy", "", "", false},
        {"socks5h takes the name", {{"all_proxy", "socks5h://s.example.com"}}, "h", "socks5h://s.example.com",
         "all_proxy", "s.example.com", "1080", false},
        {"socks4a takes the name", {{"all_proxy", "socks4a://s.example.com:9"}}, "h", "socks4a://s.example.com:9",
         "all_proxy", "s.example.com", "9", false},
        {"socks5 takes an address", {{"all_proxy", "SOCKS5://s.example.com:9"}}, "h", "SOCKS5://s.example.com:9",
         "all_proxy", "s.example.com", "9", true},
        {"socks4 takes an address", {{"all_proxy", "socks4://s.example.com"}}, "h", "socks4://s.example.com",
         "all_proxy", "s.example.com", "1080", true},
        {"socks is socks4", {{"all_proxy", "socks://s.example.com"}}, "h", "socks://s.example.com", "all_proxy",
         "s.example.com", "1080", true},
        {"SOCKS in capitals", {{"all_proxy", "SOCKS://s.example.com:9"}}, "h", "SOCKS://s.example.com:9",
         "all_proxy", "s.example.com", "9", true},
        {"one slash after the scheme", {{"https_proxy", "http:/p.example.com:3128"}}, "h",
         "http:/p.example.com:3128", "https_proxy", "p.example.com", "3128", false},
        {"three slashes after the scheme", {{"https_proxy", "http:///p.example.com:3128"}}, "h",
         "http:///p.example.com:3128", "https_proxy", "p.example.com", "3128", false},
        {"one slash before a user", {{"all_proxy", "socks5h:/me@s.example.com"}}, "h", "socks5h:/me@s.example.com",
         "all_proxy", "s.example.com", "1080", false},
        {"a tilde and a bar in the host", {{"https_proxy", "p~1|2.example.com:3128"}}, "h",
         "p~1|2.example.com:3128", "https_proxy", "p~1|2.example.com", "3128", false},
        {"an escaped tilde", {{"https_proxy", "p%7E1.example.com:3128"}}, "h", "p%7E1.example.com:3128",
         "https_proxy", "p~1.example.com", "3128", false},
        // The library guesses a scheme from these starts alone.
        {"a name starting ftps.", {{"https_proxy", "ftps.example.com:3128"}}, "h", "ftps.example.com:3128",
         "https_proxy", "ftps.example.com", "3128", false},
        {"a name starting ldaps.", {{"https_proxy", "ldaps.example.com:3128"}}, "h", "ldaps.example.com:3128",
         "https_proxy", "ldaps.example.com", "3128", false},
        {"the name ftp", {{"https_proxy", "ftp:3128"}}, "h", "ftp:3128", "https_proxy", "ftp", "3128", false},
        {"a user starting ftp.", {{"https_proxy", "ftp.me@p.example.com:3128"}}, "h", "ftp.me@p.example.com:3128",
         "https_proxy", "p.example.com", "3128", false},
        {"ftp. after a scheme", {{"https_proxy", "http://ftp.example.com:21"}}, "h", "http://ftp.example.com:21",
         "https_proxy", "ftp.example.com", "21", false},
        {"no_proxy covers the server", {{"https_proxy", "p:1"}, {"no_proxy", "example.com"}}, "update.example.com",
         "", "", "", "", true},
        {"NO_PROXY covers the server", {{"https_proxy", "p:1"}, {"NO_PROXY", "*"}}, "update.example.com", "", "", "",
         "", true},
        {"no_proxy before NO_PROXY", {{"https_proxy", "p:1"}, {"no_proxy", "other.org"}, {"NO_PROXY", "*"}},
         "update.example.com", "p:1", "https_proxy", "p", "1", false},
        {"an empty no_proxy leaves NO_PROXY", {{"https_proxy", "p:1"}, {"no_proxy", ""}, {"NO_PROXY", "*"}},
         "update.example.com", "", "", "", "", true},
        {"no_proxy of another server", {{"https_proxy", "p:1"}, {"no_proxy", "example.org"}}, "update.example.com",
         "p:1", "https_proxy", "p", "1", false},
    };
    for (const Case& c : cases) {
        const ProxyRoute route = ProxyFor(c.host, From(c.environment));
        EXPECT_EQ(c.proxy, route.proxy) << c.what;
        EXPECT_EQ(c.variable, route.variable) << c.what;
        EXPECT_EQ("", route.error) << c.what;
        EXPECT_EQ(c.proxyHost, route.host) << c.what;
        EXPECT_EQ(c.proxyPort, route.port) << c.what;
        EXPECT_EQ(c.lookUpServer, route.lookUpServer) << c.what;
    }
}

// A value the transfer library would read otherwise, or not at all, is
// refused with the reason: the transfer fails with it, and no name of it is
// left to the library's own look-up. The value itself (it may hold a
// password) is not repeated.
TEST(TransferRoute, AProxyThatCannotBeReadIsRefusedWithItsReason)
{
    struct Case {
        const char* proxy;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"p.example.com:x", "its port is no number"},
        {"p.example.com:3128x", "its port is no number"},
        {"http://me:pa/ss@p.example.com:3128", "its port is no number"},
        {"http://me:p?ss@p.example.com:3128", "its port is no number"},
        {"http://me:p#ss@p.example.com:3128", "its port is no number"},
        {"http://me:se@cret@p.example.com:3128", "it holds a second \"@\""},
        {"p.example.com:", "its port is empty"},
        {"p.example.com:65536", "its port is out of range"},
        {"p.example.com:0", "its port is out of range"},
        {"http://:3128", "it names no host"},
        {"//p.example.com:3128", "it names no host"},
        {"http://p%2fexample.com:3128", "its host cannot be read"},
        {"http://p%zzexample.com:3128", "its host cannot be read"},
        {"http://p.example.co%6:3128", "its host cannot be read"},
        {"http://pr\xc3\xb8xy.example:3128", "its host cannot be read"},
        {"http://[2001:db8::7:3128", "its IPv6 address cannot be read"},
        {"http://[fe80::1%25eth0]:3128", "its IPv6 address cannot be read"},
        {"http://[2001:db8::7]x:3128", "its host cannot be read"},
        {" p.example.com:3128", "it holds blanks or control characters"},
        {"p.example.com:3128 ", "it holds blanks or control characters"},
        {"ftp://p.example.com:21", "its scheme \"ftp\" is not one for a proxy"},
        {"p.example.com:/3128", "its scheme \"p.example.com\" is not one for a proxy"},
        {"http:////p.example.com:3128", "it has more than three slashes after its scheme"},
        {"ht_tp://p.example.com:3128", "its scheme cannot be read"},
        // A scheme the library guesses from the name's start, case aside,
        // once its escapes are undone and a user taken off.
        {"ftp.example.com:3128", "its scheme \"ftp\", guessed from its name, is not one for a proxy"},
        {"dict.example.com:3128", "its scheme \"dict\", guessed from its name, is not one for a proxy"},
        {"ldap.example.com:3128", "its scheme \"ldap\", guessed from its name, is not one for a proxy"},
        {"imap.example.com", "its scheme \"imap\", guessed from its name, is not one for a proxy"},
        {"smtp.example.com:25/x", "its scheme \"smtp\", guessed from its name, is not one for a proxy"},
        {"pop3.example.com:3128", "its scheme \"pop3\", guessed from its name, is not one for a proxy"},
        {"FTP.Example.com:3128", "its scheme \"ftp\", guessed from its name, is not one for a proxy"},
        {"me:pw@imap.example.com:3128", "its scheme \"imap\", guessed from its name, is not one for a proxy"},
        {"%66tp.example.com:3128", "its scheme \"ftp\", guessed from its name, is not one for a proxy"},
        {"ftp.:3128", "its scheme \"ftp\", guessed from its name, is not one for a proxy"},
        {"1http://p.example.com:21", "its scheme cannot be read"},
    };
    for (const Case& c : cases) {
        const ProxyRoute chosen = ProxyFor("update.example.com", From({{"https_proxy", c.proxy}, {"all_proxy", "p:1"}}));
        EXPECT_EQ(c.proxy, chosen.proxy) << c.proxy;
        EXPECT_EQ(std::string("the proxy that https_proxy names cannot be read: ") + c.why, chosen.error) << c.proxy;
        EXPECT_EQ("", chosen.host) << c.proxy;
        EXPECT_EQ("", chosen.port) << c.proxy;
    }
}

// The scheme decides how the proxy is reached (over TLS for https) and what
// it is given.
TEST(TransferRoute, TheProxysSchemeAsTheLibraryTakesIt)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"p.example.com:3128", "http"},
        {"[2001:db8::7]:3128", "http"},
        {"HTTPS://p.example.com", "https"},
        {"HTTPS:/p.example.com", "https"},
        {"https:///p.example.com", "https"},
        {"socks://s.example.com", "socks4"},
        {"Socks4a://s.example.com", "socks4a"},
        {"SOCKS5H://s.example.com", "socks5h"},
        {"socks5:/s.example.com", "socks5"},
        {"ftp://p.example.com", ""},
        {"ftp.example.com", ""},
    };
    for (const auto& [proxy, scheme] : cases)
        EXPECT_EQ(scheme, ProxyFor("h", From({{"https_proxy", proxy}})).scheme) << proxy;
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
        {"192.0.2.7", "192.0.2.0/33", false},
        {"192.0.2.7", "192.0.2.0/-8", false},
        {"192.0.2.7", "192.0.2.0/+24", true},
        {"192.0.2.7", "192.0.2.0/24x", true},  // the bits are read as far as they are digits
        {"192.0.2.7", "192.0.2.7/x", true},    // no bits: the whole address
        {"192.0.2.7", "192.0.2.7/0", true},
        {"192.0.2.7", "192.0.2.0/0", false},
        {"192.0.2.7", "192.0.2.7/32", true},
        {"192.0.2.7", "192.0.2.6/32", false},
        {"192.0.2.7", "128.0.0.0/1", true},
        {"10.0.0.1", "128.0.0.0/1", false},
        {"192.0.2.7", "192.0.2.7:443", false},
        {"update.example.com", "update.example.com:443", false},  // ports count for nothing
        {"anything.org", " *", false},
        // IPv6 addresses are compared as text, networks not at all.
        {"[2001:db8::7]", "2001:DB8::7", true},
        {"[::1]", "::1", true},
        {"[2001:db8::7]", "2001:db8:0::7", false},
        {"[2001:db8::7]", "[2001:db8::7]", false},
        {"[2001:db8::7]", "2001:db8::/32", false},
        {"[2001:db8::7]", "2001:db8::7/128", false},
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
