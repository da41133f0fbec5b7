#pragma once
// The one check every piece of code makes before it opens an address that
// came from outside (the server's link slots, pages it asks the client to
// open, video links, refusal and update pages): only web pages, never a
// local file, a program or another scheme handler of the desktop.
#include <string>

// True for an address of the form http://host... or https://host... (the
// scheme in any case), with a host and without blanks or control
// characters anywhere.
bool IsWebAddress(const std::string& address);
