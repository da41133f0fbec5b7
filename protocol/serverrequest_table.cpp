// Handlers of the table list of an activity, single updates and removals of
// listed tables, the parameters of the user's own table (positional and
// key/value form) and the users seated at a table. Each message is read whole
// before a table changes, so a damaged message leaves the tables as they were.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/activityprocess.h"
#include "model/carousel.h"
#include "model/collection.h"
#include "model/table.h"
#include "protocol/messageroutes.h"
#include "protocol/coreservices.h"
#include "protocol/messagereader.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/serverrequest_texts.h"
#include "protocol/settingsservices.h"
#include "protocol/tablecontrollerservices.h"
#include "protocol/tournamentsorttext.h"

namespace {

// Servers before this version send no sort text with a table update.
constexpr int kVersionWithUpdateSortText = 60570;

// One table's changes, read from a message and applied later.
using TableChange = std::function<void(Table&)>;

// Runs the changes in the order they were read, so when a key/value message repeats a field the
// later value stays.
void Apply(const std::vector<TableChange>& changes, Table& table)
{
    for (const TableChange& change : changes)
        change(table);
}

// The positional record from field `first` (1 the number, 2 the host) on.
std::vector<TableChange> ReadPositional(MessageReader& in, int first)
{
    // TableParameters passes 1 and lets this function read the number. TableParametersUpdate
    // passes 2, because it has already taken the number from the message to find the table;
    // reading it again here would shift every later field by one.
    std::vector<TableChange> c;
    if (first <= 1) {
        const int number = in.Int("table number");
        c.push_back([number](Table& t) { t.number = number; });
    }
    // The order of these reads is the field order of the message and must not change. Note that
    // "flag 3" arrives before "flag 2".
    const std::string host = in.Text();
    const std::string label = in.Text();
    const int scoring = in.Int("scoring");
    const int mode = in.Int("mode");
    const int tableValue = in.Int("table value");
    const int lowest = in.Int("lowest level");
    const int highest = in.Int("highest level");
    const bool undo = in.Bool("undo allowed");
    const int value1 = in.Int("first value");
    const int value2 = in.Int("second value");
    const bool moderated = in.Bool("flag 3");
    const bool flag = in.Bool("flag 2");
    const bool open = in.Bool("open");
    const bool reserved = in.Bool("reserved");
    // The last two fields may be missing. Their defaults are applied like sent values, so a
    // message that ends early sets carousel to false and state to 0 on the table.
    const bool carousel = in.BoolOr(false, "carousel");
    const int state = in.IntOr(0, "state");
    // Captures by value, since the change runs after this function has returned and its locals are
    // gone.
    c.push_back([=](Table& t) {
        t.host = host;
        t.label = label;
        t.scoring = scoring;
        t.mode = mode;
        t.tableValue = tableValue;
        t.lowestLevel = lowest;
        t.highestLevel = highest;
        t.undoAllowed = undo;
        t.value1 = value1;
        t.value2 = value2;
        t.moderated = moderated;
        t.flag = flag;
        t.open = open;
        t.reserved = reserved;
        t.carousel = carousel;
        t.state = state;
    });
    return c;
}

// The key/value form: pairs while fields remain; a key outside 1-18 carries
// no value.
std::vector<TableChange> ReadKeyValues(MessageReader& in)
{
    // Only keys present in the message produce a change, so fields not named keep their value in
    // the table. The positional form, in contrast, overwrites its whole set.
    std::vector<TableChange> c;
    while (in.FieldsRemain()) {
        // The key decides how the next field is read. The fields 7, 2, 18, 1 give scoring 2 and
        // state 1. A new key that carries a value needs its own case, or its value would be taken
        // for the next key.
        const int key = in.Int("parameter key");
        switch (key) {
        // Both keys set the host; if a message holds both, the later one wins.
        case 1:
        case 6: {
            const std::string v = in.Text();
            c.push_back([v](Table& t) { t.host = v; });
            break;
        }
        case 2: {
            const std::string v = in.Text();
            c.push_back([v](Table& t) { t.label = v; });
            break;
        }
        case 3: { const bool v = in.Bool("flag 3"); c.push_back([v](Table& t) { t.moderated = v; }); break; }
        case 4: { const bool v = in.Bool("reserved"); c.push_back([v](Table& t) { t.reserved = v; }); break; }
        case 5: { const int v = in.Int("number"); c.push_back([v](Table& t) { t.number = v; }); break; }
        case 7: { const int v = in.Int("scoring"); c.push_back([v](Table& t) { t.scoring = v; }); break; }
        case 8: { const int v = in.Int("mode"); c.push_back([v](Table& t) { t.mode = v; }); break; }
        case 9: { const int v = in.Int("table value"); c.push_back([v](Table& t) { t.tableValue = v; }); break; }
        case 10: { const int v = in.Int("lowest level"); c.push_back([v](Table& t) { t.lowestLevel = v; }); break; }
        case 11: { const int v = in.Int("highest level"); c.push_back([v](Table& t) { t.highestLevel = v; }); break; }
        case 12: { const bool v = in.Bool("undo allowed"); c.push_back([v](Table& t) { t.undoAllowed = v; }); break; }
        case 13: { const int v = in.Int("first value"); c.push_back([v](Table& t) { t.value1 = v; }); break; }
        case 14: { const int v = in.Int("second value"); c.push_back([v](Table& t) { t.value2 = v; }); break; }
        case 15: { const bool v = in.Bool("flag 2"); c.push_back([v](Table& t) { t.flag = v; }); break; }
        case 16: { const bool v = in.Bool("open"); c.push_back([v](Table& t) { t.open = v; }); break; }
        case 17: { const bool v = in.Bool("carousel"); c.push_back([v](Table& t) { t.carousel = v; }); break; }
        case 18: { const int v = in.Int("state"); c.push_back([v](Table& t) { t.state = v; }); break; }
        default: break;
        }
    }
    // Checked before the changes are handed back, so a message with an unexpected further record
    // is rejected while the table is still untouched.
    in.ExpectNoRecord("the table parameters");
    return c;
}

// A row of the table list.
struct TableRow {
    int number = 0;
    std::string host;
    int scoring = 0, mode = 0, tableValue = 0, lowest = 0, highest = 0;
    bool undo = false;
    int players = 0, total = 0;
    std::string label;
    bool vugraph = false;
    std::string vugraphTitle;
    bool carousel = false;
    int state = 0;
    std::string sortText;
};

// Reads one record into a plain row without touching a table. State and sort text may be missing
// at the end; an empty sort text makes ViewTablesV2 derive one.
TableRow ReadTableRow(MessageReader& in)
{
    TableRow r;
    r.number = in.Int("table number");
    r.host = in.Text();
    r.scoring = in.Int("scoring");
    r.mode = in.Int("mode");
    r.tableValue = in.Int("table value");
    r.lowest = in.Int("lowest level");
    r.highest = in.Int("highest level");
    r.undo = in.Bool("undo allowed");
    r.players = in.Int("players");
    r.total = in.Int("total");
    r.label = in.Text();
    r.vugraph = in.Bool("vugraph");
    r.vugraphTitle = in.Text();
    r.carousel = in.Bool("carousel");
    r.state = in.IntOr(0, "state");
    r.sortText = in.TextOr(std::string());
    return r;
}

// Applies parameters to the user's own table and tells what changed: the
// first parameters after joining (chat targets, reserved seating), a new host
// in a competition, a new label.
void ApplyOwnTableParameters(const MessageRoutes& routes, SettingsServices& settings, const Carousel* carousel,
                             const std::vector<TableChange>& changes)
{
    // Without a controller there is no own table, and the parameters are dropped.
    TableControllerServices* controller = routes.controllers.GetTableController();
    if (!controller)
        return;
    Table& table = controller->GetTable();
    // Copies, not references: Apply writes into this same table, and the comparisons below need
    // the values from before.
    const std::string oldHost = table.host;
    const std::string oldLabel = table.label;
    Apply(changes, table);
    // Tested after Apply, because this very message may have set the carousel flag.
    if (table.carousel)
        table.boardsPerRound = Carousel::GetBoardsPerRound();

    // An empty host marks a table that has not had its parameters yet. If a key/value message
    // leaves the host empty, the next message is treated as the first one too.
    if (oldHost.empty()) {
        routes.window.UpdateChatTargets();
        if (table.reserved) {
            // On a carousel table the notice appears only when there is no carousel object or its
            // registration state is 0.
            if (!table.carousel)
                routes.notices.SystemMessage(srvtext::Text("MSG_TABLE_IS_RESERVED"));
            else if (!carousel || carousel->GetRegistrationState() == 0)
                routes.notices.SystemMessage(srvtext::Text("MSG_TABLE_IS_RESERVED_CAROUSEL"));
        }
    } else {
        // A host change is announced only in a competition and outside a carousel; a label change
        // is announced in any activity. Both may be shown for one message.
        if (settings.GetCurrentActivityType() == ACTIVITY_COMPETITION && !table.carousel && table.host != oldHost)
            routes.notices.DisplayMessage(srvtext::Format("MSG_NEW_HOST", {table.GetLabel()}), 5);
        if (table.label != oldLabel)
            routes.notices.DisplayMessage(srvtext::Format("MSG_NEW_TABLE_LABEL", {table.label}), 5);
    }
    // Called after every applied message, even when no value differs from before.
    routes.table.TableParameters();
}

} // namespace

