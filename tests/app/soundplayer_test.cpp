// The sound player's bookkeeping, with a loader that records instead of
// playing: which files are loaded, which roles share a sound, what is played
// and that failures are logged once and never thrown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/soundplayer.h"

namespace {

// The clips and the loader hold this by reference and write into it, so it must outlive them.
struct Journal {
    std::vector<std::string> played;  // "name async" / "name sync"
    std::vector<std::string> logged;
};

class RecordingClip : public SoundClip {
public:
    RecordingClip(std::string name, bool ok, bool device, Journal& journal)
        : name(std::move(name)), ok(ok), device(device), journal(journal) {}
    bool IsOk() const override { return ok; }
    // The attempt is noted before the result is given, so a play that fails for lack of a device
    // is counted as well.
    bool Play(bool async) override {
        journal.played.push_back(name + (async ? " async" : " sync"));
        return device;
    }

private:
    std::string name;
    bool ok;
    bool device;
    Journal& journal;
};

// Stands in for the file system: nothing is read from disk. A file named in missing still yields a
// clip, one whose IsOk is false, and not a null pointer.
class RecordingLoader : public SoundLoader {
public:
    explicit RecordingLoader(Journal& journal) : journal(journal) {}
    std::shared_ptr<SoundClip> Load(const std::string& path) override {
        loaded.push_back(path);
        // The text after the last slash: in "/res/ding.wav" the slash is at 4, so the name starts
        // at 5. Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
        // path.
        const std::string name = path.substr(path.rfind('/') + 1);
        const bool ok = name != missing;
        // The clip gets copies of ok and device as they are at load time. Changing missing or
        // device after Make() has no effect on clips already made.
        return std::make_shared<RecordingClip>(name, ok, device, journal);
    }
    std::vector<std::string> loaded;
    std::string missing;  // the one file that "does not exist"
    bool device = true;   // false: every play fails as without a sound device

private:
    Journal& journal;
};

// The order of the members matters. The loader's initialiser binds to journal, so journal must be
// declared first; destruction runs backwards, so the player and the loader go before the journal
// they write to.
struct Player {
    Journal journal;
    std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>(journal);
    std::unique_ptr<SoundPlayer> player;
    // Kept apart from construction so that a test can set missing or device on the loader first.
    // The log callback captures this, so a Player must stay where it is once Make() has run.
    void Make() {
        player = std::make_unique<SoundPlayer>("/res", loader,
                                               [this](const std::string& line) { journal.logged.push_back(line); });
    }
};

TEST(SoundPlayer, LoadsEachFileOnceFromTheFolder) {
    Player p;
    p.Make();
    // The exact order of loading is checked here, and it is not the order of names that PlayAll
    // follows: ding.wav comes first.
    EXPECT_EQ(p.loader->loaded,
              (std::vector<std::string>{"/res/ding.wav", "/res/click-menu-001.wav", "/res/beep-up-001.wav",
                                        "/res/beep-down-001.wav", "/res/privatemsg.wav", "/res/startround.wav"}));
    EXPECT_EQ(p.player->Sounds().size(), 6u);
    EXPECT_TRUE(p.journal.logged.empty());
}

TEST(SoundPlayer, RolesPlayTheirFilesAndSharedRolesShareOneClip) {
    struct Case {
        SoundRole role;
        std::string file;
    };
    // Nine roles use five of the six files. click-menu-001.wav belongs to none of them and is
    // reached in these tests through PlayAll.
    const std::vector<Case> cases = {
        {SoundRole::Attention, "ding.wav"},          {SoundRole::ContactEntered, "beep-up-001.wav"},
        {SoundRole::ContactLeft, "beep-down-001.wav"}, {SoundRole::PrivateMessage, "privatemsg.wav"},
        {SoundRole::RoundStart, "startround.wav"},   {SoundRole::Tournament, "ding.wav"},
        {SoundRole::DirectorCall, "ding.wav"},       {SoundRole::CarouselRound, "startround.wav"},
        {SoundRole::TeamReady, "ding.wav"},
    };
    Player p;
    p.Make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // This compares pointers, so the role must hold the very clip that is in the map, not a
        // second one loaded from the same file.
        EXPECT_EQ(p.player->Get(c.role), p.player->Sounds().at(c.file));
        // Cleared for each case, so that the comparison below sees one play and would catch a
        // second.
        p.journal.played.clear();
        p.player->Play(c.role);
        EXPECT_EQ(p.journal.played, std::vector<std::string>{c.file + " async"});
    }
    EXPECT_EQ(p.player->tournamentSound, p.player->attentionSound);
    EXPECT_EQ(p.player->carouselRoundSound, p.player->roundStartSound);
}

TEST(SoundPlayer, PlayAllPlaysEveryFileSynchronouslyInNameOrder) {
    Player p;
    p.Make();
    p.player->PlayAll();
    EXPECT_EQ(p.journal.played,
              (std::vector<std::string>{"beep-down-001.wav sync", "beep-up-001.wav sync", "click-menu-001.wav sync",
                                        "ding.wav sync", "privatemsg.wav sync", "startround.wav sync"}));
}

TEST(SoundPlayer, MissingFileIsLoggedOnceAndStaysSilent) {
    Player p;
    p.loader->missing = "ding.wav";
    p.Make();
    // An assertion that ends the test, because the next line reads element 0.
    ASSERT_EQ(p.journal.logged.size(), 1u);
    EXPECT_NE(p.journal.logged[0].find("/res/ding.wav"), std::string::npos);
    EXPECT_EQ(p.player->Sounds().size(), 6u);  // the role still has its (silent) clip
    // Attention and TeamReady share ding.wav. Neither play reaches the clip, as played stays
    // empty, and neither adds to the line logged at loading.
    p.player->Play(SoundRole::Attention);
    p.player->Play(SoundRole::TeamReady);
    EXPECT_TRUE(p.journal.played.empty());
    EXPECT_EQ(p.journal.logged.size(), 1u);
}

TEST(SoundPlayer, NoSoundDeviceIsLoggedOnlyOnce) {
    Player p;
    p.loader->device = false;
    p.Make();
    p.player->Play(SoundRole::Attention);
    p.player->Play(SoundRole::RoundStart);
    p.player->PlayAll();
    // Two single plays and the six of PlayAll. The first failure does not make the player give up
    // on later sounds; it just keeps them out of the log.
    EXPECT_EQ(p.journal.played.size(), 8u);  // every play was tried
    EXPECT_EQ(p.journal.logged.size(), 1u);
}

}  // namespace
