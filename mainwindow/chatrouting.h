#pragma once
// The rules of the chat, apart from its windows: how an incoming line is
// headed, coloured and routed (the communication area, a private window,
// the private-message sound), how a sender is named by role, the texts of
// undelivered lines, where private windows go on their screen grid, which
// chat targets a user has and where a typed line goes. The chat handler and
// the communication panel apply them; tests check them as tables.
//
// Texts from the server are UTF-8; headers hold chat links (0x02 "$" user
// 0x02, 0x02 "@" table 0x02) that the output views show as links.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

// Line kinds: the text colours of chat and status lines.
enum ChatLineKind : int {
    KIND_COMMENTATOR = 0,
    KIND_NOT_DELIVERED = 1,
    KIND_PRIVATE = 3,
    KIND_ORDINARY = 4,
    KIND_SYSTEM = 5,
    KIND_TEACHER = 6,
    KIND_DIRECTOR = 7,
};

// Role bits of a chat line's sender.
enum ChatRole : int { CHAT_ROLE_TEACHER = 1, CHAT_ROLE_DIRECTOR = 2, CHAT_ROLE_COMMENTATOR = 4, CHAT_ROLE_TOURNAMENT = 8 };

// One incoming chat line as the server sends it.
struct ChatLine {
    std::string text;
    std::string sender;
    std::string receiver;
    std::string table;
    int channel = 0;
    int role = 0;
};

// What routing needs to know of the logged-in user and the lobby.
struct ChatFacts {
    std::string userName;
    bool directorRight = false;
    bool inLobby = false;
    bool privateSound = false;  // the Beep2 setting
    // The info text ("[M 0-99 F]") of a table of that name in the current
    // activity; empty when there is none.
    std::function<std::string(const std::string&)> tableInfo;
};

// Where and how an incoming line shows in the communication area.
struct ChatRoute {
    int kind = KIND_ORDINARY;
    wxString header;
    bool playSound = false;       // the private-message sound
    bool rememberSender = false;  // the sender becomes the last private sender
    bool showPrivate = false;     // also into the partner's private window
};

// The same line in a private window.
struct PrivateRoute {
    std::string partner;
    int kind = KIND_ORDINARY;
    wxString header;
    bool fromPartner = false;  // the partner sent it (recent-partner order)
};

namespace chatrules {

// A translated text lower-cased character by character.
wxString Lower(const char* key);
// The sender as headers show him: a user link with the role's mark, or the
// word for "Tournament" alone.
wxString RoleName(const std::string& name, int role);
// The colour kind of a sender's role.
int RoleKind(int role);
ChatRoute RouteIncoming(const ChatLine& line, const ChatFacts& facts);
PrivateRoute RoutePrivate(const ChatLine& line, const std::string& userName);
// The explanation of a call as a chat line of its player (channel 5).
ChatLine ExplanationLine(const std::string& bidText, const std::string& explanation, const std::string& player,
                         const std::string& userName);
// Why a line was not delivered (reasons 1-6; any other reason: empty).
wxString NotDeliveredText(int reason, const std::string& name);

// ---- the grid of private windows -----------------------------------------
constexpr int GRID_WIDTH = 400;
constexpr int GRID_HEIGHT = 300;
constexpr int GRID_CASCADE = 30;

struct GridFacts {
    bool anyOccupied = false;
    wxPoint mainWindow;
    // The position of the first window (in name order) that has cell 0.
    bool hasCellZero = false;
    wxPoint cellZero;
    wxSize display;
    // The active chat window's rectangle, when one is active.
    bool hasActive = false;
    wxRect active;
};
// The point for a window of that cell; (-1, -1) leaves the window where the
// system put it. `origin` is the stored grid origin, read and updated.
wxPoint GridPosition(int cell, const GridFacts& facts, wxPoint& origin);
// The smallest cell number that is not taken.
int FirstFreeCell(const std::vector<int>& taken);

// Where a private window shown goes.
struct CellPlace {
    int cell = 0;
    bool stored = false;    // at the place stored under its cell
    wxPoint point{-1, -1};  // else the cell's grid point; (-1, -1): none
};

// The cells of the private windows shown. A window shown takes the smallest
// free cell and the place stored under that cell ("ChatPos<cell>"), or the
// cell's grid point where none is stored; closed, it saves where it stands
// under that cell (whichever cell it stood in before) and frees the cell.
class ChatCells {
public:
    // `restore` puts the window at the place stored under the cell and
    // tells whether one was stored; `gridPoint` gives the cell's grid point,
    // asked only where none was (while the cell is still free).
    CellPlace Take(const std::function<bool(int cell)>& restore, const std::function<wxPoint(int cell)>& gridPoint);
    // `save` stores the window's place under the cell, then the cell is free.
    void Free(int cell, const std::function<void(int cell)>& save);
    void Clear() { taken.clear(); }
    const std::set<int>& Taken() const { return taken; }

private:
    std::set<int> taken;
};

// ---- chat targets ---------------------------------------------------------
struct ChatTarget {
    wxString text;
    int channel = 0;
};

struct TargetFacts {
    int chair = -1;               // 0-3 seat, 4 spectator, 5 visitor, -1 none
    bool tableAllowed = true;     // option entry 6
    bool lobbyAllowed = true;     // option entry 7
    bool tournament = false;      // the current activity is a tournament
    bool directorRight = false;
    int roleLevel = 0;
};
// The target entries in their order; an entry whose text another has
// already (ignoring case) only replaces that entry's channel.
std::vector<ChatTarget> BuildTargets(const TargetFacts& facts);
// The entry selected after a rebuild and after a line is sent: 1 for a
// director who watches, else 0, never past the last; -1 when empty.
int DefaultTarget(size_t count, bool directorRight, int chair);

// Where a typed line goes.
struct SendTarget {
    bool send = false;
    int channel = 0;
    std::string receiver;
    const char* refusal = nullptr;  // a status line's key when nothing is sent
};

struct SendFacts {
    std::string userName;
    int chair = -1;
    bool inLobby = false;
    std::string leftOpponent;   // the player in the next seat, when seated
    std::string rightOpponent;  // the player in the previous seat
};
SendTarget ResolveTarget(const wxString& targetText, const std::vector<ChatTarget>& targets, const SendFacts& facts);

// The target box takes at most 10 typed characters: whether a typed
// character (its code) goes into a text of `length` characters of which
// `selected` are selected (and so replaced). Control keys always pass.
constexpr int TARGET_LIMIT = 10;
bool AcceptsTargetCharacter(int character, int length, int selected);

}  // namespace chatrules