// The first record holds the activity id and option pairs, each following record one table. A
// message without options replaces the whole list; one with options is merged into it.
void ServerRequest::ViewTablesV2()
{
    Guarded("ServerRequest::ViewTablesV2()", [&] {
        MessageReader in(data);
        const int activityId = in.Int("activity id");
        bool partial = false;
        bool playersUnknown = false;
        while (in.FieldsRemain()) {
            const int option = in.Int("option");
            const int value = in.Int("option value");
            // Any pair makes the message partial, whatever its option number. The fields 12, 2, 0
            // mean activity 12, a partial list and unknown player counts.
            partial = true;
            if (option == 2 && value == 0)
                playersUnknown = true;
        }
        std::vector<TableRow> rows;
        while (in.NextRecord())
            rows.push_back(ReadTableRow(in));

        ActivityProcess* activity = core.GetActivityProcess(activityId);
        // An unknown activity is reported as an error through Guarded, unlike in the update and
        // erase handlers, which return quietly.
        if (!activity || !activity->GetTables())
            throw std::logic_error("no activity " + std::to_string(activityId));
        Collection<Table>& tables = *activity->GetTables();
        // Emptying must come before the rows are stored. In a partial message, tables without a
        // row stay listed.
        if (!partial)
            tables.reset();
        // Sets the tables already listed to 4 of 4. It runs before the rows are applied, so a
        // table with a row in this message ends with the counts sent for it.
        if (playersUnknown)
            for (const auto& [number, table] : tables)
                if (table) {
                    table->players = 4;
                    table->total = 4;
                }
        const bool tournament = activity->type == ACTIVITY_TOURNAMENT;
        for (const TableRow& r : rows) {
            // An existing table is updated in place. A row carries no open flag, so a table kept
            // from before retains its earlier one unless the title test below sets it.
            auto t = tables.getOrCreate(r.number);
            t->host = r.host;
            t->scoring = r.scoring;
            t->mode = r.mode;
            t->tableValue = r.tableValue;
            t->lowestLevel = r.lowest;
            t->highestLevel = r.highest;
            t->undoAllowed = r.undo;
            t->players = r.players;
            t->total = r.total;
            t->label = r.label;
            t->vugraph = r.vugraph;
            t->vugraphTitle = r.vugraphTitle;
            t->carousel = r.carousel;
            t->state = r.state;
            t->sortText = r.sortText;

            if (!t->vugraphTitle.empty()) {
                // Compares the text before the first dash with the host: title "anna-bob" and host
                // "anna" set the open flag.
                const std::size_t dash = t->vugraphTitle.find('-');
                const std::string before = dash == std::string::npos ? std::string() : t->vugraphTitle.substr(0, dash);
                if (before == t->host)
                    t->open = true;
            }
            // Must follow the title test, as the suffix depends on the open flag: the open table
            // "anna-bob" gets "anna-bob_0", a closed one would get "anna-bob_1". The title takes
            // precedence over the text derived from a tournament host; with neither, the sort text
            // stays empty.
            if (t->sortText.empty()) {
                std::string derived = t->vugraphTitle;
                if (derived.empty() && tournament)
                    derived = TournamentSortText(t->host);
                if (!derived.empty())
                    t->sortText = derived + (t->open ? "_0" : "_1");
            }
        }
        // Listeners are told once, after all rows are in, and so never see a half-filled list.
        tables.notifyChanged();
    });
}

