#pragma once
// The link to the game server as every feature sees it: the program's one
// command sender. A feature host composes this role instead of declaring the
// sender again; the main window implements it once (ClientFrameRoles), tests
// use FakeServerLink.
class ServerCommand;

class ServerLink {
public:
    virtual ~ServerLink() = default;
    // The command sender; null while there is none.
    virtual ServerCommand* GetServerCommand() = 0;
};
