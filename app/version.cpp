#include "app/version.h"

#include <wx/version.h>

#include <string>

namespace {
std::string Padded(int value, size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}
}  // namespace

wxString getVersionString()
{
    return wxString::FromUTF8(std::to_string(VERSION_MAJOR) + "." + std::to_string(VERSION_MINOR) + "." +
                              std::to_string(VERSION_BUILD) + VERSION_SUFFIX);
}

wxString getVersionNumber()
{
    return wxString::FromUTF8(std::to_string(VERSION_MAJOR) + Padded(VERSION_MINOR, 4) + Padded(VERSION_BUILD, 4));
}

wxString FormatLibraryVersion(const wxString& name, int major, int minor, int micro, int revision)
{
    std::string text = std::to_string(major) + "." + std::to_string(minor);
    if (micro != 0 || revision != 0)
        text += "." + std::to_string(micro);
    if (revision != 0)
        text += "." + std::to_string(revision);
    return name + " " + wxString::FromUTF8(text);
}

wxString getWxVersionString()
{
    // The library's version numbers, not wxGetLibraryVersionInfo(): that one
    // also writes a description of the platform, and gathering it runs uname
    // and lsb_release several times (about 50 ms at every start). The headers
    // and the shared library come from the same package, and the library
    // refuses to load into a program built for another major.minor version.
    return FormatLibraryVersion("wxWidgets", wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER,
                                wxSUBRELEASE_NUMBER);
}
