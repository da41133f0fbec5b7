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
    const auto& scopes = Scopes();
    if (scopes.empty() || !scopes.back().session)
        return current;
    return *scopes.back().session;
}

bool AnswersEndedSession()
{
    return HasEnded(AnsweredNow());
}

Id OwnerOfNewQuestions()
{
    const auto& scopes = Scopes();
    if (scopes.empty() || !scopes.back().answer)
        return current;
    return AnsweredNow();
}

bool AnswersEndedSessionsQuestion()
{
    const auto& scopes = Scopes();
    return !scopes.empty() && scopes.back().answer && AnswersEndedSession();
}

void EndedSessionsAnswerFollows()
{
    if (!Scopes().empty())
        Scopes().back().answer = true;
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