void ServerRequest::TableParameters()
{
    Guarded("ServerRequest::TableParameters()", [&] {
        MessageReader in(data);
        const std::vector<TableChange> changes = ReadPositional(in, 1);
        ApplyOwnTableParameters(routes, settings, carousel_.get(), changes);
    });
}

void ServerRequest::TableParametersV2()
{
    Guarded("ServerRequest::TableParametersV2()", [&] {
        MessageReader in(data);
        const std::vector<TableChange> changes = ReadKeyValues(in);
        ApplyOwnTableParameters(routes, settings, carousel_.get(), changes);
    });
}

// Changes one table in the list of the current activity; the message names no activity. A number
// not listed yet adds a table.
void ServerRequest::TableParametersUpdate()
{
    Guarded("ServerRequest::TableParametersUpdate()", [&] {
        MessageReader in(data);
        const int number = in.Int("table number");
        const std::vector<TableChange> changes = ReadPositional(in, 2);
        ActivityProcess* activity = core.GetActivityProcess();
        if (!activity || !activity->GetTables())
            return;
        auto table = activity->GetTables()->getOrCreate(number);
        Apply(changes, *table);
        // Done after Apply, because the text comes from the host just received. An existing sort
        // text is kept. Version 60569 still takes this path, 60570 does not.
        if (CurrentServerVersion() < kVersionWithUpdateSortText && table->sortText.empty() &&
            activity->type == ACTIVITY_TOURNAMENT)
            table->sortText = TournamentSortText(table->host);
    });
}

