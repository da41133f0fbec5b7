/*
 * Loads the program's settings into members at construction and writes them back at destruction.
 * Construct opens the settings file, sets up clubs, language and display defaults, applies pending
 * migration and erasure, and only then lets Load read over the defaults; accounts and host indices
 * follow. The methods share one ConfigFile with a current path, so a relative key means whatever
 * group was set last. Erasing is left as a flag for the next start, because the Save at exit would
 * write the old values back.
 */
#include "app/config.h"

#include "app/configfile.h"
#include "app/languageutil.h"
#include "app/secretstore.h"
#include "app/settingnumbers.h"
#include "app/sizetables.h"
#include "app/version.h"
#include "app/windowgeometry.h"

#include "app/urls.h"

#include <nlohmann/json.hpp>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

// May be null; go through TheConfig, which falls back to the detached defaults.
CConfig* config = nullptr;

const wxString CConfig::ROOT = "/";
// PREFERENCES and DEBUG are also put straight in front of key names, as in DEBUG +
// "MultipleInstances", so they need their closing slash.
const wxString CConfig::PREFERENCES = PREFERENCES_GROUP;
const wxString CConfig::FORM_SETTINGS = FORM_SETTINGS_GROUP;
const wxString CConfig::DEBUG = DEBUG_GROUP;
const wxString CConfig::HOSTS = "/Hosts/";

namespace {


// The display of a test environment, or the real one.
class FixedDisplayArea : public DisplayArea {
public:
    explicit FixedDisplayArea(wxSize size) : size_(size) {}
    wxSize GetPrimaryDisplaySize() const override { return size_; }

private:
    wxSize size_;
};

// The desktop's language, read from the environment as the toolkit would
// (without building the toolkit's table of every language).
int SystemLanguage()
{
    return langutil::InterfaceLanguageOfLocale(langutil::MessagesLocaleOfEnvironment());
}

wxString FormatReal(double value)
{
    char buffer[64];
    // std::to_chars writes the shortest text that reads back as the same number and ignores the
    // locale, so 0.5 is "0.5" even where the decimal sign is a comma.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? wxString(buffer, static_cast<size_t>(end - buffer)) : wxString("0");
}

}  // namespace

// ---- environment -------------------------------------------------------------

wxString ConfigEnvironment::DefaultDirectory()
{
    wxString base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // The base directory specification ignores relative paths.
    if (xdg && xdg[0] == '/')
        base = wxString::FromUTF8(xdg);
    else
        base = wxGetHomeDir() + "/.config";
    // Keeps a single "/" but trims the rest: "/data/cfg//" leads to "/data/cfg/tolvenmark".
    while (base.size() > 1 && base.EndsWith("/"))
        base.RemoveLast();
    return base + "/tolvenmark";
}

ConfigEnvironment ConfigEnvironment::Default()
{
    return InDirectory(DefaultDirectory());
}

ConfigEnvironment ConfigEnvironment::InDirectory(const wxString& directory)
{
    ConfigEnvironment environment;
    environment.settingsFile = directory + "/tolvenmark.conf";
    environment.keyFile = directory + "/account.key";
    return environment;
}

ConfigEnvironment ConfigEnvironment::Detached()
{
    ConfigEnvironment environment;
    // With a size and a language given, Construct asks neither the screen nor the locale; 1024 by
    // 768 is below the limit for the larger size, so sizeIndex starts at 0.
    environment.displaySize = wxSize(1024, 768);
    environment.systemLanguage = 1;
    return environment;
}

// The object is never deleted, so its destructor, which would save, does not run.
CConfig& DefaultConfig()
{
    // Made once and kept to the end: window code may still ask while the
    // program takes itself down.
    static CConfig* const defaults = new CConfig(ConfigEnvironment::Detached());
    return *defaults;
}

