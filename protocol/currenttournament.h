#pragma once
// The tournament of the current activity as the feature hosts look it up:
// the record is looked up each time (a tournament list from the server
// replaces it), and the shared handle keeps it alive while the caller uses
// it. Feature hosts compose this role; the main window implements it once
// (ClientFrameRoles), tests use FakeCurrentTournament.
#include <memory>

class Tournament;

class CurrentTournament {
public:
    virtual ~CurrentTournament() = default;
    // Null when the current activity is no tournament the client holds.
    virtual std::shared_ptr<Tournament> GetCurrentTournament() = 0;
};
