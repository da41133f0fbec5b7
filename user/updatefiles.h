#pragma once
// Where a downloaded update lives and which addresses it may come from.
//
// The installer is written into a private folder of the user,
// $XDG_CACHE_HOME/tolvenmark/update (default ~/.cache/tolvenmark/update),
// mode 0700, under the fixed name "TolvenmarkUpdate" (never a name taken
// from the address). The file is created exclusively: an existing file of
// that name is removed first, and a file that appears in between (or a link
// put in its place) makes the creation fail instead of being written through.
//
// Addresses: https only, a host, no blanks or control characters, at most
// MAX_UPDATE_ADDRESS bytes; a longer address is refused, never cut.
#include <functional>
#include <string>

constexpr std::size_t MAX_UPDATE_ADDRESS = 1023;
extern const char* const UPDATE_FILE_NAME;  // "TolvenmarkUpdate"

// True when the address may be fetched.
bool IsAcceptedUpdateAddress(const std::string& address);

// The update folder of this user (see above); not created.
std::string UpdateFolder();

// Makes the folder (and its missing parents) and checks it: a real folder,
// not a link, owned by this user, mode 0700 (set when it is wider). False,
// with a reason, when it cannot be made private.
bool PrepareUpdateFolder(const std::string& folder, std::string& reason);

// Removes `path` when it exists and creates it anew, exclusively, for
// writing (mode 0600). Returns the open descriptor, or -1 with a reason.
int CreateUpdateFile(const std::string& path, std::string& reason);

// Removes every file in `folder` named "TolvenmarkUpdate" with or without
// an extension; `removing` hears each full path before it goes. A file that
// cannot be removed stays. Returns how many were removed.
int RemoveUpdateFiles(const std::string& folder, const std::function<void(const std::string&)>& removing);
