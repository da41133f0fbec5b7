#pragma once
// Messages to the user for tests: each status line is recorded as
// "line: text" (the system's style) or "line<style>: text", in `lines` or in
// the list `log` points at (a fake's list of all its calls, so that the order
// among them shows). A recording fake of a feature host derives from its
// interface and from this class. A line written while what runs answers a
// session that has ended (which the main window's chat drops) ends with
// " for an ended session".
#include "protocol/askingsession.h"
#include "protocol/usermessages.h"

#include <string>
#include <vector>

class FakeUserMessages : public virtual UserMessages {
public:
    void DisplayMessage(const std::string& text, int style) override
    {
        (log ? *log : lines).push_back("line" + std::to_string(style) + ": " + text + Ended());
    }
    void SystemMessage(const std::string& text) override { (log ? *log : lines).push_back("line: " + text + Ended()); }

    static std::string Ended() { return askingsession::AnswersEndedSessionsQuestion() ? " for an ended session" : ""; }

    std::vector<std::string> lines;
    std::vector<std::string>* log = nullptr;  // null: `lines`
};