CConfig& TheConfig()
{
    // A reference obtained before `config` is set belongs to the defaults, so ask again instead of
    // keeping it.
    return config ? *config : DefaultConfig();
}

// ---- construction --------------------------------------------------------------

CConfig::CConfig() : CConfig(ConfigEnvironment::Default()) {}

CConfig::CConfig(const ConfigEnvironment& environment) : environment_(environment)
{
    Construct();
}

// The order of the steps matters: the file has to be open before host overrides and geometry use
// it, the clubs must exist before Load enables them, and migration, erasing and the old trump key
// have to be dealt with before Load reads the stored values.
void CConfig::Construct()
{
    // 1. Defaults come from the member initialisers.
    secrets_ = std::make_unique<KeyFileSecretStore>(environment_.keyFile.utf8_string());
    urls = std::make_unique<Urls>();

    // 2.
    wxString resources = environment_.resourcePath;
    if (resources.empty() && wxTheApp)
        resources = wxStandardPaths::Get().GetResourcesDir();
    wxLogMessage("Resource path: %s", resources);

    // 3.
    wxLogMessage("Create config object.");
    file_ = std::make_unique<ConfigFile>(environment_.settingsFile);

    // 4. The clubs, with the host lists of the settings where given.
    for (const auto& definition : BuiltInClubs())
        clubs.push_back(std::make_unique<Club>(definition));
    currentClub = nullptr;
    LoadHostOverrides();

    // 5.
    languageInEffect = environment_.systemLanguage > 0 ? environment_.systemLanguage : SystemLanguage();
    languageToSave = languageInEffect;
    cardLanguage = languageInEffect;

    // 7. Window geometry and the size default follow the primary display.
    if (environment_.displaySize.x > 0 && environment_.displaySize.y > 0)
        display_ = std::make_unique<FixedDisplayArea>(environment_.displaySize);
    else
        display_ = std::make_unique<ScreenDisplayArea>();
    geometry_ = std::make_unique<WindowGeometry>(*file_, *display_);
    const wxSize screen = display_->GetPrimaryDisplaySize();
    // From 1280 by 900 upward the larger size is the starting value; it is set before Load, so a
    // stored size can still replace it.
    if (screen.x > 1279 && screen.y > 899) {
        sizeIndex = 1;
        wxLogMessage("Setting larger size, initially.");
    } else {
        sizeIndex = 0;
        wxLogMessage("Setting smaller size, initially.");
    }

    // 8.
    fontFace = "Tolvenmark";

    // 9. Layout of older settings.
    if (GetRegistryVersion() == 1)
        MigrateRegistry();

    // 10. Erase everything (but the host indices) when asked at the last run.
    file_->SetPath(ROOT);
    bool erase = false;
    if (file_->Read("Erase", &erase) && erase) {
        wxLogMessage("Deleting all config settings.");
        file_->DeleteGroup(FORM_SETTINGS);
        file_->DeleteGroup(PREFERENCES);
        file_->DeleteGroup(DEBUG);
        file_->SetPath(ROOT);
        // The flag sits outside the deleted groups, so it is removed by itself; left in place, it
        // would erase everything again at the next start.
        file_->DeleteEntry("Erase", false);
        Flush();
        file_->SetPath(PREFERENCES);
    }

    // 11. Erase the window settings when asked at the last run.
    file_->SetPath(FORM_SETTINGS);
    erase = false;
    if (file_->Read("Erase", &erase) && erase) {
        wxLogMessage("Deleting screen settings.");
        // Here the flag lies inside the group and goes with it.
        file_->DeleteGroup(FORM_SETTINGS);
        Flush();
        file_->SetPath(PREFERENCES);
    }

    // 12.
    file_->SetPath(PREFERENCES);
    wxString storedVersion;
    const bool hasVersion = file_->Read("Version", &storedVersion);
    // The current version is written by Save, so after a run that did not save the next one is
    // reported as new again.
    if (IsNewVersion(hasVersion ? storedVersion : wxString()))
        wxLogMessage("First run of a new version.");
    if (storedVersion.empty())
        wxLogMessage("Clean install.");

    // 13. The trump position of older versions.
    file_->SetPath(PREFERENCES);
    const wxString moveTrumpsKey = KeyOf(SettingNumber::MoveTrumps);
    // The old key counts only while the new one is absent. It sets the starting value for Load,
    // and Save later writes the new key and drops the old one.
    if (!file_->HasEntry(moveTrumpsKey) && !file_->HasGroup(moveTrumpsKey) &&
        (file_->HasEntry("TrumpsRight") || file_->HasGroup("TrumpsRight"))) {
        bool right = false;
        file_->Read("TrumpsRight", &right);
        moveTrumps = right ? 1 : 0;
    }

    // 14.
    Load();
    wxLogMessage("Config read.");

    // 15, 16.
    FillEnabledClubs();
    LoadAccounts();
    LoadHostIndices();

    // 17.
    if (chatSizeIndex < 1)
        chatSizeIndex = 1;

    // 18. A one-time reset of the cards-view background.
    file_->SetPath(PREFERENCES);
    // Stays false when the key is missing. The reset follows Load so that it overrides the stored
    // colour, and the key written below keeps later choices of the user from being reset again.
    bool modernUI = false;
    file_->Read("ModernUI2", &modernUI);
    if (!modernUI) {
        ccBackgroundColour = presetColours[0];
        file_->Write("ModernUI2", true);
    }

    // 19. Running copies are counted while several are allowed.
    if (multipleInstances) {
        // With 1 on disk this copy writes 2, and its destructor takes one off whatever is on disk
        // by then.
        instanceCounter = ReadInstanceCounterFromDisk() + 1;
        file_->SetPath(DEBUG);
        file_->Write(KeyOf(SettingNumber::Instance), instanceCounter);
    }

    // 20.
    Flush();
}

