#pragma once
// The program's version in the forms that the start-up log, the about box,
// the settings' version check and the log-on command need. The four values
// are built into the program and never change at run time.
#include <wx/string.h>

constexpr int VERSION_MAJOR = 6;
constexpr int VERSION_MINOR = 3;
constexpr int VERSION_BUILD = 37;
constexpr const char* VERSION_SUFFIX = "";

// "6.3.37": major.minor.build followed by the suffix.
wxString getVersionString();
// "600030037": major, then minor and build as four digits each.
wxString getVersionNumber();
// The GUI library's name and version, e.g. "wxWidgets 3.2.2".
wxString getWxVersionString();
// The same text from explicit version parts (micro shown when micro or
// revision is not zero, revision when it is not zero).
wxString FormatLibraryVersion(const wxString& name, int major, int minor, int micro, int revision);
