#include "protocol/askingsession.h"

#include <optional>
#include <vector>

namespace askingsession {
namespace {

Id current = 1;

// The scopes that live, innermost last: the session answered, or none for
// the program's own doing.
std::vector<std::optional<Id>>& Scopes()
{
    static std::vector<std::optional<Id>> scopes;
    return scopes;
}

}  // namespace

Id Current()
{
    return current;
}

void End()
{
    ++current;
}

bool Ended(Id session)
{
    return session != current;
}

Id Asking()
{
    const auto& scopes = Scopes();
    if (scopes.empty() || !scopes.back())
        return current;
    return *scopes.back();
}

bool AnswersEnded()
{
    return Ended(Asking());
}

Answering::Answering(Id session)
{
    Scopes().emplace_back(session);
}

Answering::~Answering()
{
    Scopes().pop_back();
}

ProgramsOwn::ProgramsOwn()
{
    Scopes().emplace_back(std::nullopt);
}

ProgramsOwn::~ProgramsOwn()
{
    Scopes().pop_back();
}

}  // namespace askingsession
