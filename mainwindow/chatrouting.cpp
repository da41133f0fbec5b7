/*
 * Decides how chat behaves without touching a window: callers pass plain facts and get back
 * headers, colours, channels, window points or refusals to apply. An incoming line goes through
 * RouteIncoming for the communication area and, where that result sets showPrivate, through
 * RoutePrivate for the partner's window. A typed line goes the other way: BuildTargets makes the
 * list, DefaultTarget picks its entry, and ResolveTarget turns the chosen text into a channel and
 * receiver. Only ChatCells keeps state between calls, the set of taken cells; GridPosition also
 * moves the origin that its caller stores.
 */
#include "mainwindow/chatrouting.h"

#include "app/language.h"
#include "controls/controlservices.h"
#include "protocol/protocoltypes.h"

#include <algorithm>

namespace chatrules {

namespace {

// Bytes that are not valid UTF-8 give an empty string, so a malformed name vanishes from a header
// instead of showing as garbage.
wxString Utf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}

wxString UserLink(const std::string& name)
{
    return Utf8(MakeUserLink(name));
}

}  // namespace

wxString Lower(const char* key)
{
    return controlsvc::Text(key).Lower();
}

// The tournament role drops the name altogether, so such a header has no user link to click; the
// other roles add their mark after the link.
wxString RoleName(const std::string& name, int role)
{
    switch (role) {
    case CHAT_ROLE_TEACHER: return UserLink(name) + controlsvc::Text("USER_ROLE_TEACHER_POSTFIX");
    case CHAT_ROLE_DIRECTOR: return UserLink(name) + controlsvc::Text("USER_ROLE_TOURNAMENT_DIRECTOR_POSTFIX");
    case CHAT_ROLE_COMMENTATOR: return UserLink(name) + controlsvc::Text("USER_ROLE_COMMENTATOR_POSTFIX");
    case CHAT_ROLE_TOURNAMENT: return controlsvc::Text("USER_ROLE_TOURNAMENT");
    default: return UserLink(name);
    }
}

int RoleKind(int role)
{
    switch (role) {
    case CHAT_ROLE_TEACHER: return KIND_TEACHER;
    case CHAT_ROLE_DIRECTOR: return KIND_DIRECTOR;
    case CHAT_ROLE_COMMENTATOR: return KIND_COMMENTATOR;
    default: return KIND_ORDINARY;
    }
}

// The role sets the colour first and the channel may then override it. A channel without a case
// keeps that colour with an empty header, no sound and no private window.
ChatRoute RouteIncoming(const ChatLine& line, const ChatFacts& facts)
{
    ChatRoute route;
    wxString sender = RoleName(line.sender, line.role);
    const wxString tableLink = Utf8(MakeJoinLink(line.table));
    route.kind = RoleKind(line.role);
    const wxString to = " " + Lower("STR_TO") + " ";

    switch (line.channel) {
    case CHAT_PRIVATE:
    case CHAT_LEFT_OPPONENT:
    case CHAT_RIGHT_OPPONENT:
    case CHAT_DIRECTOR:
        // Only a sender without a coloured role gets the private colour: a teacher's private line
        // stays in the teacher colour.
        if (line.channel == CHAT_PRIVATE && route.kind == KIND_ORDINARY)
            route.kind = KIND_PRIVATE;
        if (line.channel == CHAT_DIRECTOR)
            route.kind = KIND_DIRECTOR;
        // The user's own line coming back names just the receiver. It neither sounds nor sets
        // rememberSender, otherwise a reply to the last sender would go to the user himself.
        if (line.sender == facts.userName) {
            route.header = controlsvc::Text("STR_PRIVATE") + to + Utf8(line.receiver);
        } else {
            route.rememberSender = true;
            // False when the line is between two other people; the header then has to name the
            // receiver as well.
            const bool toUser = line.receiver == facts.userName;
            if (toUser && facts.directorRight && !line.table.empty())
                sender += " " + Lower("STR_AT") + " " + tableLink;
            route.header = controlsvc::Text("STR_PRIVATE") + " " + Lower("STR_FROM") + " " + sender;
            if (!toUser)
                route.header += to + RoleName(line.receiver, line.channel == CHAT_DIRECTOR ? CHAT_ROLE_DIRECTOR : 0);
            route.playSound = facts.privateSound;
        }
        // Lines to or from the left and right opponents are headed as private but stay in the
        // communication area.
        route.showPrivate = line.channel == CHAT_PRIVATE || line.channel == CHAT_DIRECTOR;
        break;
    case CHAT_TABLE:
        route.header = sender;
        break;
    case CHAT_SPECTATORS:
        route.header = sender + to + controlsvc::Text("FMAIN_CHAT_SPECTATORS");
        break;
    case CHAT_EXPLANATION:
        route.header = sender + to + Lower("FMAIN_CHAT_EXPLANATION");
        break;
    case CHAT_LOBBY:
        if (facts.inLobby) {
            route.header = sender + " " + Lower("STR_AT") + " " + tableLink;
            // tableInfo may be unset, and calling an empty std::function throws, hence the test
            // before the call.
            const std::string info = facts.tableInfo ? facts.tableInfo(line.table) : std::string();
            if (!info.empty())
                route.header += " " + Utf8(info);
        } else {
            route.header = sender + to + controlsvc::Text("STR_LOBBY");
        }
        break;
    case CHAT_ALL:
        route.header = sender + to + Lower("FMAIN_CHAT_ALL");
        break;
    case CHAT_BROADCAST_SPECTATORS:
        route.header = sender + to + Lower("FMAIN_CHAT_BROADCAST_SPECTATORS");
        break;
    case CHAT_SERVER:
        route.kind = KIND_SYSTEM;
        route.header = line.sender.empty() ? wxString("Server") : sender;
        route.playSound = facts.privateSound;
        break;
    default:
        break;
    }
    return route;
}

