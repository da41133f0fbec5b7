/*
 * Runs the options dialog modally and, once it is accepted, saves the configuration and brings the
 * open windows up to date. The parts are read after the dialog closes, and those that are null are
 * passed over.
 */
#include "mainwindow/optionscommand.h"

#include "app/config.h"
#include "app/err.h"
#include "lobby/tablesframe.h"
#include "mainwindow/clientframe.h"
#include "table/tablecontroller.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "user/contactsframe.h"
#include "user/identitycontroller.h"
#include "user/optionsdialog.h"

void ShowOptions(ClientFrame& frame, const MainWindowParts& parts)
{
    Err::Guard("ClientFrame::ShowOptions()", [&] {
        // Done before the dialog opens, so it also happens when the user cancels.
        TheConfig().SaveWindowSizeAndPosition(&frame);
        OptionsDialog dialog(&frame, OptionsDialog::ID_DIALOG, "Options", wxDefaultPosition, wxSize(400, 300),
                             wxDEFAULT_DIALOG_STYLE);
        // Any result but wxOK returns before Save and the updates below.
        if (dialog.ShowModal() != wxOK)
            return;
        TheConfig().Save();
        if (dialog.appearanceChanged) {
            if (parts.contactsFrame)
                parts.contactsFrame->UpdateGUI();
            if (parts.boardResultFrame)
                parts.boardResultFrame->UpdateGUI();
            if (parts.tablesFrame)
                parts.tablesFrame->UpdateGUI();
            if (parts.competitionResultFrame)
                parts.competitionResultFrame->UpdateGUI();
            if (parts.vugraphOperatorFrame)
                parts.vugraphOperatorFrame->UpdateGUI();
            if (parts.tournamentDirectorFrame)
                parts.tournamentDirectorFrame->UpdateGUI();
            if (parts.tournamentController)
                parts.tournamentController->updateAllInfo();
            if (parts.identityController)
                parts.identityController->UpdateFonts();
            frame.UpdateSize(1);
            // The table is redrawn last, after the fonts and the frame's size have been updated.
            if (parts.tableController)
                parts.tableController->RedrawAll();
        }
        // Outside the block above: an accepted dialog repaints the frame even when the appearance
        // did not change.
        frame.Refresh();
    });
}
