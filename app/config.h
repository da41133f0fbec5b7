#pragma once
// CConfig: the one settings store of the client (global `config`). It keeps
// every user preference, the server clubs and their hosts, the saved log-on
// accounts and window geometry. What the server or the user set while the
// program runs and is never saved lives in the session (app/session.h).
//
// The persistent part lives in a settings file (ConfigFile, a wxFileConfig)
// under $XDG_CONFIG_HOME/tolvenmark/ (default ~/.config/tolvenmark/), in the
// groups "Preferences/", "FormSettings/", "Debug/" and "Hosts/" plus a few
// values at the root. Every operation that writes saves the file at once, by
// writing a new file and renaming it over the old one, so the file on disk is
// always complete.
//
// Values are plain public fields that their readers use directly; the methods
// below load, save and migrate them (config.cpp), manage clubs and hosts
// (config_clubs.cpp), saved accounts (config_accounts.cpp), backup and
// restore (settingsbackup.cpp). Window geometry and the size tables are
// declared here and defined with the window-geometry code.
#include "app/club.h"
#include "app/displaysettings.h"
#include "app/session.h"
#include "app/settingnumbers.h"
#include "model/account.h"
#include "protocol/settingsservices.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class ConfigFile;
class DisplayArea;
class SecretStore;
class SizeTables;
class WindowGeometry;
class Urls;
class wxConfigBase;
class wxTopLevelWindow;
class wxWindow;

// Where the settings live and what the machine looks like; the default is the
// real environment, tests give their own.
struct ConfigEnvironment {
    wxString settingsFile;        // full path of the settings file
    wxString keyFile;             // full path of the per-user key of saved passwords
    wxSize displaySize{-1, -1};   // primary display; -1 asks the toolkit
    int systemLanguage = -1;      // 1 English, 2 Dutch; -1 asks the toolkit
    wxString resourcePath;        // logged only; empty asks the toolkit

    // $XDG_CONFIG_HOME/tolvenmark (default ~/.config/tolvenmark), no trailing '/'.
    static wxString DefaultDirectory();
    // The real environment: files in DefaultDirectory().
    static ConfigEnvironment Default();
    // Files in the given directory, everything else from the toolkit.
    static ConfigEnvironment InDirectory(const wxString& directory);
    // No files at all (nothing is read or written), a small display and
    // English: the store of defaults that stands in while none is installed.
    static ConfigEnvironment Detached();
};

class CConfig : public DisplaySettings, public SettingsServices, public PreferenceNumbers {
public:
    // Group paths (absolute, with a trailing '/').
    static const wxString ROOT;
    static const wxString PREFERENCES;
    static const wxString FORM_SETTINGS;
    static const wxString DEBUG;
    static const wxString HOSTS;

    static constexpr int REGISTRY_VERSION = 2;
    // The club field of a saved account in the current form is type + 20.
    static constexpr int ACCOUNT_FORM_PROTECTED = 20;
    static constexpr int ACCOUNT_FORM_PLAIN = 10;

    // Builds the store and reads the settings (never fails; unreadable
    // settings leave the defaults).
    CConfig();
    explicit CConfig(const ConfigEnvironment& environment);
    // Saves the preferences and the saved accounts.
    ~CConfig() override;

    CConfig(const CConfig&) = delete;
    CConfig& operator=(const CConfig&) = delete;

    // ---- clubs (config_clubs.cpp) -------------------------------------------
    Club* currentClub = nullptr;
    std::vector<std::unique_ptr<Club>> clubs;  // list order TS, AU, UK, NL
    std::vector<Club*> enabledClubs;           // the enabled ones, list order

