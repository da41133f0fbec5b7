#include "user/programstarter.h"

#include "app/closeonexec.h"

#include <spawn.h>
#include <sys/types.h>

extern char** environ;

std::vector<std::string> InstallerArguments(const std::string& folder)
{
    return {"/SILENT", "/NOICONS", "/DIR=" + folder, "/LOG"};
}

bool SpawnProgramStarter::Start(const std::string& path, const std::vector<std::string>& arguments,
                                const std::string& folder)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    bool ready = true;
    if (!folder.empty())
        ready = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0;
    ready = ready && posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID) == 0;
    // The started program inherits none of the program's descriptors (the
    // game connection above all), not even one another thread opens without
    // close-on-exec after the marking: the child closes every one above
    // standard error before it runs the program.
    ready = ready && posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;
    CloseOnExec();
    pid_t child = 0;
    const bool started = ready && posix_spawn(&child, path.c_str(), &actions, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return started;
}
