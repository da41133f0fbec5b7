#pragma once
// A private settings store and English translations for the log-on tests:
// the settings live in a fresh temporary folder (removed at the end), the
// store and the translation service are installed as the globals `config`
// and `language`, and the browser launcher records instead of opening.
#include "app/club.h"
#include "app/config.h"
#include "app/language.h"
#include "app/urls.h"
#include "mainwindow/browserlink.h"

#include <wx/log.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class LogonTestHome {
public:
    LogonTestHome()
    {
        char tmpl[] = "/tmp/tolvenmark-logon-XXXXXX";
        const char* made = mkdtemp(tmpl);
        dir = made ? made : "/tmp";
        // Log lines go to stderr, never into a message box of their own.
        previousLog = wxLog::SetActiveTarget(&stderrLog);
        previousLevel = wxLog::GetLogLevel();
        wxLog::SetLogLevel(wxLOG_Warning);
        previousLanguage = language;
        translations = std::make_unique<Language>(1, 1);
        translations->Install();
        Open();
        previousLauncher = SetBrowserLauncher([this](const wxString& address) {
            opened.push_back(address.utf8_string());
            return true;
        });
    }
    ~LogonTestHome()
    {
        SetBrowserLauncher(previousLauncher);
        config = nullptr;
        store.reset();
        translations.reset();
        language = previousLanguage;
        wxLog::FlushActive();
        wxLog::SetActiveTarget(previousLog);
        wxLog::SetLogLevel(previousLevel);
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    ConfigEnvironment Environment() const
    {
        ConfigEnvironment environment = ConfigEnvironment::InDirectory(wxString::FromUTF8(dir));
        environment.displaySize = wxSize(1920, 1080);
        environment.systemLanguage = 1;
        environment.resourcePath = "/usr/share/tolvenmark";
        return environment;
    }

    // (Re)opens the settings as a restart of the program would.
    CConfig& Open()
    {
        config = nullptr;
        store.reset();
        store = std::make_unique<CConfig>(Environment());
        config = store.get();
        return *store;
    }

    // Exactly these clubs (by code, in list order) are enabled.
    void EnableClubs(std::initializer_list<const char*> codes)
    {
        for (auto& club : store->clubs)
            club->enabled = false;
        store->enabledClubs.clear();
        for (auto& club : store->clubs)
            for (const char* code : codes)
                if (club->HasCode(code)) {
                    club->enabled = true;
                    store->enabledClubs.push_back(club.get());
                }
    }

    Club* ClubOf(const char* code) const { return store->FindClubByCode(code); }

    // A saved account (not yet written).
    Account* Save(const std::string& name, const std::string& password, const char* clubCode)
    {
        Account account;
        account.userName = name;
        account.password = password;
        Club* club = ClubOf(clubCode);
        account.SetClub(club, club->type);
        return store->AddAccount(account);
    }

    std::string dir;
    wxLogStderr stderrLog;
    wxLog* previousLog = nullptr;
    wxLogLevel previousLevel = wxLOG_Message;
    std::unique_ptr<CConfig> store;
    std::unique_ptr<Language> translations;
    Language* previousLanguage = nullptr;
    BrowserLauncher previousLauncher;
    std::vector<std::string> opened;
};
