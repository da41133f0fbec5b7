#pragma once
// The toolkit's complaints: what a test captures of its own standard error
// while windows open, the Gtk-WARNING and Gtk-CRITICAL lines in a log, and
// the GUI tests' watch that fails a test in which the toolkit complains.
#include <cstdio>
#include <string>
#include <vector>

// What the program writes to its standard error (the toolkit's warnings)
// while the capture lives. Text() ends the capture and writes what it held
// to the standard error again, so a failing run still tells.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string Text();

private:
    void Stop();
    std::FILE* file = nullptr;
    int saved = -1;
};

// The toolkit's complaints (Gtk-CRITICAL and Gtk-WARNING lines) in a log.
std::vector<std::string> GtkComplaints(const std::string& log);

// From the call on, each Gtk-CRITICAL and Gtk-WARNING fails the test that
// runs as it comes (a complaint where no test runs is counted), and is
// written to the standard error as before (a StderrCapture still holds it).
// The GUI tests' main calls it before the toolkit starts: GLib takes one log
// writer per program, and later calls do nothing.
void FailTestsOnGtkComplaints();
// The complaints that came while no test ran.
int GtkComplaintsOutsideTests();
