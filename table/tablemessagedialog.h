#pragma once
// TableMessageDialog: a table message shown over the main window without
// blocking, which keeps the game paused until the user closes it (the
// tournament director has been called to the table). Each shown message
// holds one pause of the game; the game resumes when the last is closed.
// A message that goes without an answer (the session that sent it ended)
// gives its pause back as one the user closed: the host says so
// (TableHost::ShowTableMessage). A message that closes after this object
// has gone (the table's windows are being taken down) gives nothing back.
#include <wx/string.h>

#include <memory>

class Game;
class TableHost;

class TableMessageDialog {
public:
    TableMessageDialog(Game* game, TableHost& host) : game(game), host(host) {}
    TableMessageDialog(const TableMessageDialog&) = delete;
    TableMessageDialog& operator=(const TableMessageDialog&) = delete;

    void ShowAndPauseGame(const wxString& text, const wxString& caption);

    // The last message shown, and how many were shown and are still open.
    wxString lastText;
    wxString lastCaption;
    int shown = 0;
    int open = 0;

private:
    // One shown message's close: its pause back, once.
    void Closed(int pause);

    Game* game;
    TableHost& host;
    // What a message's close holds of this object: gone with it.
    std::shared_ptr<TableMessageDialog*> self = std::make_shared<TableMessageDialog*>(this);
};
