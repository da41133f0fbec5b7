#pragma once
// The sound player: loads the program's sound files once from its sound folder
// and hands out one sound per occasion on which the client makes a noise.
// Roles that share a file share one loaded clip. Playing never blocks the GUI
// (except PlayAll, the "ping" test of every sound) and never fails visibly: a
// file that is missing, or a machine without a sound device, is logged once.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/soundclip.h"
#include "protocol/soundservice.h"

class SoundPlayer : public SoundService {
public:
    using LogSink = std::function<void(const std::string&)>;

    // folder: the program's resource folder holding the WAV files. loader and
    // log default to the toolkit's wxSound and the program log.
    explicit SoundPlayer(const std::string& folder, std::shared_ptr<SoundLoader> loader = nullptr,
                         LogSink log = nullptr);

    // Plays the sound of a role asynchronously.
    void Play(SoundRole role) override;
    // Plays every loaded sound, one after the other and synchronously, in the
    // order of their file names.
    void PlayAll();

    // The clip of a role (never null).
    std::shared_ptr<SoundClip> Get(SoundRole role) const;
    // Every loaded file by name.
    const std::map<std::string, std::shared_ptr<SoundClip>>& Sounds() const { return sounds; }
    const std::string& GetFolder() const { return folder; }

    std::shared_ptr<SoundClip> attentionSound;
    std::shared_ptr<SoundClip> contactEnteredSound;
    std::shared_ptr<SoundClip> contactLeftSound;
    std::shared_ptr<SoundClip> privateMessageSound;
    std::shared_ptr<SoundClip> roundStartSound;
    std::shared_ptr<SoundClip> tournamentSound;
    std::shared_ptr<SoundClip> directorCallSound;
    std::shared_ptr<SoundClip> carouselRoundSound;
    std::shared_ptr<SoundClip> teamReadySound;

private:
    std::shared_ptr<SoundClip> Load(const std::string& name);
    void PlayClip(const std::shared_ptr<SoundClip>& clip, bool async);

    std::string folder;
    std::map<std::string, std::shared_ptr<SoundClip>> sounds;
    std::shared_ptr<SoundLoader> loader;
    LogSink log;
    bool playFailureLogged = false;
};