    // ---- preferences (keys of "Preferences/" and "FormSettings/") -----------
    // The numbers (language in effect, sizes, view mode, card settings and
    // so on) are the fields of PreferenceNumbers, with their defaults and
    // ranges in one table (settingnumbers.h).
    int languageToSave = 1;    // what the options dialog chose
    static constexpr int MAX_CHAT_SIZE_INDEX = WholeMax(SettingNumber::ChatSizeIndex);
    wxString fontFace = "Tolvenmark";
    bool fontBold = false;
    int viewModeToSave = 0;
    wxString tarveloPartner;
    bool tarveloKeepTable = false;
    wxColour ccBackgroundColour{0, 128, 0};
    wxColour dgBackgroundColour{185, 215, 236};
    // Quick choices offered by the options dialog for either background.
    wxColour presetColours[3] = {wxColour(0, 128, 0), wxColour(192, 220, 192), wxColour(185, 215, 236)};
    bool autoLogin = false;
    bool autoShowTables = true;
    bool autoShowChat = false;
    bool openChatFromContacts = false;
    bool beep[4] = {true, true, true, true};  // "Beep0" .. "Beep3"
    static constexpr int MAX_CARD_SPACING = WholeMax(SettingNumber::CardSpacing);
    bool cardFaceWarning = true;
    bool fourColourDeck = false;
    bool showBackOfCard = true;
    bool showTrickCounter = true;
    bool hideBidding = true;
    bool defaultPass = false;
    bool hideCardsDuringKibitz = false;
    bool showTricksAfterLead = true;
    bool dockTricks = true;
    bool dockBidding = true;
    bool playByKeyboard = false;
    bool autoEnterPBK = false;
    bool contactsOnTop = false;
    bool chatOnTop = false;

    // ---- accounts (config_accounts.cpp) ---------------------------------------
    Account account;  // the current account (a copy)
    std::map<std::string, std::unique_ptr<Account>> accounts;  // saved, by key

    // ---- values the server and the program set while running ----------------
    wxString timeFormat = "%H:%M";
    wxString dateFormat = "%a %d-%m-%Y";
    bool multipleInstances = false;
    int instanceCounter = 0;
    static constexpr int MAX_INSTANCE_COUNT = WholeMax(SettingNumber::Instance);
    bool hiDPI = true;
    std::unique_ptr<Urls> urls;  // the web links of the current club
    bool commandLineAccount = false;

    // ---- general --------------------------------------------------------------
    wxColour GetTableBackgroundColour() const;
    void ApplyClubFormats();

    // ---- construction, load, save, migration (config.cpp) ---------------------
    void Load();
    void Save();
    void ClearScreenSettings();
    void ClearAllSettings();
    void SaveInstallInfo();
    std::string GetPreferencesJson() const override;
    int GetRegistryVersion();
    static bool IsNewVersion(const wxString& storedVersion);
    bool MigrateRegistry();

    // ---- clubs and hosts (config_clubs.cpp) -----------------------------------
    Club* FindClubByType(int type) const;
    Club* FindClubByCode(const wxString& code) const;
    void InitialzeToClub(const wxString& code, bool exclusive);
    void LoadHostIndices();
    void SaveHostIndex();
    // Reads "Hosts/Hosts<code>" of every club: host names separated by
    // commas, blanks or semicolons replace the club's built-in hosts.
    void LoadHostOverrides();

    // ---- saved accounts (config_accounts.cpp) ---------------------------------
    void LoadAccounts();
    void SaveAccounts();
    Account* AddAccount(const Account& newAccount);
    Account* UpdateAccount(const Account& oldAccount, const Account& newValues);
    void RemoveAccount(const Account& oldAccount);
    Account GetAccount() const { return account; }
    void SetAccount(const Account& newAccount);
    // The account of this run only: it is never saved, and "LoginAccount"
    // keeps the key of the saved account that was current before.
    void SetCommandLineAccount(const Account& newAccount);
    void ClearAccounts();
    // The "Accounts" text of the saved accounts, and the parse of such a text.
    std::string FormatAccounts() const;
    void ParseAccounts(const std::string& text);

    // ---- backup and restore (settingsbackup.cpp) ------------------------------
    bool BackupToFile(const wxString& path);
    bool RestoreFromFile(const wxString& path);
    void BackupToString(const wxString& group, bool withSubgroups, wxString& text);
    bool ImportSettingsText(const wxString& text);