// The partner chosen here decides which window takes the line: the receiver for the user's own
// lines, the sender for lines to the user.
PrivateRoute RoutePrivate(const ChatLine& line, const std::string& userName)
{
    PrivateRoute route;
    route.header = RoleName(line.sender, line.role);
    const wxString to = " " + Lower("STR_TO") + " ";
    if (line.sender == userName) {
        route.partner = line.receiver;
        route.kind = KIND_SYSTEM;
    } else if (line.receiver == userName) {
        route.partner = line.sender;
        route.kind = KIND_ORDINARY;
        if (line.channel == CHAT_DIRECTOR)
            route.header += to + controlsvc::Text("STR_TD");
    } else {
        // A line between two others. It goes to the receiver's window in the director colour,
        // unless it is a plain private line from a sender without a role, which goes to the
        // sender's window. With Bob writing to Cid on CHAT_PRIVATE, role 0 gives partner Bob and a
        // header naming Cid too; role 2 gives partner Cid.
        route.partner = line.receiver;
        route.kind = KIND_DIRECTOR;
        if (line.channel == CHAT_PRIVATE && line.role == 0) {
            route.partner = line.sender;
            route.header += to + UserLink(line.receiver);
        }
    }
    // Must follow the choice of partner above, which the last branch may change twice.
    route.fromPartner = route.partner == line.sender;
    return route;
}

ChatLine ExplanationLine(const std::string& bidText, const std::string& explanation, const std::string& player,
                         const std::string& userName)
{
    ChatLine line;
    line.text = bidText + " = " + explanation;
    line.sender = player;
    line.receiver = userName;
    line.channel = CHAT_EXPLANATION;
    return line;
}

wxString NotDeliveredText(int reason, const std::string& name)
{
    switch (reason) {
    case 1: return controlsvc::Text("MSG_CHAT_NOT_DELIVERED_PARTNER");
    case 2: return controlsvc::Text("MSG_CHAT_NOT_DELIVERED_TEAMS");
    case 3: return controlsvc::Text("MSG_CHAT_NOT_DELIVERED_TOURNAMENT");
    case 4: return controlsvc::Text("MSG_CHAT_NOT_DELIVERED_FROZEN");
    case 5: return controlsvc::Text("MSG_CHAT_NOT_DELIVERED_NOT_ONLINE", Utf8(name));
    case 6: return controlsvc::Text("MSG_CHAT_NOT_DELIVERED_VUGRAPH");
    default: return wxString();
    }
}

