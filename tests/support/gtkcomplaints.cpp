/*
 * Two ways to catch what GTK writes to the standard error. A StderrCapture points descriptor 2 at
 * a temporary file until Stop() puts the saved one back, and GtkComplaints picks the toolkit's
 * lines out of such text. FailOnComplaint sits in GLib's log writer instead and turns a complaint
 * into a test failure, or into a count where no test runs.
 */
#include "support/gtkcomplaints.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <sstream>
#include <unistd.h>

StderrCapture::StderrCapture()
{
    std::fflush(stderr);
    file = std::tmpfile();
    if (!file)
        return;
    // The copy is the only way back to the real standard error; where it fails, `saved` stays -1
    // and nothing is redirected.
    saved = ::dup(2);
    if (saved >= 0)
        ::dup2(::fileno(file), 2);
}

StderrCapture::~StderrCapture()
{
    Stop();
    if (file)
        std::fclose(file);
}

std::string StderrCapture::Text()
{
    // Ends the redirection first, so that buffered text reaches the file and the replay below does
    // not.
    Stop();
    std::string text;
    if (!file)
        return text;
    // Descriptor 2 shared this file's offset, which now stands after the last write.
    std::rewind(file);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    std::fputs(text.c_str(), stderr);
    return text;
}

void StderrCapture::Stop()
{
    if (saved < 0)
        return;
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    // Makes a second Stop() do nothing, as when the destructor follows Text().
    saved = -1;
}

std::vector<std::string> GtkComplaints(const std::string& log)
{
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find("Gtk-CRITICAL") != std::string::npos || line.find("Gtk-WARNING") != std::string::npos)
            lines.push_back(line);
    return lines;
}

namespace {

std::atomic<int> outsideTests{0};

GLogWriterOutput FailOnComplaint(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
    // Written first, as always: the failure below then stands after the
    // toolkit's own line.
    const GLogWriterOutput written = g_log_writer_default(level, fields, count, data);
    if (!(level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)))
        return written;
    const char* domain = nullptr;
    const char* message = "";
    for (gsize i = 0; i < count; ++i) {
        // A negative length is GLib's mark for a null-terminated string; other fields cannot be
        // read as one.
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0 && fields[i].length < 0)
            domain = static_cast<const char*>(fields[i].value);
        else if (std::strcmp(fields[i].key, "MESSAGE") == 0 && fields[i].length < 0)
            message = static_cast<const char*>(fields[i].value);
    }
    if (!domain || std::strcmp(domain, "Gtk") != 0)
        return written;
    const char* kind = (level & G_LOG_LEVEL_CRITICAL) ? "Gtk-CRITICAL" : "Gtk-WARNING";
    if (::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << "the toolkit complained: " << kind << " " << message;
    else
        ++outsideTests;
    return written;
}

}  // namespace

void FailTestsOnGtkComplaints()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    g_log_set_writer_func(FailOnComplaint, nullptr, nullptr);
}

int GtkComplaintsOutsideTests()
{
    return outsideTests;
}
