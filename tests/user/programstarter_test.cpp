// Starting the installer: the file itself is executed with the installer's
// options as separate arguments, as they are (no shell reads them), in the
// given folder, and it inherits no descriptor of the program above standard
// error.
#include "user/programstarter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Another thread may open a descriptor without close-on-exec in the moment
// between the start's marking of the program's descriptors and the start
// itself. The test opens one there: it takes over the C library's
// posix_spawn, opens it, and calls the library's own.
std::atomic<bool> openAtTheStart{false};
constexpr int OPENED_BEFORE = 300;
constexpr int OPENED_AT_THE_START = 301;

// A descriptor of /dev/null at `fd`, without close-on-exec.
bool OpenInheritable(int fd)
{
    const int opened = ::open("/dev/null", O_RDONLY);
    const bool placed = opened >= 0 && ::dup2(opened, fd) == fd;
    if (opened >= 0)
        ::close(opened);
    return placed;
}

bool WaitForFile(const std::string& path)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    struct stat status {};
    while (::stat(path.c_str(), &status) != 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ::stat(path.c_str(), &status) == 0;
}

}  // namespace

extern "C" int posix_spawn(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions,
                           const posix_spawnattr_t* attributes, char* const argv[], char* const envp[])
{
    using Spawn = int (*)(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                          char* const[], char* const[]);
    static const Spawn library = reinterpret_cast<Spawn>(::dlsym(RTLD_NEXT, "posix_spawn"));
    if (openAtTheStart.exchange(false))
        OpenInheritable(OPENED_AT_THE_START);
    return library(pid, path, actions, attributes, argv, envp);
}

TEST(ProgramStarter, ArgumentsAndFolderReachTheProgramUnchanged)
{
    char tmpl[] = "/tmp/tolvenmark-starter-XXXXXX";
    const std::string temp = ::mkdtemp(tmpl);
    const std::string folder = temp + "/a folder with 'quotes', \"quotes\" and $(touch pwned);";
    ::mkdir(folder.c_str(), 0700);
    const std::string program = temp + "/the installer";
    const std::string record = temp + "/record";
    {
        std::ofstream out(program);
        out << "#!/bin/sh\npwd > '" << record << ".tmp'\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record
            << ".tmp'; done\nmv '" << record << ".tmp' '" << record << "'\n";
    }
    ::chmod(program.c_str(), 0700);

    const std::vector<std::string> arguments = InstallerArguments(folder);
    SpawnProgramStarter starter;
    ASSERT_TRUE(starter.Start(program, arguments, folder));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    struct stat status {};
    while (::stat(record.c_str(), &status) != 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(record);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const std::vector<std::string> expected = {folder, "/SILENT", "/NOICONS", "/DIR=" + folder, "/LOG"};
    EXPECT_EQ(expected, lines);
    EXPECT_NE(0, ::stat((folder + "/pwned").c_str(), &status));
    EXPECT_NE(0, ::stat((temp + "/pwned").c_str(), &status));

    // A file that is not there, or not executable, does not start.
    EXPECT_FALSE(starter.Start(temp + "/missing", {}, folder));
    const std::string plain = temp + "/plain";
    std::ofstream(plain) << "text";
    EXPECT_FALSE(starter.Start(plain, {}, folder));
    std::system(("rm -rf '" + temp + "'").c_str());
}

TEST(ProgramStarter, TheProgramGetsNoDescriptorAboveStandardError)
{
    char tmpl[] = "/tmp/tolvenmark-starter-XXXXXX";
    const std::string temp = ::mkdtemp(tmpl);
    const std::string record = temp + "/descriptors";
    // One left inheritable before the start, one opened at the start itself.
    ASSERT_TRUE(OpenInheritable(OPENED_BEFORE));
    openAtTheStart = true;

    // Every descriptor of this process above standard error, these two
    // among them: the started shell says which of them it has (checked
    // before it opens or moves any of its own).
    std::vector<std::string> arguments = {
        "-c",
        "[ -d /proc/$$/fd ] || exit 1; found=; for fd; do [ -e /proc/$$/fd/$fd ] && found=\"$found $fd\"; done; "
        "echo \"checked:$found\" > '" + record + ".tmp' && mv '" + record + ".tmp' '" + record + "'",
        "sh"};
    DIR* dir = ::opendir("/proc/self/fd");
    ASSERT_TRUE(dir);
    while (dirent* entry = ::readdir(dir))
        if (std::atoi(entry->d_name) > 2 && std::atoi(entry->d_name) != ::dirfd(dir))
            arguments.push_back(entry->d_name);
    ::closedir(dir);
    arguments.push_back(std::to_string(OPENED_AT_THE_START));
    SpawnProgramStarter starter;
    ASSERT_TRUE(starter.Start("/bin/sh", arguments, temp));
    EXPECT_FALSE(openAtTheStart) << "the start did not go through the C library's posix_spawn";
    const int flags = ::fcntl(OPENED_AT_THE_START, F_GETFD);
    ASSERT_GE(flags, 0);
    EXPECT_FALSE(flags & FD_CLOEXEC) << "the case shows nothing";
    ASSERT_TRUE(WaitForFile(record));
    std::ifstream in(record);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ("checked:", line) << "inherited after \"checked:\"";
    ::close(OPENED_BEFORE);
    ::close(OPENED_AT_THE_START);
    std::system(("rm -rf '" + temp + "'").c_str());
}
