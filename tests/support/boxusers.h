#pragma once
// The user of the boxes that come by themselves from the server, in
// end-to-end tests of the real program under a window manager: his hand
// (keys at a typist's pace, clicks on a box's default button or its text,
// the desktop's window switch), and what he can tell of the program (the
// lines its log gives about such boxes, the chat lines and answers the
// server received).
//
// The program's log says when a box came by itself (where its default
// button stands in it), when it is in
// sight, when it has been so a second, when the user turned to it and when
// it takes keys; each helper waits on those lines, on the desktop and on
// the server's frames, never on a time of its own.
#include "support/desktop.h"
#include "support/programrunner.h"
#include "support/scriptedserver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace boxlog {
inline const std::string kShown = "A message box came by itself";
inline const std::string kShownWaiting = "; it waits until the user turns to it.";
inline const std::string kInSight = "The message box that came by itself is in sight.";
inline const std::string kLongInSight = "The message box that came by itself has been in sight a second.";
inline const std::string kTurned = "The user turned to the message box that came by itself";
inline const std::string kTakesKeys = "The message box that came by itself takes keys now.";
}  // namespace boxlog

class BoxUser {
public:
    using Frame = ScriptedServer::ClientFrame;

    BoxUser(Desktop& desktop, ProgramRunner& program, ScriptedServer& server)
        : desktop(desktop), program(program), server(server)
    {
    }

    // What a failed check reports: the server's failures and frames, the
    // program's log.
    std::string State() const;
    // How often the log holds the line so far.
    int Count(const std::string& line) const;
    // How many frames with this code the server received.
    int CountOf(int code) const;
    // The last frame with this code the server received (code -1: none).
    Frame LastOf(int code) const;
    // The chat lines the server received with this text, blanks around it
    // aside.
    std::vector<Frame> ChatLines(const std::string& text) const;
    // The line reached the server whole and once, to `to` ("": the main
    // chat's target).
    ::testing::AssertionResult LineSent(const std::string& text, const std::string& to) const;
    // The answer with this code and these fields went out, after the
    // `before` ones with this code.
    ::testing::AssertionResult Answered(int code, const std::vector<std::string>& fields, int before) const;

    // The user's hand: one key at a time at a typist's steady pace.
    void TypeSlowly(const std::string& text) const;
    // The desktop's scale (GDK_SCALE): the program tells places in its own
    // pixels, the display's are that many times as many.
    static int Scale();
    // A click on the default button of the box, at the place the program's
    // last word that a box came by itself told.
    ::testing::AssertionResult ClickDefault(Desktop::Window box) const;
    // A click on the box's text, away from its buttons (its upper left).
    ::testing::AssertionResult ClickText(Desktop::Window box) const;
    // The user turns to the box with the desktop's window switch once the
    // boxes shown so far (`shown`) have been a second in sight, and answers
    // it with Return.
    ::testing::AssertionResult AltTabAndReturn(Desktop::Window box, int shown) const;
    // The user gives the window the keyboard: under i3 by its own command
    // (as his key for it does), elsewhere as the desktop's click would.
    ::testing::AssertionResult TurnTo(Desktop::Window window) const;
    // A real click in the window's own area, near one of its lower corners
    // (else an upper one) that the box leaves in sight; false when the box
    // covers them all (box 0: none stands).
    bool ClickInto(Desktop::Window window, Desktop::Window box) const;
    // The window is no longer among the shown ones.
    bool Gone(Desktop::Window window) const;

private:
    Desktop& desktop;
    ProgramRunner& program;
    ScriptedServer& server;
};
