// The log-on command: account, program and machine, and a trailing system
// record about the computer, the screen and the display preferences.
#include "model/account.h"
#include "protocol/messageroutes.h"
#include "protocol/commandcodes.h"
#include "protocol/coreservices.h"
#include "protocol/payload.h"
#include "protocol/servercommand.h"
#include "protocol/settingsservices.h"

bool ServerCommand::Login(const Account& account)
{
    using payload::Fields;
    const SystemFacts facts = core_.GetSystemFacts();

    const std::string preferences = settings_.GetPreferencesJson();
    core_.Print(preferences);

    const std::string windowSize =
        std::to_string(routes.window.GetClientWidth()) + "x" + std::to_string(routes.window.GetClientHeight());
    const std::string display = std::to_string(facts.displayWidth) + "x" + std::to_string(facts.displayHeight) +
                                "@" + std::to_string(facts.displayDpi);
    // Ten fields known only by their position: the two empty texts keep the program path in sixth
    // place, so a field must not be dropped or inserted. The sizes look like 1280x800 for the
    // window and 1920x1080@96 for the display.
    const std::string system = Fields(facts.osName, facts.osVersion, facts.machineExtra, "", "", facts.programPath,
                                      windowSize, display, "light", preferences);
    core_.Print(system);

    // Every log-on option other than LOGIN_NORMAL is sent as 1. This part holds the password and,
    // unlike the system record, is not printed here.
    std::string text = Fields(account.userName, account.password, facts.versionNumber, 0, "desktop",
                              facts.machineNode, account.loginOption != LOGIN_NORMAL ? 1 : 0, "");
    // Added after Fields has run, because cleaning would turn a 0x03 inside a field into a blank
    // and merge the two records.
    text += '\x03';
    text += system;
    return Send(CMD_LOGIN, text);
}
