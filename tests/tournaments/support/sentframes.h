#pragma once
// A real command sender over the protocol tests' recording fakes, with the
// frames it wrote in readable form. The test file includes
// "protocol/support/fakes.cpp" once.
#include "protocol/servercommand.h"
#include "protocol/support/fakes.h"

#include <memory>
#include <string>
#include <vector>

// Frames sent through a real command sender, readably, without the sequence
// number ("2006|7$": | for 0x02, $ for the end).
struct SentFrames {
    FakeCore core;
    FakeFrame frame;
    FakeSettings settings;
    ManualClock clock;
    ServerCommand command{core, frame, settings, clock};

    std::vector<std::string> Frames() const
    {
        std::vector<std::string> out;
        for (const std::string& wire : frame.sent) {
            std::string text = Show(wire);
            const std::size_t bar = text.find('|');
            out.push_back(bar == std::string::npos ? text : text.substr(bar + 1));
        }
        return out;
    }
    void Clear() { frame.sent.clear(); }
    // Runs the reply callback of the last frame sent, as the server's
    // acknowledgement (true) or abort (false) would.
    void Reply(bool success) { Reply(success, std::shared_ptr<std::string>()); }
    template <typename T>
    void Reply(bool success, std::shared_ptr<T> payload)
    {
        const int sequence = command.GetNextSequence() - 1;
        if (success && !payload)
            command.HandleAck(sequence);
        else if (!success)
            command.HandleAbort(sequence, "refused");
        else
            command.DoCallback(sequence, Async(true, payload), true);
    }
    // Answers every name query (2015|sequence|name) still awaiting its reply
    // with the name as asked; the answered ones are left alone.
    void AnswerNameQueries()
    {
        for (const std::string& text : Frames()) {
            if (text.rfind("2015|", 0) != 0)
                continue;
            const std::size_t bar = text.find('|', 5);
            if (bar == std::string::npos)
                continue;
            const int sequence = std::stoi(text.substr(5, bar - 5));
            std::string name = text.substr(bar + 1);
            if (!name.empty() && name.back() == '$')
                name.pop_back();
            command.DoCallback(sequence, Async(true, std::make_shared<std::string>(name)), true);
        }
    }
};
