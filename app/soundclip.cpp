#include "app/soundclip.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sound.h>

namespace {

class WxSoundClip : public SoundClip {
public:
    explicit WxSoundClip(const std::string& path) {
        const wxString file = wxString::FromUTF8(path);
        // A missing or broken file must not raise the toolkit's own error
        // messages; the player reports it once in its own words.
        wxLogNull quiet;
        if (wxFileName::FileExists(file)) sound.Create(file, false);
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
