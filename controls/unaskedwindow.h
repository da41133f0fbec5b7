#pragma once
// The one door for a window the program brings up without the user's doing
// (the board-results window at a board's end, the bidding box at his turn
// and at each new board, a private chat window a line of someone opens):
// it comes in sight without the keyboard, the same under every desktop,
// and the keys go on where the user types.
//
// - The desktop is told before the map to give it no keyboard (its input
//   hint), not only not to focus it as it maps it: a tiling desktop (i3)
//   gives a newly mapped tiled window the focus whatever the toolkit asks,
//   and one whose focus follows the mouse gives it to a window mapped under
//   the resting pointer. Once the window has been in sight a second, the
//   desktop may give it the keyboard again: the user's click on it or his
//   window switch brings it the keys.
// - On top: it stands above the program's other windows where the desktop
//   lets a program stack them (a floating window under i3; never a tiled
//   one above the floating ones: app/gtkstacking.h).
// - A window shown already is restacked alone: where the keys are is left
//   as it is (the user may have clicked into it).
//
// A feature asks this door rather than raising or focusing windows itself.
// The boxes that come by themselves (controls/unaskeddialog.h) keep their
// richer rule of turns and share its pieces: the second in sight
// (UnaskedKeys::Sight), the input hint and the desktop's raise.
class wxTopLevelWindow;

enum class UnaskedStacking {
    // Above the program's other windows (a player's board results, the
    // bidding box).
    OnTop,
    // Where the desktop maps it (a director's board results, which the
    // windows he works in keep above them).
    AsMapped,
};

enum class UnaskedKeyboard {
    // None for its first second in sight (unless the user presses on it
    // in the program's own area meanwhile), then at the desktop's word.
    AfterASecondInSight,
    // Not given as it maps; the desktop's at once after (a private window,
    // not raised, which a click on its title bar gives the keys at once).
    NotAsItMaps,
};

// Brings the top-level window in sight without the keyboard (see above).
void BringUpUnasked(wxTopLevelWindow* window, UnaskedStacking stacking = UnaskedStacking::OnTop,
                    UnaskedKeyboard keyboard = UnaskedKeyboard::AfterASecondInSight);

// The user asked for the window (his command, his key): it takes the
// keyboard as any window does, its first second in sight or not.
void AcceptKeyboardAtUsersWord(wxTopLevelWindow* window);

// Whether the window still refuses the keyboard for its first second in
// sight since the door brought it up.
bool RefusesKeyboardStill(const wxTopLevelWindow* window);
