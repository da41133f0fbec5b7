#include "table/tablemessagedialog.h"

#include "model/game.h"
#include "table/tablehost.h"

void TableMessageDialog::ShowAndPauseGame(const wxString& text, const wxString& caption)
{
    lastText = text;
    lastCaption = caption;
    ++shown;
    ++open;
    if (game)
        game->SetPaused(true);
    Game* paused = game;
    TableHost* owner = &host;
    int* stillOpen = &open;
    host.ShowTableMessage(text, caption, [paused, owner, stillOpen]() {
        --*stillOpen;
        if (paused)
            paused->SetPaused(false);
        owner->UpdateControls();
    });
}
