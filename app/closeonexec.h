#pragma once
// Close-on-exec: no process the program starts (the web engine's helpers, a
// browser, the installer of an update) may inherit its descriptors, above
// all its connection to the game server, through which a page from the web
// could read and write the logged-on session.
//
// The program's own descriptors are close-on-exec from the call that opens
// them (O_CLOEXEC, SOCK_CLOEXEC, mkostemp's O_CLOEXEC, an "e" in a stream's
// mode), so that a process started meanwhile from another thread gets none
// of them; the toolkit's socket of the game connection, which the toolkit
// makes itself, is marked on the thread that makes it before that thread
// can start a process. What the toolkit and its libraries leave open is
// marked by CloseOnExec, called before each start of another process.
// Nothing here closes a descriptor the program uses: only a started program
// does not get them.
#include <cstddef>
#include <string>

// Marks the descriptor close-on-exec (FD_CLOEXEC); false when it is no open
// descriptor.
bool MarkCloseOnExec(int fd);

// Marks every open descriptor above standard error (2) close-on-exec, read
// from /proc/self/fd; returns how many were not marked before.
int CloseOnExec();

// Reads the whole file at `path` into `bytes`, opened close-on-exec; false
// when it cannot be opened or read (a folder, say) or holds more than
// `most` bytes.
bool ReadFileCloseOnExec(const std::string& path, std::string& bytes, std::size_t most);
