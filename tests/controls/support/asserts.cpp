#include "controls/support/asserts.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/log.h>

namespace {

int expecting = 0;
int counted = 0;
wxString lastMessage;

void OnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    lastMessage = msg.empty() ? cond : msg;
    if (expecting > 0) {
        ++counted;
        return;
    }
    ADD_FAILURE() << "toolkit assertion in " << func << " (" << file << ":" << line << "): " << cond << " "
                  << msg;
}

// Log messages go to the standard error stream, never into a log window
// (which would show up as an unexpected modal dialog).
class Quiet : public ::testing::Environment {
public:
    void SetUp() override
    {
        wxSetAssertHandler(OnAssert);
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }
};

struct Installer {
    Installer()
    {
        wxSetAssertHandler(OnAssert);
        ::testing::AddGlobalTestEnvironment(new Quiet);
    }
} installer;

}  // namespace

ExpectedAsserts::ExpectedAsserts()
{
    ++expecting;
    counted = 0;
}

ExpectedAsserts::~ExpectedAsserts()
{
    --expecting;
}

int ExpectedAsserts::Count() const
{
    return counted;
}

const wxString& ExpectedAsserts::LastMessage() const
{
    return lastMessage;
}
