#pragma once
// The session that asked.
//
// Everything the server asks (its questions and message boxes, shown or
// waiting their turn) belongs to the session that asked it: the
// connection it came on. When that session ends, what it asked goes
// unanswered: no command made in answer to it is written (the command
// sender asks AnswersEndedSession before every frame), no line is written
// in the user's name for it, and no box of it opens later. "Is the session
// that asked still the one we talk to?" is answered here, and only here.
//
// What runs answers a session when it runs inside an Answering scope for
// it: the handling of what the server sent (its news, for the session
// current as it began), a box of the server's delivering its answer, a
// question that waited its turn opening (each for the session that asked
// it). The code that ran a box modally goes on as the box's answer once the
// run returns. Lines in the user's chat are dropped only where they answer
// a question of a session that has ended: the news that ends a session
// ("You have left ...") still reports it. The program's own doing (its
// connection events and timers) runs inside a ProgramsOwn scope, which
// answers no one: its commands go to whichever session is current as they
// are sent. Outside any scope what runs is the user's own doing, for the
// current session (but for the code after a box's modal run, below).
//
// GUI thread only.
#include <cstdint>

namespace askingsession {

using Id = std::uint64_t;

// The session we talk to now.
Id Current();
// It ends: what it asked is nobody's to answer any more. Each connection
// begins a new one (the sender's reset ends the one before).
void EndCurrent();
bool HasEnded(Id session);

// The session the code running now answers (the innermost scope's; the
// current one outside any scope and inside ProgramsOwn).
Id AnsweredNow();
// The code running now answers a session that has ended.
bool AnswersEndedSession();
// The session that a question or box made now belongs to: the one the code
// running now answers (the current one for news and for the program's own
// doing: the news that ends a session reports that end in the session
// after it).
Id OwnerOfNewQuestions();
// The code running now answers a question of a session that has ended (a
// box's answer, its callback, the code after its modal run): no line in
// the user's chat either.
bool AnswersEndedSessionsQuestion();

// A box of a session that has ended, run modally, has returned: what
// follows answers it. Inside a scope, until that scope ends (ProgramsOwn
// still answers no one); outside any, until the loop next dispatches (the
// code after the run is over by then), as an answer to the last session
// that ended.
void EndedSessionsAnswerFollows();
// The program's loop: `atNextDispatch(call)` has it call `call` as it next
// dispatches, before anything else it has for the user. Without one
// (nothing would end it), what follows a run outside any scope is the
// user's own doing.
using AtNextDispatch = void (*)(void (*call)());
void SetLoop(AtNextDispatch atNextDispatch);

class Answering {
public:
    enum class Kind { News, Answer };
    explicit Answering(Id session, Kind kind = Kind::Answer);
    ~Answering();
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;
};

class ProgramsOwn {
public:
    ProgramsOwn();
    ~ProgramsOwn();
    ProgramsOwn(const ProgramsOwn&) = delete;
    ProgramsOwn& operator=(const ProgramsOwn&) = delete;
};

}  // namespace askingsession
