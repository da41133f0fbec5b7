// Starting the installer: the file itself is executed with the installer's
// options as separate arguments, as they are (no shell reads them), in the
// given folder.
#include "user/programstarter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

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
