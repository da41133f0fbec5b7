/*
 * Sends the request for a log and passes what comes back to one window. Controller and frame share
 * the same ServerLog object, so boards merged into it appear only after SetLog is called on the
 * frame again.
 */
#include "table/serverlogcontroller.h"

#include "app/language.h"
#include "app/texts.h"
#include "model/board.h"
#include "model/history.h"
#include "model/serverlog.h"
#include "protocol/async.h"
#include "protocol/servercommand.h"
#include "table/serverlogframe.h"
#include "table/serverloghost.h"

namespace {

const char* const kNotAuthorized = "not authorized";

}  // namespace

ServerLogController::ServerLogController(std::shared_ptr<ServerLogHost> owner)
    : log(std::make_shared<ServerLog>()), host(std::move(owner)), self(std::make_shared<ServerLogController*>(this))
{
    // Uses the member host, because owner has been emptied by the move.
    frame = new ServerLogFrame(host ? host->GetMainWindow() : nullptr, log, host);
}

ServerLogController::~ServerLogController() = default;

void ServerLogController::Show(const CHistory* game)
{
    const CBoard* board = game ? game->board : nullptr;
    // Kept after the answer, so a log sent unasked also tries to select this board.
    requestedBoard = board ? board->number : 0;
    ServerCommand* command = host ? host->GetServerCommand() : nullptr;
    if (!command)
        return;
    std::weak_ptr<ServerLogController*> alive = self;
    command->LogGet(
        board ? board->id : 0, game ? game->id : 0,
        [alive](std::shared_ptr<ServerLog> received) {
            if (auto controller = alive.lock()) {
                (*controller)->OnLogReceived(std::move(received));
                (*controller)->ShowWindow();
            }
        },
        [alive](const Async& reply) {
            if (auto controller = alive.lock())
                (*controller)->OnLogReply(reply);
        });
}

void ServerLogController::OnLogReply(const Async& reply)
{
    // Shows the log held at this moment, without waiting for another.
    if (reply.success) {
        ShowWindow();
        return;
    }
    if (!host)
        return;
    if (reply.Text() == kNotAuthorized)
        host->ShowMessageBox(Tr("MSG_SERVERLOG_NOT_FOR_CLUBS"), Tr("STR_UNAVAILABLE"), host->GetMainWindow(), wxOK,
                             wxOK | wxYES);
    else
        host->SystemMessage(Tr("MSG_SERVERLOG_UNAVAILABLE").utf8_string());
}

void ServerLogController::OnLogReceived(std::shared_ptr<ServerLog> received)
{
    if (!received)
        return;
    // With boards 1 and 2 held and 2 and 3 received, board 1 stays, 2 is replaced and 3 is added.
    if (*received == *log) {
        for (auto& board : received->boards)
            log->boards[board.first] = board.second;
    } else {
        log = std::move(received);
    }
    // SetLog refills the board list and selects its last entry, so the wanted board must be
    // selected afterwards. If it isn't listed, the last one stays.
    frame->SetLog(log);
    frame->SelectBoard(requestedBoard);
}

void ServerLogController::ShowWindow()
{
    if (host)
        host->ShowFrame(frame, true, true);
}
