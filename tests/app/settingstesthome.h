#pragma once
// A private settings folder for one test of the settings store: the store's
// environment points into a fresh temporary folder (display 1920 x 1080,
// English system), removed again at the end.
#include "app/config.h"

#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/string.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

class SettingsTestHome {
public:
    SettingsTestHome()
    {
        // Log lines of these tests go to the standard error stream, never
        // into a message box of the toolkit's GUI log.
        static wxLogStderr toStderr;
        if (wxLog::GetActiveTarget() != &toStderr && !dynamic_cast<wxLogStderr*>(wxLog::GetActiveTarget()))
            wxLog::SetActiveTarget(&toStderr);
        char tmpl[] = "/tmp/tolvenmark-settings-XXXXXX";
        const char* made = mkdtemp(tmpl);
        dir = made ? made : "/tmp";
    }
    ~SettingsTestHome() { std::system(("rm -rf '" + dir + "'").c_str()); }

    ConfigEnvironment Environment(wxSize display = wxSize(1920, 1080), int language = 1) const
    {
        ConfigEnvironment environment = ConfigEnvironment::InDirectory(wxString::FromUTF8(dir));
        environment.displaySize = display;
        environment.systemLanguage = language;
        environment.resourcePath = "/usr/share/tolvenmark";
        return environment;
    }
    std::unique_ptr<CConfig> Open(wxSize display = wxSize(1920, 1080), int language = 1) const
    {
        return std::make_unique<CConfig>(Environment(display, language));
    }

    std::string SettingsPath() const { return dir + "/tolvenmark.conf"; }
    std::string KeyPath() const { return dir + "/account.key"; }

    // The settings file as it is on disk ("" when absent).
    std::string ReadFile() const
    {
        wxFFile f(SettingsPath(), "rb");
        wxString text;
        if (!f.IsOpened() || !f.ReadAll(&text, wxConvUTF8))
            return std::string();
        return text.utf8_string();
    }
    void WriteFile(const std::string& text) const
    {
        wxFFile f(SettingsPath(), "wb");
        f.Write(text.data(), text.size());
    }

    std::string dir;
};
