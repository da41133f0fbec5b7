#pragma once
// The program's sounds as the feature hosts ask for them: the sound player
// plays the role's sound when sounds are on. Feature hosts compose this
// role; the main window implements it once (ClientFrameRoles), tests use
// FakeProgramSounds.
#include "protocol/soundservice.h"

class ProgramSounds {
public:
    virtual ~ProgramSounds() = default;
    virtual void PlaySound(SoundRole role) = 0;
};
