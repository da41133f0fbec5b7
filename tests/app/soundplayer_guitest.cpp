// The sound player with the toolkit's wxSound and the program's own sound
// files: every file loads; a wrong folder or a machine without a sound
// device (as under Xvfb here) is logged once and never stops the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/soundplayer.h"

namespace {

// The folder is found from this source file's own path: from tests/app two levels up, then down
// into app/sounds. lexically_normal folds the ".." parts in the text alone, so nothing has to
// exist for the path to be built. Moving this file to another depth breaks it.
std::string SoundFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "app" / "sounds").lexically_normal().string();
}

TEST(SoundPlayerWx, ProgramSoundFilesAllLoad) {
    std::vector<std::string> logged;
    SoundPlayer player(SoundFolder(), nullptr, [&](const std::string& line) { logged.push_back(line); });
    ASSERT_EQ(player.Sounds().size(), 6u);
    // A clip stays in the map whether or not its file loaded, so the count of six alone proves
    // nothing about loading; IsOk does.
    for (const auto& [name, clip] : player.Sounds()) EXPECT_TRUE(clip->IsOk()) << name;
    EXPECT_TRUE(logged.empty());
}

// Whether this machine plays a real clip (there may be no sound device).
bool MachinePlaysSounds() {
    // The probe has a log of its own that drops every line, so a failure here does not show up in
    // the log a test compares. Play(false) is the synchronous form, and its result tells whether
    // the clip played.
    SoundPlayer probe(SoundFolder(), nullptr, [](const std::string&) {});
    return probe.attentionSound && probe.attentionSound->Play(false);
}

// The tests compare whole log lines, so this text must match the player's message to the letter.
const char* const kNoDeviceLine =
    "Sounds cannot be played on this machine (no sound device?); further failures are not logged.";

TEST(SoundPlayerWx, PlayingWithoutADeviceIsNeverFatalAndLoggedOnce) {
    const bool device = MachinePlaysSounds();
    std::vector<std::string> logged;
    SoundPlayer player(SoundFolder(), nullptr, [&](const std::string& line) { logged.push_back(line); });
    // Three plays of one sound and one of another: without a device all four fail, and still one
    // line is expected.
    for (int i = 0; i < 3; ++i) player.Play(SoundRole::Attention);
    player.Play(SoundRole::RoundStart);
    EXPECT_EQ(logged, device ? std::vector<std::string>{} : std::vector<std::string>{kNoDeviceLine});
}

TEST(SoundPlayerWx, PlayAllReturnsWhenEverySoundIsDone) {
    const bool device = MachinePlaysSounds();
    std::vector<std::string> logged;
    SoundPlayer player(SoundFolder(), nullptr, [&](const std::string& line) { logged.push_back(line); });
    player.PlayAll();  // synchronous: short sounds, or nothing without a device
    EXPECT_EQ(logged, device ? std::vector<std::string>{} : std::vector<std::string>{kNoDeviceLine});
}

TEST(SoundPlayerWx, MissingFolderLogsEachFileOnceAndPlaysNothing) {
    std::vector<std::string> logged;
    SoundPlayer player("/nonexistent/tolvenmark-sounds", nullptr,
                       [&](const std::string& line) { logged.push_back(line); });
    EXPECT_EQ(player.Sounds().size(), 6u);
    // One line for each file that did not load. The later Play and PlayAll must leave the count at
    // six, so a clip that failed to load does not bring up the no-device line either.
    EXPECT_EQ(logged.size(), 6u);
    for (const auto& [name, clip] : player.Sounds()) EXPECT_FALSE(clip->IsOk()) << name;
    player.Play(SoundRole::Attention);
    player.PlayAll();
    EXPECT_EQ(logged.size(), 6u);
}

TEST(SoundPlayerWx, BrokenFileDoesNotLoad) {
    const auto dir = std::filesystem::temp_directory_path() / "tolvenmark-sound-test";
    std::filesystem::create_directories(dir);
    // Two files exist but hold no wave data, and the other four are missing. Both kinds count as
    // failed loads, which makes the six logged lines below.
    for (const char* name : {"ding.wav", "startround.wav"}) {
        std::FILE* f = std::fopen((dir / name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("RIFF not really a wave file", f);
        // Closing flushes the text to disk before the player reads the file.
        std::fclose(f);
    }
    std::vector<std::string> logged;
    SoundPlayer player(dir.string(), nullptr, [&](const std::string& line) { logged.push_back(line); });
    EXPECT_FALSE(player.attentionSound->IsOk());
    EXPECT_FALSE(player.roundStartSound->IsOk());
    player.Play(SoundRole::Attention);
    EXPECT_EQ(logged.size(), 6u);
    std::filesystem::remove_all(dir);
}

}  // namespace
