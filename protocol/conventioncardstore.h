#pragma once
// The program's one store of convention cards as every feature reaches it:
// the application object owns it; the main window hands it on once
// (ClientFrameRoles); tests use FakeConventionCardStore.
class ConventionCardDefaults;

class ConventionCardStore {
public:
    virtual ~ConventionCardStore() = default;
    // Null while there is none.
    virtual ConventionCardDefaults* GetConventionCards() = 0;
};
