#include "support/gtkcomplaints.h"

#include <sstream>
#include <unistd.h>

StderrCapture::StderrCapture()
{
    std::fflush(stderr);
    file = std::tmpfile();
    if (!file)
        return;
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
    Stop();
    std::string text;
    if (!file)
        return text;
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
