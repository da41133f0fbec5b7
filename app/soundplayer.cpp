/*
 * Loads the sound files at construction, maps each role to a clip and plays clips on request. Load
 * keeps the clips in a map by file name, which PlayAll walks, while the role members share
 * ownership of the same clips. Load failures are logged per file, playback failures once per
 * player.
 */
#include "app/soundplayer.h"

#include <wx/log.h>

SoundPlayer::SoundPlayer(const std::string& folder_, std::shared_ptr<SoundLoader> loader_, LogSink log_)
    : folder(folder_ + "/"), loader(loader_ ? std::move(loader_) : MakeWxSoundLoader()), log(std::move(log_)) {
    // The log must be set before the first Load, which calls it for a file that fails.
    if (!log) log = [](const std::string& line) { wxLogMessage("%s", wxString::FromUTF8(line)); };
    attentionSound = Load("ding.wav");
    Load("click-menu-001.wav");  // loaded for completeness; no role plays it
    contactEnteredSound = Load("beep-up-001.wav");
    contactLeftSound = Load("beep-down-001.wav");
    privateMessageSound = Load("privatemsg.wav");
    carouselRoundSound = roundStartSound = Load("startround.wav");
    // These roles share the attention clip, so PlayAll plays it once.
    tournamentSound = directorCallSound = teamReadySound = attentionSound;
}

std::shared_ptr<SoundClip> SoundPlayer::Load(const std::string& name) {
    auto found = sounds.find(name);
    if (found != sounds.end()) return found->second;
    auto clip = loader->Load(folder + name);
    if (!clip->IsOk()) log("Sound file could not be loaded: " + folder + name);
    // A clip that failed to load is stored as well, so asking for it again neither reloads nor
    // logs it.
    sounds.emplace(name, clip);
    return clip;
}

std::shared_ptr<SoundClip> SoundPlayer::Get(SoundRole role) const {
    switch (role) {
    case SoundRole::Attention: return attentionSound;
    case SoundRole::ContactEntered: return contactEnteredSound;
    case SoundRole::ContactLeft: return contactLeftSound;
    case SoundRole::PrivateMessage: return privateMessageSound;
    case SoundRole::RoundStart: return roundStartSound;
    case SoundRole::Tournament: return tournamentSound;
    case SoundRole::DirectorCall: return directorCallSound;
    case SoundRole::CarouselRound: return carouselRoundSound;
    case SoundRole::TeamReady: return teamReadySound;
    }
    // Reached only for a value outside the listed roles; it keeps the result from being null.
    return attentionSound;
}

void SoundPlayer::Play(SoundRole role) { PlayClip(Get(role), true); }

void SoundPlayer::PlayAll() {
    for (const auto& entry : sounds) PlayClip(entry.second, false);
}

void SoundPlayer::PlayClip(const std::shared_ptr<SoundClip>& clip, bool async) {
    // A clip that did not load was reported when it was loaded.
    if (!clip || !clip->IsOk()) return;
    // The flag is shared by all clips, so one failure silences the message for the rest.
    if (!clip->Play(async) && !playFailureLogged) {
        playFailureLogged = true;
        log("Sounds cannot be played on this machine (no sound device?); further failures are not logged.");
    }
}
