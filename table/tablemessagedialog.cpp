#include "table/tablemessagedialog.h"

#include "model/game.h"
#include "table/tablehost.h"

void TableMessageDialog::ShowAndPauseGame(const wxString& text, const wxString& caption)
{
    lastText = text;
    lastCaption = caption;
    ++shown;
    ++open;
    // The pause belongs to the board on the table now: closing the message
    // after a new board gives nothing back.
    const int pause = game ? game->TakePause() : 0;
    Game* paused = game;
    TableHost* owner = &host;
    int* stillOpen = &open;
    host.ShowTableMessage(text, caption, [paused, pause, owner, stillOpen]() {
        --*stillOpen;
        if (paused)
            paused->GiveBackPause(pause);
        owner->UpdateControls();
    });
}
