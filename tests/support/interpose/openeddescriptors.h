#pragma once
// Every descriptor the process opens while a watch lives, from any thread,
// seen at the call that opens it: the C library's calls that make one
// (open, openat, creat, fopen, socket, socketpair, accept, pipe, dup,
// mkstemp and their variants) are taken over by this file's own, which call
// the library's and look at the descriptor before anything else can run on
// that thread. A descriptor the call made without close-on-exec is one a
// process started by another thread at that moment would inherit.
//
// Linked into the few test programs that need it, never into a library of
// the tests (it would take over those calls in every test program).
#include <string>
#include <vector>

namespace openeddescriptors {

class Watch {
public:
    // Whose opens are watched: those of the thread that makes the watch,
    // of every other thread, or of every thread.
    enum class Threads { This, Others, Every };
    explicit Watch(Threads threads = Threads::This);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // How many descriptors were opened since the watch began.
    int Opened() const;
    // Those opened without close-on-exec: "call path" each (the path where
    // the call names one).
    std::vector<std::string> Inheritable() const;
};

}  // namespace openeddescriptors