// Everything is written while the file is still there, then taken down from user to owner:
// geometry_ refers to *file_, and enabledClubs and currentClub point into clubs. Save may return
// early, and it flushes before the accounts and the counter are written, hence the separate Flush.
CConfig::~CConfig()
{
    Save();
    SaveAccounts();
    if (multipleInstances) {
        instanceCounter = ReadInstanceCounterFromDisk() - 1;
        file_->SetPath(DEBUG);
        file_->Write(KeyOf(SettingNumber::Instance), instanceCounter);
    }
    Flush();
    accounts.clear();
    geometry_.reset();
    file_.reset();
    enabledClubs.clear();
    currentClub = nullptr;
    clubs.clear();
}

int CConfig::ReadInstanceCounterFromDisk() const
{
    // Another running copy may have changed the counter since we read the
    // file; count from what is on disk now.
    ConfigFile onDisk(environment_.settingsFile);
    // Starts from this copy's own count, held to the allowed range, before the file's number is
    // read over it.
    int counter = std::clamp(instanceCounter, 0, MAX_INSTANCE_COUNT);
    ReadHeldNumber(onDisk, RangeOf(SettingNumber::Instance), counter);
    return counter;
}

bool CConfig::ReadMultipleInstances(const wxString& settingsFile)
{
    ConfigFile onDisk(settingsFile);
    bool allowed = false;
    onDisk.Read(DEBUG + "MultipleInstances", &allowed, false);
    return allowed;
}

wxConfigBase* CConfig::GetConfig() const
{
    return file_.get();
}

bool CConfig::Flush()
{
    return file_ ? file_->Flush() : false;
}

// ---- general -------------------------------------------------------------------

wxColour CConfig::GetTableBackgroundColour() const
{
    return viewMode != 0 ? dgBackgroundColour : ccBackgroundColour;
}

void CConfig::ApplyClubFormats()
{
    timeFormat = "%H:%M";
    dateFormat = "%a %d-%m-%Y";
    if (urls)
        urls->SetClub(account.GetClub());
}

