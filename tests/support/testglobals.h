#pragma once
// The globals every window reads, made for one test and taken down after it:
// settings in a private folder (a 1600x900 display, English), a fresh
// session, the English texts, the fonts and, when a test draws cards, the card pictures. A GUI
// fixture derives from it and calls InstallGlobals in SetUp and
// RemoveGlobals in TearDown (the destructor removes what is left).
#include "app/bitmaps.h"
#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/session.h"

#include <wx/string.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

class TestGlobals {
public:
    struct Options {
        // The folder's name starts with this ("/tmp/tolvenmark-<prefix>-…").
        std::string prefix = "test";
        // The card pictures as well.
        bool pictures = false;
        // Called with the environment before the settings are read, and with
        // the settings made before the texts and fonts are installed.
        std::function<void(ConfigEnvironment&)> beforeSettings;
        std::function<void()> afterSettings;
    };

    virtual ~TestGlobals() { RemoveGlobals(); }

    void InstallGlobals(const Options& options)
    {
        std::string tmpl = "/tmp/tolvenmark-" + options.prefix + "-XXXXXX";
        const char* made = mkdtemp(tmpl.data());
        dir = made ? made : "/tmp";
        ownsDir_ = made != nullptr;
        ConfigEnvironment environment = ConfigEnvironment::InDirectory(wxString::FromUTF8(dir));
        environment.displaySize = wxSize(1600, 900);
        environment.systemLanguage = 1;
        if (options.beforeSettings)
            options.beforeSettings(environment);
        TheSession() = Session();
        settings = std::make_unique<CConfig>(environment);
        config = settings.get();
        if (options.afterSettings)
            options.afterSettings();
        translations = std::make_unique<Language>(1, 1);
        translations->Install();
        fontService = std::make_unique<Fonts>(*settings);
        fonts = fontService.get();
        if (options.pictures) {
            pictures = std::make_unique<Bitmaps>(*fontService, *settings);
            bitmaps = pictures.get();
        }
    }

    void RemoveGlobals()
    {
        if (pictures) {
            bitmaps = nullptr;
            pictures.reset();
        }
        if (fontService) {
            fonts = nullptr;
            fontService.reset();
        }
        translations.reset();
        if (settings) {
            TheSession() = Session();
            config = nullptr;
            settings.reset();
        }
        if (ownsDir_) {
            std::system(("rm -rf '" + dir + "'").c_str());
            ownsDir_ = false;
        }
    }

    std::string dir;
    std::unique_ptr<CConfig> settings;
    std::unique_ptr<Language> translations;
    std::unique_ptr<Fonts> fontService;
    std::unique_ptr<Bitmaps> pictures;

private:
    bool ownsDir_ = false;
};
