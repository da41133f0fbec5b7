#pragma once
// Starts the real program as a child process for end-to-end tests: its own
// temporary HOME and XDG_CONFIG_HOME (never the developer's settings), its
// standard error captured to a file, and a bounded wait for its exit.
//
// A program that has not done what a test waits for (shown its main
// window, connected to the scripted server) leaves its evidence with the
// failure (Evidence): its log, what its process is and a backtrace of each
// of its threads.
//
// The runner also says which program the test acts on (the keys and clicks
// of tests/support/desktop go to it, and their barrier waits for its answer
// alone): the one named with ActOn while it runs, else the only program
// started here that runs.
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

class ProgramRunner {
public:
    // home: the settings home to use; empty makes a fresh temporary one.
    explicit ProgramRunner(std::string exe, std::string home = {});
    ~ProgramRunner();

    const std::string& Home() const { return home_; }
    std::string ConfigDir() const { return home_ + "/.config"; }
    void SetEnv(const std::string& name, const std::string& value);
    // Writes the program's settings file (tolvenmark/tolvenmark.conf under
    // ConfigDir) with the given text; true when written.
    bool WriteSettingsFile(const std::string& text) const;

    // Starts the program with these arguments, its standard output and
    // error to its log; false, with the reason in the log, where it cannot
    // be started (no such file, not executable).
    bool Start(const std::vector<std::string>& args);
    bool Running();
    // Waits for the exit; returns the exit code, or -1 on a time-out or a
    // death by signal.
    int Wait(std::chrono::milliseconds timeout);
    void Signal(int sig);
    // Everything the program wrote to standard error so far.
    std::string Log() const;
    // The running process, or -1.
    pid_t Pid() const { return pid_; }
    // Waits until the log contains the text (at least `times` times).
    bool WaitForLog(const std::string& text, std::chrono::milliseconds timeout, int times = 1) const;

    // Why the program has not done what the test waited for, as a failure
    // prints it: everything it wrote to its log (or that it never opened
    // it), what its process runs and in which state each thread is, and a
    // backtrace of every thread taken with gdb, which stops the program
    // for that moment only. Returns within the bound, also where gdb hangs,
    // cannot attach or is missing.
    std::string Evidence(std::chrono::milliseconds bound = std::chrono::seconds(60)) const;
    // The evidence of every program started here that still runs: what a
    // wait for a program's connection reports when none came.
    static std::string EvidenceOfRunning();

    // This program is the one the test acts on, while it runs (a test that
    // runs several names the one its keys and clicks go to).
    void ActOn();
    // The program the test acts on: the one named, else the only one that
    // runs; -1, with the reason in `why`, when none or several run unnamed.
    static pid_t ActedOn(std::string* why = nullptr);

private:
    std::string exe_;
    std::string home_;
    std::string logPath_;
    std::vector<std::pair<std::string, std::string>> env_;
    // Its process ended and waited for: no longer one the test can act on.
    void Ended();

    pid_t pid_ = -1;
    int status_ = -1;
};
