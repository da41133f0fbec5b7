#pragma once
// How long a test waits for the real program. Every wait for the program
// (a window shown, a line in its log, an answer to a ping, a frame it
// sends) ends at its event; its bound only says when the test gives up.
// The build with the sanitizers starts and runs the program several times
// slower, more so on a loaded machine, so every such bound is scaled here,
// in one place, by the same factor.
#include <chrono>

// The bound as the build in use needs it.
std::chrono::milliseconds Patience(std::chrono::milliseconds bound);

// When a wait with that bound, starting now, gives up.
std::chrono::steady_clock::time_point PatientDeadline(std::chrono::milliseconds bound);