void CConfig::SetUrl(int slot, const std::string& address)
{
    if (urls)
        urls->SetUrl(slot, address);
}

void CConfig::FillEnabledClubs()
{
    // Holds plain pointers into clubs, in the order of the built-in table, and has to be called
    // again whenever an `enabled` flag changes.
    enabledClubs.clear();
    for (const auto& club : clubs)
        if (club->enabled)
            enabledClubs.push_back(club.get());
}

// ---- load and save ----------------------------------------------------------------

int CConfig::GetRegistryVersion()
{
    // 0 stands for a settings file without preferences, which Construct does not migrate.
    if (!file_->GroupHasContent("/Preferences"))
        return 0;
    long version = WholeDefault(SettingNumber::RegistryVersion);
    file_->Read(PREFERENCES + KeyOf(SettingNumber::RegistryVersion), &version, version);
    // A layout this program does not know is taken as its own: nothing to migrate.
    return static_cast<int>(HoldNumber(RangeOf(SettingNumber::RegistryVersion), version, REGISTRY_VERSION));
}

bool CConfig::IsNewVersion(const wxString& storedVersion)
{
    return storedVersion != getVersionString();
}

// The colour is replaced only by a value that parses. A missing key keeps it silently, an
// unreadable one with a warning.
void CConfig::ReadColour(const wxString& key, wxColour& colour)
{
    wxString text;
    if (!file_->Read(key, &text))
        return;
    // The CSS forms are read here, their numbers held to a channel's range
    // (the toolkit's own reading of them trusts the numbers); names and
    // "#rrggbb" go to the toolkit.
    wxColour parsed;
    if (IsCssColourText(text)) {
        ColourChannels channels;
        if (ReadCssColour(text, channels))
            parsed.Set(static_cast<unsigned char>(channels.red), static_cast<unsigned char>(channels.green),
                       static_cast<unsigned char>(channels.blue), static_cast<unsigned char>(channels.alpha));
    } else {
        parsed.Set(text);
    }
    if (parsed.IsOk())
        colour = parsed;
    else
        wxLogWarning("The setting Preferences/%s is not a colour; kept %s.", key,
                     colour.GetAsString(wxC2S_CSS_SYNTAX));
}

