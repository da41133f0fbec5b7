#pragma once
// The kinds of activity the server runs. The vugraph type changes the play
// rules of the game (the operator enters the cards of all four seats); team
// matches and vugraph broadcasts carry the room of stored play records.
enum ActivityType : int {
    ACTIVITY_NONE = 0,  // the lobby
    ACTIVITY_COMPETITION = 1,
    ACTIVITY_TEAMS = 2,
    ACTIVITY_TOURNAMENT = 3,
    ACTIVITY_VUGRAPH = 4,
    ACTIVITY_COURSE = 5,
};
