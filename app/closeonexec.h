#pragma once
// Close-on-exec: no process the program starts (the web engine's helpers, a
// browser, the installer of an update) may inherit its descriptors, above
// all its connection to the game server, through which a page from the web
// could read and write the logged-on session.
//
// The program's own descriptors are opened with O_CLOEXEC (or marked as soon
// as they exist: the toolkit's socket of the game connection); what the
// toolkit and its libraries leave open is marked by CloseOnExec, called
// before each start of another process. Nothing here closes a descriptor:
// the program keeps using them, only a started program does not get them.

// Marks the descriptor close-on-exec (FD_CLOEXEC); false when it is no open
// descriptor.
bool MarkCloseOnExec(int fd);

// Marks every open descriptor above standard error (2) close-on-exec, read
// from /proc/self/fd; returns how many were not marked before.
int CloseOnExec();
