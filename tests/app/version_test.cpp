// Version texts and the machine identity.
#include "app/machineid.h"
#include "app/version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

TEST(Version, Texts)
{
    EXPECT_EQ(getVersionString(), "6.3.37");
    // The same version as one number, with four digits each for the second and third part: 6,
    // 0003, 0037.
    EXPECT_EQ(getVersionNumber(), "600030037");
    EXPECT_TRUE(getWxVersionString().StartsWith("wxWidgets 3."));
}

TEST(Version, LibraryVersionText)
{
    struct Case {
        int major, minor, micro, revision;
        const char* text;
    };
    const Case cases[] = {
        {3, 2, 4, 0, "wxWidgets 3.2.4"},
        {3, 2, 0, 0, "wxWidgets 3.2"},
        {3, 2, 0, 5, "wxWidgets 3.2.0.5"},
        {3, 1, 7, 2, "wxWidgets 3.1.7.2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatLibraryVersion("wxWidgets", c.major, c.minor, c.micro, c.revision), c.text);
}

// Gives a fixed answer in place of the machine's own. When ok is false the caller's uuid is left
// untouched.
class FixedSource : public UuidSource {
public:
    FixedSource(Uuid value, bool ok) : value_(value), ok_(ok) {}
    bool Create(Uuid& uuid) override
    {
        if (ok_)
            uuid = value_;
        return ok_;
    }

private:
    Uuid value_;
    bool ok_;
};

TEST(MachineId, NodeIsTheLastSixBytes)
{
    // Bytes 10 to 15 form the node, two lower-case digits each, so the leading 0x00 still shows as
    // "00".
    FixedSource source({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}, true);
    MachineId id(source);
    EXPECT_EQ(id.node, "001a2b3c4d5e");
    EXPECT_EQ(id.extra, "");
}

TEST(MachineId, FailingSourceGivesZeros)
{
    FixedSource source({}, false);
    // A failing source raises no error; the node is then twelve zeros.
    EXPECT_EQ(MachineId(source).node, "000000000000");
}

TEST(MachineId, UuidText)
{
    Uuid uuid{};
    // A line end after the digits is accepted, and so are digits in either case.
    EXPECT_TRUE(SystemUuidSource::ParseUuidText("0123456789abcdef0123456789ABCDEF\n", uuid));
    EXPECT_EQ(uuid[15], 0xEF);
    EXPECT_TRUE(SystemUuidSource::ParseUuidText("12345678-9abc-def0-1234-56789abcdef0", uuid));
    // The same variable is reused: its first byte was 0x01 after the first text, so 0x12 shows
    // that the form with hyphens was really parsed.
    EXPECT_EQ(uuid[0], 0x12);
    // Refused are too few digits, a "g" as the last of 32 characters, and two digits too many.
    EXPECT_FALSE(SystemUuidSource::ParseUuidText("12345678", uuid));
    EXPECT_FALSE(SystemUuidSource::ParseUuidText("0123456789abcdef0123456789abcdeg", uuid));
    EXPECT_FALSE(SystemUuidSource::ParseUuidText("0123456789abcdef0123456789abcdef00", uuid));
}

TEST(MachineId, StableForTheMachineAndNotTheMachineIdItself)
{
    const std::string path = testing::TempDir() + "tolvenmark-machine-id";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the sources read it.
    std::ofstream(path) << "0123456789abcdef0123456789abcdef\n";
    SystemUuidSource first(path, "/nonexistent");
    SystemUuidSource second(path, "/nonexistent");
    const MachineId a(first), b(second);
    EXPECT_EQ(a.node, b.node);
    EXPECT_NE(a.node, "000000000000");
    // The last six bytes of the id in the file. The node must differ from them, so the id is not
    // simply copied into it.
    EXPECT_NE(a.node, "456789abcdef");
    std::remove(path.c_str());

    SystemUuidSource none("/nonexistent", "/nonexistent");
    EXPECT_EQ(MachineId(none).node, "000000000000");
    // Paths that exist but are folders, from which no text can be read. They must end like missing
    // files, in zeros.
    SystemUuidSource folders("/", "/tmp");
    EXPECT_EQ(MachineId(folders).node, "000000000000");
}

}  // namespace

TEST(MachineId, OperatingSystemNamesTheSystemNotItsFamily)
{
    const struct {
        wxOperatingSystemId id;
        const char* name;
    } cases[] = {
        {wxOS_UNIX_LINUX, "Linux"},
        {wxOS_UNIX_FREEBSD, "FreeBSD"},
        {wxOS_MAC_OSX_DARWIN, "macOS"},
        {wxOS_MAC_OS, "macOS"},
        {wxOS_WINDOWS_NT, "Windows"},
    };
    for (const auto& c : cases) {
        // The platform is made up with a chosen system id, so the names of other systems can be
        // checked on one machine.
        const wxPlatformInfo platform(wxPORT_GTK, 3, 2, c.id, 6, 1);
        EXPECT_EQ(OperatingSystemName(platform), c.name) << c.name;
    }
    // This ties the test to Linux: on another system it fails.
    EXPECT_EQ(OperatingSystemName(wxPlatformInfo::Get()), "Linux") << "this machine";
}
