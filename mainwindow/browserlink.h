#pragma once
// Opening a web address in the desktop's default browser. Every address the
// client opens this way passes one check first: only http and https pages
// are opened (IsWebAddress), never a local file, a program or another
// scheme handler, whoever supplied the address (the server's refusal and
// update texts, its link slots, the club's own pages). A refused address is
// logged and reported, never handed on.
//
// The address goes to the toolkit's browser launcher as one argument; no
// shell or command line parses it. Tests replace the launcher with one that
// records what would have been opened.
#include <wx/string.h>

#include <functional>

// Opens one address; true when it was handed to the browser.
using BrowserLauncher = std::function<bool(const wxString& address)>;

// Replaces the launcher (an empty function restores the toolkit's). Returns
// the previous one.
BrowserLauncher SetBrowserLauncher(BrowserLauncher launcher);

// Checks the address and hands it to the launcher. False, with an error
// report, when the address is no web page or the launcher failed. A secret
// address (a link with a token) is left out of the reports.
bool OpenInDefaultBrowser(const wxString& address, bool secret = false);
