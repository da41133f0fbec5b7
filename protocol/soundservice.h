#pragma once
// How plain C++ code asks for a noise without knowing how sounds are played.
// The application's sound player implements it; tests record the requests.
// A play request never blocks and never fails visibly: a sound that cannot be
// played is simply not heard.

enum class SoundRole {
    Attention,       // turn reminders, attention requests, claims
    ContactEntered,  // a contact entered the club
    ContactLeft,     // a contact left the club
    PrivateMessage,  // a private chat line arrived
    RoundStart,      // a tournament round started
    Tournament,      // a tournament is about to start, or asks to take part
    DirectorCall,    // a call for the tournament director arrived
    CarouselRound,   // a new carousel round started
    TeamReady,       // a team match has its players and may start
};

class SoundService {
public:
    virtual ~SoundService() = default;
    // Starts the sound of that role asynchronously.
    virtual void Play(SoundRole role) = 0;
};
