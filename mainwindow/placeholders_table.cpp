#include "mainwindow/placeholders_table.h"

#include "controls/controlservices.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "model/board.h"
#include "model/history.h"
#include "protocol/servercommand.h"

void ServerLogController::Show(const CHistory* game)
{
    if (!command)
        return;
    const int board = game && game->board ? game->board->id : 0;
    const int record = game ? game->id : 0;
    command->LogGet(board, record, nullptr);
}
