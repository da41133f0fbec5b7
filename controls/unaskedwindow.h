#pragma once
// The one door for a window the program brings up without the user's doing
// (the board-results window at a board's end, the bidding box at his turn
// and at each new board, a vote or a claim to answer, a private chat window
// a line of someone opens, a tournament's information that came after he
// went on): it comes in sight without the keyboard, the same under every
// desktop, and the keys go on where the user types.
//
// - The desktop is told before the map not to focus it as it maps it and,
//   for its first second in sight, to give it no keyboard at all (its input
//   hint): a desktop whose focus follows the mouse would give it to a
//   window mapped under the resting pointer. Then the desktop may give it
//   the keyboard again: the user's click on it or his window switch brings
//   it the keys. A press of his in it meanwhile is his turn to it: it takes
//   the keys at once (a call clicked in the bidding box, then his arrows).
// - On top: raised once the desktop has mapped it, above the program's
//   other windows where the desktop lets a program stack them (a floating
//   window under i3). A window the desktop tiles is never raised: i3 takes
//   that for a request to activate it, and a tiled window raised by hand
//   would cover the floating ones (app/gtkstacking.h).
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
