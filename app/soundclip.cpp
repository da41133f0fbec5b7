#include "app/soundclip.h"

#include "app/closeonexec.h"

#include <wx/log.h>
#include <wx/sound.h>

#include <string>

namespace {

// A clip larger than this is no sound of the program's.
constexpr std::size_t MAX_CLIP_BYTES = 32 * 1024 * 1024;

class WxSoundClip : public SoundClip {
public:
    explicit WxSoundClip(const std::string& path) {
        // A missing or broken file must not raise the toolkit's own error
        // messages; the player reports it once in its own words. The file
        // is read here, close-on-exec, and the toolkit gets its bytes.
        wxLogNull quiet;
        std::string bytes;
        if (ReadFileCloseOnExec(path, bytes, MAX_CLIP_BYTES) && !bytes.empty())
            sound.Create(bytes.size(), bytes.data());
    }
    bool IsOk() const override { return sound.IsOk(); }
    bool Play(bool async) override {
        if (!sound.IsOk()) return false;
        wxLogNull quiet;
        return sound.Play(async ? wxSOUND_ASYNC : wxSOUND_SYNC);
    }

private:
    wxSound sound;
};

class WxSoundLoader : public SoundLoader {
public:
    std::shared_ptr<SoundClip> Load(const std::string& path) override {
        return std::make_shared<WxSoundClip>(path);
    }
};

}  // namespace

std::shared_ptr<SoundLoader> MakeWxSoundLoader() { return std::make_shared<WxSoundLoader>(); }