// The Read calls for plain members pass the member itself as the default, so a missing key leaves
// the present value in place. The clubs are settled before the account and the formats, which
// depend on them.
void CConfig::Load()
{
    wxConfigBase& c = *file_;

    // 1.
    c.SetPath(DEBUG);
    c.Read("MultipleInstances", &multipleInstances, multipleInstances);

    // 2, 3, 4.
    c.SetPath(PREFERENCES);
    bool anyClubSetting = false;
    for (const auto& club : clubs) {
        long enabled = 0;
        // Read stands left of || so that it runs for each club even after one was found. A stored
        // 0 counts as a choice too, and leaves that club off.
        anyClubSetting = c.Read("Club" + club->code, &enabled, 0L) || anyClubSetting;
        club->enabled = enabled != 0;
    }
    // Settings without any club choice (a first start: no installer chose
    // one) get the public clubs; the test server stays off.
    if (!anyClubSetting)
        for (const auto& club : clubs)
            club->enabled = club->type != 0;
    // The first enabled club in table order wins: with AU and NL on, it is AU.
    for (const auto& club : clubs)
        if (club->enabled && !currentClub)
            currentClub = club.get();
    FillEnabledClubs();
    // A club the account already has is kept. ApplyClubFormats comes after this because it reads
    // the account's club.
    if (!account.HasClub() && currentClub)
        account.SetClub(currentClub, currentClub->type);
    ApplyClubFormats();

    // 5. Every number is held to its range as it is read (settingnumbers.h).
    c.SetPath(PREFERENCES);
    ReadPreferenceNumbers(c, *this);

    c.SetPath(PREFERENCES);
    c.Read("AutoShowTables", &autoShowTables, autoShowTables);
    c.Read("AutoShowChat", &autoShowChat, autoShowChat);
    c.Read("Beep0", &beep[0], beep[0]);
    c.Read("Beep1", &beep[1], beep[1]);
    c.Read("Beep2", &beep[2], beep[2]);
    c.Read("Beep3", &beep[3], beep[3]);
    c.Read("CardFaceWarning", &cardFaceWarning, cardFaceWarning);
    c.Read("ShowBackOfCard", &showBackOfCard, showBackOfCard);
    c.Read("FourColourDeck", &fourColourDeck, fourColourDeck);
    c.Read("ShowTricksAfterLead", &showTricksAfterLead, showTricksAfterLead);
    c.Read("ShowTrickCounter", &showTrickCounter, showTrickCounter);
    c.Read("FontBold", &fontBold, fontBold);
    c.Read("HideBidding", &hideBidding, hideBidding);
    c.Read("HideCardsDuringKibitz", &hideCardsDuringKibitz, hideCardsDuringKibitz);
    c.Read("DefaultPass", &defaultPass, defaultPass);
    c.Read("AutoLogin", &autoLogin, autoLogin);
    c.Read("PlayByKeyboard", &playByKeyboard, playByKeyboard);
    c.Read("AutoEnterPBK", &autoEnterPBK, autoEnterPBK);
    c.Read("TarveloPartner", &tarveloPartner, tarveloPartner);
    c.Read("TarveloKeepTable", &tarveloKeepTable, tarveloKeepTable);
    c.Read("OpenChatFromContacts", &openChatFromContacts, openChatFromContacts);
    c.Read("HiDPI", &hiDPI, hiDPI);

    // 6.
    viewModeToSave = viewMode;
    // From here on the value in use and the value to be saved are separate, and Save writes the
    // latter.
    languageToSave = languageInEffect;

    // 7.
    ReadColour("DGBackgroundColour", dgBackgroundColour);
    ReadColour("CCBackgroundColour", ccBackgroundColour);

    // 8.
    if (sizeIndex < 0)
        sizeIndex = 0;
    if (sizeIndex > 1)
        sizeIndex = 1;

    // 9.
    c.SetPath(FORM_SETTINGS);
    c.Read("ContactsOnTop", &contactsOnTop, contactsOnTop);
    c.Read("ChatOnTop", &chatOnTop, chatOnTop);
    c.Read("DockBidding", &dockBidding, dockBidding);
    c.Read("DockTricks", &dockTricks, dockTricks);
    c.SetPath(PREFERENCES);
}

