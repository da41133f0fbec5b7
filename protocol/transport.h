#pragma once
// The read side of the server socket as the message receiver sees it. The
// main window's socket implements it; tests feed bytes from a script.
#include <cstddef>

class Transport {
public:
    virtual ~Transport() = default;
    // Reads at most `size` bytes into `buffer` without blocking; returns the
    // number of bytes actually read (0 when nothing is waiting).
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};
