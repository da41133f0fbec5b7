#include "protocol/askingsession.h"

#include <optional>
#include <vector>

namespace askingsession {
namespace {

Id current = 1;

// The scopes that live, innermost last: the session answered (none for
// the program's own doing), and whether what runs answers a question of it.
struct Scope {
    std::optional<Id> session;
    bool answer = false;
};

std::vector<Scope>& Scopes()
{
    static std::vector<Scope> scopes;
    return scopes;
}

AtNextDispatch loop = nullptr;
// What follows a run outside any scope, until the loop next dispatches.
std::optional<Scope> afterRun;

void AfterRunEnds()
{
    afterRun.reset();
}

// The scope what runs now is in: the innermost, else what follows a run
// outside any; null for the user's own doing.
const Scope* Innermost()
{
    const auto& scopes = Scopes();
    if (!scopes.empty())
        return &scopes.back();
    return afterRun ? &*afterRun : nullptr;
}

}  // namespace

Id Current()
{
    return current;
}

void EndCurrent()
{
    ++current;
}

bool HasEnded(Id session)
{
    return session != current;
}

Id AnsweredNow()
{
    const Scope* scope = Innermost();
    if (!scope || !scope->session)
        return current;
    return *scope->session;
}

bool AnswersEndedSession()
{
    return HasEnded(AnsweredNow());
}

Id OwnerOfNewQuestions()
{
    const Scope* scope = Innermost();
    if (!scope || !scope->answer)
        return current;
    return AnsweredNow();
}

bool AnswersEndedSessionsQuestion()
{
    const Scope* scope = Innermost();
    return scope && scope->answer && AnswersEndedSession();
}

void EndedSessionsAnswerFollows()
{
    if (!Scopes().empty()) {
        Scopes().back().answer = true;
        return;
    }
    if (!loop || current == 1)
        return;
    // Every session before the current one has ended, the box's among them.
    if (!afterRun)
        loop(AfterRunEnds);
    afterRun = Scope{current - 1, true};
}

void SetLoop(AtNextDispatch atNextDispatch)
{
    loop = atNextDispatch;
}

Answering::Answering(Id session, Kind kind)
{
    Scopes().push_back({session, kind == Kind::Answer});
}

Answering::~Answering()
{
    Scopes().pop_back();
}

ProgramsOwn::ProgramsOwn()
{
    Scopes().push_back({std::nullopt, false});
}

ProgramsOwn::~ProgramsOwn()
{
    Scopes().pop_back();
}

}  // namespace askingsession
