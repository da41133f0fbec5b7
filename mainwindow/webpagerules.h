#pragma once
// The rules of the web window that need no window: which addresses it loads,
// the version query it adds, the page that confirms a new membership, and
// the error page it shows in place of a page that could not be loaded.
// Plain C++ on UTF-8 text.
#include <string>
#include <vector>

// The address with "version=" and the number appended, after "?" when the
// address has no query yet, else after "&".
std::string WithVersionQuery(const std::string& address, const std::string& versionNumber);

// Whether the web view may go to the address: web pages (http, https) and
// the view's own empty page ("about:blank", also where set content shows).
bool MayShowInWebWindow(const std::string& address);

// The host of a web address in lower case ("" when it is no web address).
std::string WebAddressHost(const std::string& address);

// Whether the address is the page that confirms a completed membership: a
// web address on one of the club's hosts (a host in the list or a sub-domain
// of it, compared without case) whose path holds the segments "membership"
// then "success" (with case; the last may carry an extension, as
// "success.html"). A query or fragment naming them does not count.
bool IsMembershipSuccessPage(const std::string& address, const std::vector<std::string>& clubHosts);

// Text made safe to stand in HTML: & < > " ' as entities.
std::string EscapeHtml(const std::string& text);

// The page shown in the guest variant when a page could not be loaded; every
// text is escaped.
std::string WebErrorPage(const std::string& unavailable, const std::string& description,
                         const std::string& guestText);
