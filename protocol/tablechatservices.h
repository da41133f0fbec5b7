#pragma once
// What the chat needs of the controller of the user's live table: typed
// calls and cards, the names in the seats (the opponent targets) and the
// video switches of the chat commands. The table controller implements it;
// the main window hands it to the chat, and tests use recording fakes.
#include "protocol/seatedplayers.h"

#include <string>

class TableChatServices : public virtual SeatedPlayers {
public:
    virtual ~TableChatServices() = default;

    // Tries a typed line as a call or card at the user's table: true when it
    // was taken as one (made, or refused with a status line), false when the
    // line is no keyboard command.
    virtual bool ExecuteKeyboardCommand(const std::string& line) = 0;
    // The players in the chairs at the user's table: SeatedPlayers.
    // The table's video mode (0 off, 1 players, 2 spectators watch and
    // listen, 3 players and spectators) and the watch-a-video-link flag.
    virtual void SetVideoMode(int mode) = 0;
    virtual void SetVideoLink(bool on) = 0;
};
