#pragma once
// A command sender for main-window tests that records its frames instead of
// writing them to a socket: the real ServerCommand (framing, sequence
// numbers, the awaited command and the busy state) over the main window's own
// routes, whose only change is that Send keeps the frame. While it
// exists it is the program's `serverCommand`.
//
// Frames() gives each frame readably as "code|field|field" (sequence number
// and end mark left out).
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroutes.h"
#include "app/config.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"

#include <string>
#include <vector>

class RecordingProtocol : public ClientFrameProtocol {
public:
    using ClientFrameProtocol::ClientFrameProtocol;
    bool Send(const std::string& frame, bool) override
    {
        sent.push_back(frame);
        return true;
    }
    std::vector<std::string> sent;
};

class RecordingSender {
public:
    RecordingSender(ClientFrame& frame, CoreServices& core, CConfig& settings, Clock& clock)
        : protocol(frame), sender(core, RoutesOf(frame), settings, clock), previous(serverCommand)
    {
        serverCommand = &sender;
    }
    ~RecordingSender()
    {
        if (serverCommand == &sender)
            serverCommand = previous;
    }

    // "code|field|..." per frame sent so far.
    std::vector<std::string> Frames() const
    {
        std::vector<std::string> frames;
        for (const std::string& wire : protocol.sent) {
            std::string text = wire;
            if (!text.empty() && text.back() == '\x06')
                text.pop_back();
            const std::size_t first = text.find('\x02');
            text = first == std::string::npos ? text : text.substr(first + 1);
            for (char& c : text)
                if (c == '\x02')
                    c = '|';
            frames.push_back(text);
        }
        return frames;
    }
    void Clear() { protocol.sent.clear(); }

    RecordingProtocol protocol;
    ServerCommand sender;

private:
    // The frame's routes with this sender's recording link.
    MessageRoutes RoutesOf(ClientFrame& frame)
    {
        ClientFrameRoutes& own = *frame.GetRoutes();
        return {protocol, protocol, protocol, protocol, own.activities, own.table, own.results, own.controllers};
    }

    ServerCommand* previous;
};