void CConfig::Save()
{
    // While the guard is set nothing at all is written, not only the geometry.
    if (IsGeometryRestoreGuardSet())
        return;
    wxConfigBase& c = *file_;

    // 1.
    c.SetPath(PREFERENCES);
    c.Write("Version", getVersionString());
    c.Write(KeyOf(SettingNumber::RegistryVersion), REGISTRY_VERSION);
    c.Write(KeyOf(SettingNumber::Language), languageToSave);
    c.Write(KeyOf(SettingNumber::ViewMode), viewModeToSave);
    c.Write(KeyOf(SettingNumber::CardLanguage), cardLanguage);

    // 2.
    for (const auto& club : clubs) {
        // The built-in codes are in capitals already, so this is the key that Load reads. Clubs
        // that are off lose their entry: with every club off, the next start finds no choice and
        // turns on the public ones again.
        const wxString key = "Club" + club->code.Upper();
        if (club->enabled)
            c.Write(key, 1);
        else if (c.HasEntry(key))
            c.DeleteEntry(key, false);
    }

    // 3. An account of the command line is for this run only.
    c.Write("LoginAccount", wxString::FromUTF8(commandLineAccount ? savedLoginAccount_ : account.GetKey()));

    // 4.
    c.Write("Beep0", beep[0]);
    c.Write("Beep1", beep[1]);
    c.Write("Beep2", beep[2]);
    c.Write("Beep3", beep[3]);
    c.Write(KeyOf(SettingNumber::CardOrder), cardOrder);
    c.Write(KeyOf(SettingNumber::CardSpacing), cardSpacing);
    c.Write(KeyOf(SettingNumber::CardFace), cardFace);
    c.Write("CardFaceWarning", cardFaceWarning);
    c.Write("ShowBackOfCard", showBackOfCard);
    if (c.HasEntry("TrumpsRight"))
        c.DeleteEntry("TrumpsRight", false);
    c.Write(KeyOf(SettingNumber::MoveTrumps), moveTrumps);
    c.Write("FourColourDeck", fourColourDeck);
    c.Write("ShowTricksAfterLead", showTricksAfterLead);
    c.Write("ShowTrickCounter", showTrickCounter);
    c.Write("FontBold", fontBold);
    c.Write("Font", fontFace);
    c.Write("HideBidding", hideBidding);
    c.Write("HideCardsDuringKibitz", hideCardsDuringKibitz);
    c.Write("DefaultPass", defaultPass);
    c.Write("AutoLogin", autoLogin);
    c.Write("AutoShowTables", autoShowTables);
    c.Write("AutoShowChat", autoShowChat);
    // The file holds the index plus the row's offset, while the member itself is 0 or 1 after
    // Load.
    c.Write(KeyOf(SettingNumber::SizeIndex), sizeIndex + RowOf(SettingNumber::SizeIndex).storedOffset);
    c.Write(KeyOf(SettingNumber::ChatSizeIndex), chatSizeIndex);
    // Gives a colour name where there is one and otherwise the CSS form, both of which ReadColour
    // takes back.
    c.Write("DGBackgroundColour", dgBackgroundColour.GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX));
    c.Write("CCBackgroundColour", ccBackgroundColour.GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX));
    c.Write("PlayByKeyboard", playByKeyboard);
    c.Write("AutoEnterPBK", autoEnterPBK);
    c.Write("TarveloPartner", tarveloPartner);
    c.Write(KeyOf(SettingNumber::TarveloScoringMethod), tarveloScoringMethod);
    c.Write("TarveloKeepTable", tarveloKeepTable);
    c.Write("OpenChatFromContacts", openChatFromContacts);
    c.Write(KeyOf(SettingNumber::MaxPanelOffsetToHand), FormatReal(maxPanelOffsetToHand));

    // 5.
    c.SetPath(FORM_SETTINGS);
    c.Write("ContactsOnTop", contactsOnTop);
    c.Write("ChatOnTop", chatOnTop);
    c.Write("DockBidding", dockBidding);
    c.Write("DockTricks", dockTricks);
    c.SetPath(PREFERENCES);
    Flush();
}

// Only leaves a flag; Construct does the deleting at the next start. Deleting now would be undone
// by the Save at exit.
void CConfig::ClearScreenSettings()
{
    file_->SetPath(FORM_SETTINGS);
    file_->Write("Erase", true);
    Flush();
    file_->SetPath(PREFERENCES);
}

void CConfig::ClearAllSettings()
{
    file_->SetPath(ROOT);
    file_->Write("Erase", true);
    Flush();
    file_->SetPath(PREFERENCES);
}

void CConfig::SaveInstallInfo()
{
    // The installer's values; a settings file has no unnamed default value,
    // so the folder is kept under "InstallDir" only.
    file_->SetPath(ROOT);
    file_->Write("InstallDir", wxGetCwd());
    // Any other language leaves an InstallLang entry as it was.
    if (languageInEffect == 1)
        file_->Write("InstallLang", wxString("1033"));
    else if (languageInEffect == 2)
        file_->Write("InstallLang", wxString("1043"));
    Flush();
    file_->SetPath(PREFERENCES);
}

