// The update's files and addresses: which addresses may be fetched, the
// private folder, the exclusive creation of the target and the removal of
// old update files.
#include "user/updatefiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class TempFolder {
public:
    TempFolder()
    {
        char tmpl[] = "/tmp/tolvenmark-updatefiles-XXXXXX";
        path = ::mkdtemp(tmpl);
    }
    ~TempFolder() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string path;
};

void Touch(const std::string& path, const std::string& text = "x")
{
    std::ofstream(path) << text;
}

bool Exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

int Mode(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

}  // namespace

TEST(UpdateFiles, AcceptedAddresses)
{
    struct Case {
        std::string address;
        bool accepted;
    };
    const std::string host = "https://dl.example.org/";
    const Case cases[] = {
        {"https://dl.example.org/setup", true},
        {"HTTPS://dl.example.org/setup.bin?x=1", true},
        {"http://dl.example.org/setup", false},
        {"ftp://dl.example.org/setup", false},
        {"file:///tmp/setup", false},
        {"https://", false},
        {"https://dl.example.org/set up", false},
        {"https://dl.example.org/set\nup", false},
        {"", false},
        // Up to 1023 bytes, refused (not cut) beyond.
        {host + std::string(MAX_UPDATE_ADDRESS - host.size(), 'a'), true},
        {host + std::string(MAX_UPDATE_ADDRESS - host.size() + 1, 'a'), false},
        {host + std::string(5000, 'a'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.accepted, IsAcceptedUpdateAddress(c.address)) << c.address.substr(0, 60) << " ("
                                                                   << c.address.size() << " bytes)";
}

TEST(UpdateFiles, FolderFollowsTheCacheHomeAndIsMadePrivate)
{
    TempFolder temp;
    const char* previous = std::getenv("XDG_CACHE_HOME");
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_CACHE_HOME", (temp.path + "/cache").c_str(), 1);
    const std::string folder = UpdateFolder();
    EXPECT_EQ(temp.path + "/cache/tolvenmark/update", folder);
    ::setenv("XDG_CACHE_HOME", "relative/path", 1);  // ignored: not absolute
    EXPECT_NE(std::string::npos, UpdateFolder().find("/.cache/tolvenmark/update"));
    if (previous)
        ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");

    std::string reason;
    ASSERT_TRUE(PrepareUpdateFolder(folder, reason)) << reason;
    EXPECT_EQ(0700, Mode(folder));
    // A folder that others may read is made private again.
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(PrepareUpdateFolder(folder, reason)) << reason;
    EXPECT_EQ(0700, Mode(folder));
}

TEST(UpdateFiles, FolderThatIsALinkOrAFileIsRefused)
{
    TempFolder temp;
    const std::string elsewhere = temp.path + "/elsewhere";
    ::mkdir(elsewhere.c_str(), 0700);
    const std::string link = temp.path + "/update";
    ASSERT_EQ(0, ::symlink(elsewhere.c_str(), link.c_str()));
    std::string reason;
    EXPECT_FALSE(PrepareUpdateFolder(link, reason));
    EXPECT_FALSE(reason.empty());

    const std::string file = temp.path + "/file";
    Touch(file);
    EXPECT_FALSE(PrepareUpdateFolder(file, reason));
    EXPECT_FALSE(PrepareUpdateFolder("relative/update", reason));
}

TEST(UpdateFiles, TargetIsCreatedAnewAndPrivately)
{
    TempFolder temp;
    const std::string target = temp.path + "/" + UPDATE_FILE_NAME;
    Touch(target, "an older download");
    std::string reason;
    const int fd = CreateUpdateFile(target, reason);
    ASSERT_GE(fd, 0) << reason;
    struct stat status {};
    ASSERT_EQ(0, ::fstat(fd, &status));
    EXPECT_EQ(0, status.st_size);  // a new file, not the old one's content
    EXPECT_EQ(0600, static_cast<int>(status.st_mode & 07777));
    ::close(fd);

    // A link planted under the fixed name is removed, not written through.
    const std::string victim = temp.path + "/victim";
    Touch(victim, "keep me");
    ::unlink(target.c_str());
    ASSERT_EQ(0, ::symlink(victim.c_str(), target.c_str()));
    const int again = CreateUpdateFile(target, reason);
    ASSERT_GE(again, 0) << reason;
    ASSERT_EQ(1, ::write(again, "y", 1));
    ::close(again);
    std::ifstream in(victim);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ("keep me", kept);

    EXPECT_EQ(-1, CreateUpdateFile(temp.path + "/missing/" + UPDATE_FILE_NAME, reason));
    EXPECT_FALSE(reason.empty());
}

TEST(UpdateFiles, OldUpdateFilesAreRemovedWithEveryExtension)
{
    TempFolder temp;
    const std::vector<std::string> ours = {"TolvenmarkUpdate", "TolvenmarkUpdate.exe", "TolvenmarkUpdate.msi"};
    const std::vector<std::string> others = {"TolvenmarkUpdater", "Other.exe", "tolvenmarkupdate.exe"};
    for (const auto& name : ours)
        Touch(temp.path + "/" + name);
    for (const auto& name : others)
        Touch(temp.path + "/" + name);
    ::mkdir((temp.path + "/TolvenmarkUpdate.d").c_str(), 0700);

    std::vector<std::string> heard;
    EXPECT_EQ(3, RemoveUpdateFiles(temp.path, [&](const std::string& path) { heard.push_back(path); }));
    EXPECT_EQ(3u, heard.size());
    for (const auto& name : ours)
        EXPECT_FALSE(Exists(temp.path + "/" + name)) << name;
    for (const auto& name : others)
        EXPECT_TRUE(Exists(temp.path + "/" + name)) << name;
    EXPECT_TRUE(Exists(temp.path + "/TolvenmarkUpdate.d"));
    // A missing folder is no error.
    EXPECT_EQ(0, RemoveUpdateFiles(temp.path + "/missing", nullptr));
}
