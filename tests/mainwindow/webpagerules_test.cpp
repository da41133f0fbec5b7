// The web window's rules that need no window, as tables of cases.
#include "mainwindow/webpagerules.h"

#include <gtest/gtest.h>

namespace {

// Checks the plain functions behind the web window: adding the version to an address, deciding
// which addresses may be shown, recognising the membership page, taking the host out of an address
// and building the error page. They take their input as arguments and are called without a window
// or a host object. Where there are many cases they stand in a table, and a failing one prints its
// address.
TEST(WebPageRules, VersionQueryAfterQuestionMarkOrAmpersand)
{
    // The first query of an address starts with a question mark; an address that already has one
    // (lang=nl) gets the version after an ampersand.
    EXPECT_EQ("https://www.example.org/page?version=600030037",
              WithVersionQuery("https://www.example.org/page", "600030037"));
    EXPECT_EQ("https://www.example.org/page?lang=nl&version=600030037",
              WithVersionQuery("https://www.example.org/page?lang=nl", "600030037"));
}

TEST(WebPageRules, OnlyWebPagesAreShown)
{
    // The scheme counts whatever its capitals, but http or https alone is not enough: an address
    // without a host or with a space in the host is refused, and so is the empty one. Of the about
    // pages only the blank one passes.
    const struct {
        const char* address;
        bool shown;
    } cases[] = {
        {"https://www.example.org/", true},  {"http://127.0.0.1:8080/x", true}, {"HTTPS://EXAMPLE.ORG", true},
        {"about:blank", true},               {"file:///etc/passwd", false},     {"javascript:alert(1)", false},
        {"ftp://example.org/", false},       {"data:text/html,hi", false},      {"about:config", false},
        {"https://", false},                 {"https://exa mple.org/", false},  {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, MayShowInWebWindow(c.address)) << c.address;
}

TEST(WebPageRules, MembershipSuccessOnlyOnTheClubsHostAndPath)
{
    const std::vector<std::string> club = {"tolvenmark.example", "members.example.net"};
    // The path may have folders before it (/nl), and a slash, an ending such as .html or a query
    // after it. It must not run on as a longer word, so "successful-scam" fails although it begins
    // with "success".
    const struct {
        const char* address;
        bool success;
    } cases[] = {
        {"https://www.tolvenmark.example/membership/success", true},
        {"https://tolvenmark.example/membership/success?order=12", true},
        {"https://www.TOLVENMARK.example/nl/membership/success/", true},
        {"https://members.example.net/membership/success.html", true},
        {"https://www.tolvenmark.example:8443/membership/success", true},
        // The path with other capitals, or the words elsewhere.
        {"https://www.tolvenmark.example/Membership/Success", false},
        {"https://www.tolvenmark.example/membership/successful-scam", false},
        {"https://www.tolvenmark.example/membership", false},
        {"https://www.tolvenmark.example/page?next=membership/success", false},
        {"https://www.tolvenmark.example/page#membership/success", false},
        // Another host naming the club or the path.
        {"https://evil.example/membership/success", false},
        {"https://tolvenmark.example.evil.example/membership/success", false},
        {"https://eviltolvenmark.example/membership/success", false},
        {"https://tolvenmark.example@evil.example/membership/success", false},
        {"https://evil.example/?u=https://www.tolvenmark.example/membership/success", false},
        {"file:///tolvenmark.example/membership/success", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.success, IsMembershipSuccessPage(c.address, club)) << c.address;
    // With no club hosts nothing matches, not even an address that passes in the table above.
    EXPECT_FALSE(IsMembershipSuccessPage("https://www.tolvenmark.example/membership/success", {}));
}

TEST(WebPageRules, HostOfAnAddress)
{
    // The host comes back in small letters and without the port, so callers can compare it
    // directly with a list in small letters.
    EXPECT_EQ("www.example.org", WebAddressHost("https://WWW.Example.org:443/a?b"));
    // What stands before the @ is a user name and password; the host begins after it. An address
    // without a host part, such as a mail address, gives an empty string.
    EXPECT_EQ("evil.example", WebAddressHost("https://user:pw@evil.example/"));
    EXPECT_EQ("", WebAddressHost("mailto:someone@example.org"));
}

TEST(WebPageRules, ErrorPageTextsAreEscaped)
{
    // Covers the five characters that matter in HTML text and in quoted attributes. The ampersands
    // of the new entities must not be escaped again: < becomes &lt; and not &amp;lt;.
    EXPECT_EQ("&lt;b&gt; &amp; &quot;x&quot; &#39;y&#39;", EscapeHtml("<b> & \"x\" 'y'"));
    const std::string page =
        WebErrorPage("Can't show", "<script>alert('x')</script> host not found", "You can login as a guest.");
    EXPECT_EQ(std::string::npos, page.find("<script>"));
    // The title and the description are both escaped, while the page's own tags stay as they are:
    // the title's apostrophe turns into &#39; but the two line breaks behind it remain markup.
    EXPECT_NE(std::string::npos, page.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; host not found"));
    EXPECT_NE(std::string::npos, page.find("Can&#39;t show<br><br>"));
    EXPECT_NE(std::string::npos, page.find("You can login as a guest.</p>"));
}

}  // namespace
