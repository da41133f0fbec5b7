// Every descriptor the program's own code opens is close-on-exec from the
// call that opens it, not only once a later scan marked it: the settings
// file written and read, its backup written and read, the key file made and
// read, the machine's id read, a sound clip loaded. A process started from
// another thread at that moment gets none of them. (The opens of this
// thread are watched: the toolkit's own threads open what they like.)
#include "app/config.h"
#include "app/machineid.h"
#include "app/secretstore.h"
#include "app/soundclip.h"
#include "settingstesthome.h"
#include "support/interpose/openeddescriptors.h"

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/ffile.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string SoundFile()
{
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "app" / "sounds" / "ding.wav")
        .lexically_normal()
        .string();
}

TEST(OwnDescriptors, EachOpenedByTheProgramIsCloseOnExecAtTheOpen)
{
    SettingsTestHome home;
    std::unique_ptr<CConfig> store = home.Open();
    const wxString backup = wxString::FromUTF8(home.dir + "/backup.reg");
    const std::string idFile = home.dir + "/machine-id";
    wxFFile(wxString::FromUTF8(idFile), "wb").Write(wxString("0123456789abcdef0123456789abcdef\n"));

    struct Case {
        const char* what;
        std::function<bool()> act;
    };
    const Case cases[] = {
        {"the settings file written",
         [&] {
             store->GetConfig()->Write("/Preferences/Font", wxString("Tolvenmark"));
             return store->Flush();
         }},
        {"the settings file read", [&] { return home.Open() != nullptr; }},
        {"the settings backup written", [&] { return store->BackupToFile(backup); }},
        {"the settings backup read", [&] { return store->RestoreFromFile(backup); }},
        {"the key file made", [&] { return KeyFileSecretStore(home.KeyPath()).Protect("secret").has_value(); }},
        {"the key file read",
         [&] {
             const auto sealed = KeyFileSecretStore(home.KeyPath()).Protect("secret");
             return sealed && KeyFileSecretStore(home.KeyPath()).Unprotect(*sealed) == "secret";
         }},
        {"the machine's id read",
         [&] {
             Uuid uuid{};
             return SystemUuidSource(idFile, home.dir + "/none").Create(uuid);
         }},
        {"a sound clip loaded", [&] { return MakeWxSoundLoader()->Load(SoundFile())->IsOk(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const openeddescriptors::Watch watch;
        EXPECT_TRUE(c.act());
        EXPECT_GT(watch.Opened(), 0) << "nothing opened: the case shows nothing";
        EXPECT_EQ(std::vector<std::string>(), watch.Inheritable());
    }
}

}  // namespace