std::string CConfig::GetPreferencesJson() const
{
    file_->SetPath(PREFERENCES);
    // Answers from the file, not the members, so changes show only after they were written there;
    // SizeIndex therefore comes with its stored offset. Entries that are missing or of another
    // type are left out, and with none the result is {}.
    nlohmann::json object = nlohmann::json::object();
    static const char* const keys[] = {"AutoLogin",
                                       KeyOf(SettingNumber::SizeIndex),
                                       KeyOf(SettingNumber::ChatSizeIndex),
                                       KeyOf(SettingNumber::ViewMode),
                                       "HiDPI",
                                       "DockBidding",
                                       "DockTricks"};
    for (const char* key : keys) {
        switch (file_->GetEntryType(key)) {
        case wxConfigBase::Type_Integer: {
            long value = 0;
            file_->Read(key, &value);
            object[key] = value;
            break;
        }
        case wxConfigBase::Type_String: {
            wxString value;
            file_->Read(key, &value);
            object[key] = value.utf8_string();
            break;
        }
        default:
            break;
        }
    }
    return object.dump();
}

// ---- migration of the settings layout -----------------------------------------------

bool CConfig::MigrateRegistry()
{
    file_->SetPath(PREFERENCES);
    Club* nl = FindClubByType(2);
    Club* au = FindClubByType(1);
    long value = 0;
    // Read from the file because Load has not run yet and club->enabled is not set from it. The
    // pointer test comes first, so an enabled flag also proves that its club exists.
    const bool nlEnabled = nl && file_->Read("Club" + nl->code, &value, 0L) && value != 0;
    value = 0;
    const bool auEnabled = au && file_->Read("Club" + au->code, &value, 0L) && value != 0;

    // Moving is due when at least one enabled club has no group of its own yet; otherwise the
    // layout number alone is brought up to date.
    const bool move = (auEnabled && !file_->GroupHasContent(PREFERENCES + au->code)) ||
                      (nlEnabled && !file_->GroupHasContent(PREFERENCES + nl->code));
    if (!move) {
        file_->Write(KeyOf(SettingNumber::RegistryVersion), REGISTRY_VERSION);
        Flush();
        return false;
    }

    wxString text;
    BackupToString(PREFERENCES, true, text);
    const wxString firstSubgroup = "[HKEY_CURRENT_USER\\Software\\Tolvenmark\\Preferences\\";
    // Everything before the first subgroup header is the plain preferences and stays as it is.
    // Nothing has been deleted yet, so leaving here keeps the settings whole.
    const int at = text.Find(firstSubgroup);
    if (at == wxNOT_FOUND)
        return true;
    const wxString head = text.Left(static_cast<size_t>(at));
    const wxString tail = text.Mid(static_cast<size_t>(at));

    // The subgroups move below the club's own group; only section headers
    // are rewritten, never the values.
    auto moved = [&tail](const wxString& code) {
        wxString result;
        // The '\0' turns off wxSplit's escape character, as the backslashes in the headers have to
        // survive.
        for (wxString line : wxSplit(tail, '\n', '\0')) {
            // For NL, a header ending in \Preferences\Lists] becomes one ending in
            // \Preferences\NL\Lists].
            if (line.StartsWith("[") && line.EndsWith("]"))
                line.Replace("\\Preferences\\", "\\Preferences\\" + code + "\\");
            result += line + "\n";
        }
        return result;
    };
    wxString migrated = head;
    if (nlEnabled)
        migrated += moved(nl->code);
    if (auEnabled)
        migrated += moved(au->code);

    // Deleted before the import, or the subgroups would remain at their old place beside the new
    // ones. The text has to be complete by now, as it is the only source for the import.
    file_->DeleteGroup("/Preferences");
    ImportSettingsText(migrated);
    Flush();
    return true;
}
