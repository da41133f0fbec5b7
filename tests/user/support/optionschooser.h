#pragma once
// The user's click on the colour button of Options' view mode shown (its
// own window `own` on the desktop): the toolkit's colour chooser opens with
// the keyboard. Included by the tests on the desktop alone.
#include "mainwindow/support/managedesktop.h"
#include "support/eventpump.h"
#include "user/optionsdialog.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <chrono>

// The title the toolkit gives its colour chooser.
inline const char* const kChooserTitle = "Pick a Color";

// The chooser's window once it has the keyboard; 0 (with the test's
// failure) where no colour button was in sight, the chooser did not open or
// did not get the keyboard.
inline Desktop::Window OpenTheColourChooser(Desktop::Window own, wxDialog* options)
{
    wxWindow* picker = nullptr;
    for (int id : {OptionsDialog::ID_CARDS_COLOUR, OptionsDialog::ID_DIAGRAM_COLOUR})
        if (wxWindow* button = options->FindWindow(id); button && button->IsShownOnScreen())
            picker = button;
    if (!picker) {
        ADD_FAILURE() << "no colour button in sight";
        return 0;
    }
    ClickOn(own, picker);
    const Desktop::Window chooser = Managed(kChooserTitle);
    if (!chooser) {
        ADD_FAILURE() << "the colour chooser did not open";
        return 0;
    }
    if (!PumpUntil([&] { return desktop->KeyboardIn() == chooser; }, std::chrono::seconds(10))) {
        ADD_FAILURE() << "the chooser did not get the keyboard";
        return 0;
    }
    return chooser;
}
