#pragma once
// One loaded sound file and the loader that makes it. The sound player holds
// clips only through these interfaces, so tests can record what was played
// and the program plays through the toolkit's wxSound. A clip exists even for
// a file that could not be loaded; playing it then does nothing.
#include <memory>
#include <string>

class SoundClip {
public:
    virtual ~SoundClip() = default;
    // True when the file was loaded and can be played.
    virtual bool IsOk() const = 0;
    // Plays the clip; asynchronously returns at once, synchronously when the
    // sound has ended. False when it could not be played.
    virtual bool Play(bool async) = 0;
};

class SoundLoader {
public:
    virtual ~SoundLoader() = default;
    // Loads the file at path; never returns null.
    virtual std::shared_ptr<SoundClip> Load(const std::string& path) = 0;
};

// The loader of the program: wxSound objects made from WAV files.
std::shared_ptr<SoundLoader> MakeWxSoundLoader();