void ServerRequest::TableParametersErase()
{
    Guarded("ServerRequest::TableParametersErase()", [&] {
        MessageReader in(data);
        const int number = in.Int("table number");
        if (ActivityProcess* activity = core.GetActivityProcess())
            if (Collection<Table>* tables = activity->GetTables())
                tables->remove(number);
    });
}

void ServerRequest::ViewTableUsers()
{
    Guarded("ServerRequest::ViewTableUsers()", [&] {
        MessageReader in(data);
        const int kind = in.Int("kind");
        const int number = in.Int("table number");
        const int count = in.Int("count");
        // The count only decides whether there is anything to do; the seats below are read until
        // the fields run out.
        if (count <= 0)
            return;
        if (kind == 8) {
            struct Seat {
                int chair;
                std::string name;
                bool flag;
            };
            // Seats are collected first, so a read error leaves the displayed users in place.
            std::vector<Seat> seats;
            while (in.FieldsRemain()) {
                const int chair = in.Int("chair");
                const std::string name = in.Text();
                const bool flag = in.Bool("connected");
                seats.push_back({chair, name, flag});
            }
            in.ExpectNoRecord("the users of the table");
            // The order matters: clearing after the own user or the seats were added would remove
            // them again. The list is refreshed once at the end.
            routes.table.RemoveAllUsers();
            routes.table.AddOwnUser();
            for (const Seat& s : seats)
                routes.table.SitUser(s.name, s.chair, s.flag ? 1 : 0);
            routes.table.UpdateUserList();
            routes.window.UpdateControls(false);
        } else if (kind == 7) {
            // Passes on the unparsed message data, including the fields already read here.
            routes.table.UpdateTableUsers(number, data);
        }
    });
}