// Cells fill each column downwards before the next one starts. On a 1920 x 1080 display with
// origin (100, 100) there are 4 columns and 3 rows: cell 1 is at (100, 400), cell 3 at (500, 100),
// and cell 12 wraps to (130, 130).
wxPoint GridPosition(int cell, const GridFacts& facts, wxPoint& origin)
{
    // With no window shown the grid starts anew, directly left of the main window, or near its
    // left edge when there is no room; the cell number plays no part.
    if (!facts.anyOccupied) {
        origin = wxPoint(facts.mainWindow.x - GRID_WIDTH, facts.mainWindow.y);
        if (origin.x < 0)
            origin = wxPoint(10, facts.mainWindow.y + 60);
        return origin;
    }

    const int width = facts.display.GetWidth();
    const int height = facts.display.GetHeight();
    // The grid follows the window in cell 0, so moving that window moves the places of the later
    // ones.
    if (facts.hasCellZero)
        origin = facts.cellZero;
    if (origin.x < 0)
        origin.x = 10;
    if (origin.x > width - GRID_WIDTH)
        origin.x = width - GRID_WIDTH;
    if (origin.y < 0)
        origin.y = 60;
    if (origin.y > height - GRID_HEIGHT)
        origin.y = height - GRID_HEIGHT;

    // Example of the reversed grid: origin (1500, 700) on 1920 x 1080 leaves room for one cell.
    // Counting backwards gives 4 columns and 3 rows, and the origin becomes (300, 100). Cell 0
    // gets slot 11, column 3 and row 2, which is (1500, 700) again; cell 1 goes above it.
    int columns = (width - origin.x) / GRID_WIDTH;
    int rows = (height - origin.y) / GRID_HEIGHT;
    int cells = columns * rows;
    int slot = cell;
    if (cells == 0 || cells == 1) {
        // Too little room right of and below the origin: the grid grows
        // backwards from it, cell 0 in its last slot.
        columns = (origin.x + GRID_WIDTH) / GRID_WIDTH;
        rows = (origin.y + GRID_HEIGHT) / GRID_HEIGHT;
        origin = wxPoint(origin.x + GRID_WIDTH - GRID_WIDTH * columns, origin.y + GRID_HEIGHT - GRID_HEIGHT * rows);
        cells = columns * rows;
        slot = cells - 1 - cell;
        // A display smaller than one cell yields no columns or no rows; both counts are forced to
        // 1 because they are divisors below.
        if (cells <= 0) {
            rows = 1;
            cells = 1;
            slot = -cell;
        }
    }
    // Beyond the cells of a reversed grid the windows cascade down and
    // right from the place of cell 0, one step a window.
    int beyond = 0;
    // With 12 reversed cells, cell 12 has slot -1: it takes slot 11, the place of cell 0, shifted
    // by one step of 30.
    if (slot < 0) {
        beyond = -slot;
        slot = cells - 1;
    }
    const int wrap = slot / cells;
    const int rest = slot % cells;
    const int column = rest / rows;
    const int row = rest % rows;
    const wxPoint point(origin.x + GRID_WIDTH * column + GRID_CASCADE * (wrap + beyond),
                        origin.y + GRID_HEIGHT * row + GRID_CASCADE * (wrap + beyond));
    // Only the new window's top left corner is tested against the active window. The origin stays
    // updated even when no point is given.
    if (facts.hasActive && facts.active.Contains(point))
        return wxPoint(-1, -1);
    return point;
}

// Gaps are filled first: with 0 and 2 taken the answer is 1. The input needs no order.
int FirstFreeCell(const std::vector<int>& taken)
{
    int cell = 0;
    while (std::find(taken.begin(), taken.end(), cell) != taken.end())
        ++cell;
    return cell;
}

// Either callback may be empty; without a stored place and a grid point, point stays (-1, -1).
CellPlace ChatCells::Take(const std::function<bool(int)>& restore, const std::function<wxPoint(int)>& gridPoint)
{
    CellPlace place;
    place.cell = FirstFreeCell(std::vector<int>(taken.begin(), taken.end()));
    place.stored = restore && restore(place.cell);
    if (!place.stored && gridPoint)
        place.point = gridPoint(place.cell);
    // Marked as taken only after both callbacks, so that gridPoint still sees the cells of the
    // other windows alone.
    taken.insert(place.cell);
    return place;
}

// Freeing a cell that is not taken does nothing, so a second call cannot overwrite the stored
// place.
void ChatCells::Free(int cell, const std::function<void(int)>& save)
{
    if (taken.count(cell) == 0)
        return;
    if (save)
        save(cell);
    taken.erase(cell);
}

namespace {

// Entries are later found by their text alone, so two with the same translation could not be told
// apart. The later channel wins, in the earlier entry's position.
void AddTarget(std::vector<ChatTarget>& targets, const char* key, int channel)
{
    const wxString text = controlsvc::Text(key);
    for (ChatTarget& target : targets) {
        if (target.text.CmpNoCase(text) == 0) {
            target.channel = channel;
            return;
        }
    }
    targets.push_back({text, channel});
}

void AddVisitorTargets(std::vector<ChatTarget>& targets, const TargetFacts& facts)
{
    if (facts.tableAllowed)
        AddTarget(targets, "FMAIN_CHAT_FULL", CHAT_TABLE);
    if (facts.lobbyAllowed)
        AddTarget(targets, "FMAIN_CHAT_LOBBY", CHAT_LOBBY);
}

}  // namespace