    // ---- window geometry and size tables (config_geometry.cpp) ---------------
    // True while a restore moves a window: every save is skipped meanwhile.
    bool IsGeometryRestoreGuardSet() const;
    WindowGeometry& GetWindowGeometry() { return *geometry_; }
    bool LoadPosition(wxTopLevelWindow* window, const wxString& name);
    bool LoadWindowPosition(wxTopLevelWindow* window);
    bool LoadSizeAndPosition(wxTopLevelWindow* window, const wxString& name);
    bool LoadSizeAndPosition(wxTopLevelWindow* window);
    bool LoadMaximized(wxTopLevelWindow* window);
    bool RestoreMaximized(wxTopLevelWindow* window);
    void SavePosition(wxTopLevelWindow* window, const wxString& name);
    void SaveWindowPosition(wxTopLevelWindow* window);
    void SaveSizeAndPosition(wxTopLevelWindow* window, const wxString& name);
    void SaveWindowSizeAndPosition(wxTopLevelWindow* window);
    int ReadFormSetting(const wxString& key);
    void WriteFormSetting(const wxString& key, int value);
    wxSize GetBiddingBoxSize() const;
    wxSize GetEndRoundPanelSize() const;
    wxSize GetInfoPanelSize() const;
    wxSize GetReviewPanelSize() const;
    wxSize GetLobbySLPanelSize() const;
    wxSize GetLobbyPanelSize() const;
    wxSize GetCCChoicePanelSize() const;
    wxSize GetDefaultClientSize() const;
    wxSize GetMinimumClientSize() const;
    wxSize GetDefaultTableSize() const;
    wxSize GetMinimumTableSize() const;
    int GetCardSpacing() const;
    wxSize GetHandPanelSize() const;
    wxSize GetPlayPanelSize() const;
    wxSize GetMinimumLowerAreaSize() const;
    wxSize GetMinimumCommunicationSize() const;
    // The size tables as they stand for the present settings.
    SizeTables GetSizeTables() const;

    // ---- the settings file ----------------------------------------------------
    // The underlying wxConfigBase (for the geometry code and tests); every
    // caller sets the path of its group first and calls Flush after writing.
    wxConfigBase* GetConfig() const;
    // Writes the settings file when something changed; false when it failed.
    bool Flush();
    const ConfigEnvironment& GetEnvironment() const { return environment_; }

    // ---- SettingsServices (what the protocol reads and the server sets) -------
    // The session's values pass through to TheSession().
    int GetCurrentActivityId() const override { return TheSession().activityId; }
    int GetCurrentActivityType() const override { return TheSession().activityType; }
    void ClearActivity() override { TheSession().ClearActivity(); }
    void SetMaxLevel(int kind, int value) override { TheSession().SetMaxLevel(kind, value); }
    int GetMaxLevel(int kind) const override { return TheSession().GetMaxLevel(kind); }
    void SetMaxBlockedContacts(int value) override { TheSession().contactLimit = value; }
    void SetBiddingDelay(int seconds) override { TheSession().biddingDelay = seconds; }
    void SetVideo(bool on) override { TheSession().videoFlag = on; }
    void SetUrl(int slot, const std::string& address) override;
    bool GetBeep(int index) const override { return index >= 0 && index < 4 && beep[index]; }
    std::string GetFollowPlayer() const override { return TheSession().followPlayer.utf8_string(); }

    // ---- DisplaySettings ------------------------------------------------------
    int GetSizeIndex() const override { return sizeIndex; }
    int GetChatSizeIndex() const override { return chatSizeIndex; }
    wxString GetFontFace() const override { return fontFace; }
    bool GetFontBold() const override { return fontBold; }
    bool GetHiDPI() const override { return hiDPI; }
    int GetCardFace() const override { return cardFace; }
    int GetCardLanguage() const override { return cardLanguage; }
    bool GetFourColourDeck() const override { return fourColourDeck; }
    int GetViewMode() const override { return viewMode; }
    wxColour GetCCBackgroundColour() const override { return ccBackgroundColour; }
    wxColour GetDGBackgroundColour() const override { return dgBackgroundColour; }

    // Reads "Debug/MultipleInstances" from a settings file without changing
    // anything (the start-up code asks before the store exists).
    static bool ReadMultipleInstances(const wxString& settingsFile);

private:
    void Construct();
    void FillEnabledClubs();
    void ReadColour(const wxString& key, wxColour& colour);
    int ReadInstanceCounterFromDisk() const;

    ConfigEnvironment environment_;
    std::unique_ptr<ConfigFile> file_;
    std::unique_ptr<SecretStore> secrets_;
    std::unique_ptr<DisplayArea> display_;
    std::unique_ptr<WindowGeometry> geometry_;
    // The key of the saved account that was current before a command-line
    // account replaced it; saved as "LoginAccount" instead of the run's one.
    std::string savedLoginAccount_;
};

// The store the application installs (tests install their own).
extern CConfig* config;

// The way window code reaches the settings: the installed store, or while
// none is installed (before the application makes it, after it is gone, in
// tests that make none) a store of the defaults that reads and writes no
// file (ConfigEnvironment::Detached).
CConfig& TheConfig();
// That store of defaults.
CConfig& DefaultConfig();