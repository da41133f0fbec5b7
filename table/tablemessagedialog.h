#pragma once
// TableMessageDialog: a table message shown over the main window without
// blocking, which keeps the game paused until the user closes it (the
// tournament director has been called to the table). Each shown message
// holds one pause of the game; the game resumes when the last is closed.
#include <wx/string.h>

class Game;
class TableHost;

class TableMessageDialog {
public:
    TableMessageDialog(Game* game, TableHost& host) : game(game), host(host) {}

    void ShowAndPauseGame(const wxString& text, const wxString& caption);

    // The last message shown, and how many were shown and are still open.
    wxString lastText;
    wxString lastCaption;
    int shown = 0;
    int open = 0;

private:
    Game* game;
    TableHost& host;
};