// The order matters, because DefaultTarget selects by index: a spectator's first entry is the
// spectators' channel, and the table follows when allowed.
std::vector<ChatTarget> BuildTargets(const TargetFacts& facts)
{
    std::vector<ChatTarget> targets;
    if (facts.chair >= 0 && facts.chair <= 3) {
        AddTarget(targets, "FMAIN_CHAT_FULL", CHAT_TABLE);
        AddTarget(targets, "FMAIN_CHAT_SPECTATORS", CHAT_SPECTATORS);
        AddTarget(targets, "FMAIN_CHAT_LEFT", CHAT_LEFT_OPPONENT);
        AddTarget(targets, "FMAIN_CHAT_RIGHT", CHAT_RIGHT_OPPONENT);
        AddTarget(targets, "FMAIN_CHAT_EXPLANATION", CHAT_EXPLANATION);
        AddTarget(targets, "FMAIN_CHAT_LOBBY", CHAT_LOBBY);
    } else if (facts.chair == 4) {
        AddTarget(targets, "FMAIN_CHAT_SPECTATORS", CHAT_SPECTATORS);
        AddVisitorTargets(targets, facts);
    } else if (facts.chair == 5) {
        AddVisitorTargets(targets, facts);
    } else if (facts.lobbyAllowed) {
        AddTarget(targets, "FMAIN_CHAT_LOBBY", CHAT_LOBBY);
    }
    if (facts.tournament)
        AddTarget(targets, "FMAIN_CHAT_TOURNAMENT_DIRECTOR", CHAT_DIRECTOR);
    if (facts.directorRight || facts.roleLevel >= 40) {
        AddTarget(targets, "FMAIN_CHAT_ALL", CHAT_ALL);
        AddTarget(targets, "FMAIN_CHAT_BROADCAST_SPECTATORS", CHAT_BROADCAST_SPECTATORS);
    }
    return targets;
}

int DefaultTarget(size_t count, bool directorRight, int chair)
{
    if (count == 0)
        return -1;
    // A watching director gets index 1 if there are two or more entries; with a single entry the
    // limit below brings it back to 0.
    const int wanted = directorRight && chair == 4 ? 1 : 0;
    return std::min(wanted, static_cast<int>(count) - 1);
}

SendTarget ResolveTarget(const wxString& targetText, const std::vector<ChatTarget>& targets, const SendFacts& facts)
{
    SendTarget out;
    const ChatTarget* found = nullptr;
    for (const ChatTarget& target : targets) {
        if (target.text.CmpNoCase(targetText) == 0) {
            found = &target;
            break;
        }
    }
    // Text that matches no entry is taken as a user name and makes a private line, except to the
    // user himself in whatever case he types it.
    if (!found) {
        wxString receiver = targetText;
        receiver.Trim(true).Trim(false);
        if (receiver.CmpNoCase(wxString::FromUTF8(facts.userName)) == 0) {
            out.refusal = "MSG_MESSAGE_TO_SELF";
            return out;
        }
        out.send = true;
        out.channel = CHAT_PRIVATE;
        out.receiver = receiver.utf8_string();
        return out;
    }

    out.channel = found->channel;
    // The list and the facts arrive separately, so the seat and the opponent are checked here even
    // though the entry was offered.
    const bool seated = facts.chair >= 0 && facts.chair <= 3;
    switch (found->channel) {
    case CHAT_LEFT_OPPONENT:
        if (!seated || facts.leftOpponent.empty()) {
            out.refusal = "MSG_NO_LEFT_OPPONENT";
            return out;
        }
        out.receiver = facts.leftOpponent;
        break;
    case CHAT_RIGHT_OPPONENT:
        if (!seated || facts.rightOpponent.empty()) {
            out.refusal = "MSG_NO_RIGHT_OPPONENT";
            return out;
        }
        out.receiver = facts.rightOpponent;
        break;
    // Only the outgoing channel changes; the entry itself keeps CHAT_LOBBY, so the same list
    // serves inside and outside the lobby.
    case CHAT_LOBBY:
        if (facts.inLobby)
            out.channel = CHAT_TABLE;
        break;
    default:
        break;
    }
    out.send = true;
    return out;
}

bool AcceptsTargetCharacter(int character, int length, int selected)
{
    if (character < 32 || character == 127)
        return true;
    // Selected characters are about to be replaced and do not count: a full text of 10 refuses
    // another character, but with 3 selected 7 remain and it is accepted.
    return length - selected < TARGET_LIMIT;
}

}  // namespace chatrules
