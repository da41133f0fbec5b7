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
    // Closed at most once, whichever way the message goes, and only while
    // this object lives.
    auto owner = std::make_shared<std::weak_ptr<TableMessageDialog*>>(self);
    host.ShowTableMessage(text, caption, [owner, pause]() {
        const std::shared_ptr<TableMessageDialog*> alive = owner->lock();
        owner->reset();
        if (alive)
            (*alive)->Closed(pause);
    });
}

void TableMessageDialog::Closed(int pause)
{
    --open;
    if (game)
        game->GiveBackPause(pause);
    host.UpdateControls();
}
