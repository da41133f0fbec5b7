#pragma once
// The program's sounds for tests: each request is kept in `played`, in
// order. A recording fake of a feature host derives from its interface and
// from this class.
#include "protocol/programsounds.h"

#include <vector>

class FakeProgramSounds : public virtual ProgramSounds {
public:
    void PlaySound(SoundRole role) override { played.push_back(role); }

    std::vector<SoundRole> played;
};
