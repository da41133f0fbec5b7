// Handlers of the activity list (in its older flat form and its record form),
// the start and end of a move to another activity, the activity counters and
// the activity's countdown. The lists are read whole before the collection
// changes, so a damaged list leaves the known activities as they were.
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/activityprocess.h"
#include "model/collection.h"
#include "model/game.h"
#include "model/tournament.h"
#include "protocol/messageroutes.h"
#include "protocol/coreservices.h"
#include "protocol/messagereader.h"
#include "protocol/serverrequest.h"
#include "protocol/settingsservices.h"

namespace {

// One activity as read from a list message. hasListFlag keeps a flag that was absent apart from
// one sent as false, so listFlag counts only when hasListFlag is set.
struct ActivityRow {
    int id = 0;
    int type = 0;
    std::string name;
    int value = 0;
    int order = 0;
    bool hasListFlag = false;
    bool listFlag = true;
};

// Reads the fields in message order, so the order of the statements matters. The caller passes
// withListFlag only for the record form: in the flat list a remaining field is the next row's id
// and would be taken for the flag.
ActivityRow ReadActivity(MessageReader& in, bool withListFlag)
{
    ActivityRow row;
    row.id = in.Int("activity id");
    row.type = in.Int("activity type");
    row.name = in.Text();
    row.value = in.Int("activity value");
    row.order = in.Int("order");
    if (withListFlag && in.FieldsRemain()) {
        row.hasListFlag = true;
        row.listFlag = in.Bool("list flag");
    }
    return row;
}

// Stores a row into its activity record and, for a tournament, names the
// tournament record of the same id.
void ApplyActivity(const ActivityRow& row, Collection<ActivityProcess>& activities,
                   Collection<Tournament>* tournaments)
{
    auto activity = activities.getOrCreate(row.id);
    activity->type = row.type;
    activity->name = row.name;
    activity->activityValue = row.value;
    activity->order = row.order;
    // Without a flag in the message, a record that is already known keeps the listFlag it had.
    if (row.hasListFlag)
        activity->listFlag = row.listFlag;
    activity->listed = true;
    // The row's value goes into both activityValue and the tournament's resultsNumber. A null
    // tournaments skips only this part; the activity itself is still stored.
    if (row.type == ACTIVITY_TOURNAMENT && tournaments) {
        auto tournament = tournaments->getOrCreate(row.id);
        tournament->name = row.name;
        tournament->resultsNumber = row.value;
    }
}

// An activity record holding only id, type and name.
void ReadRecord(MessageReader& in, ActivityProcess& record)
{
    record.id = in.Int("activity id");
    record.type = in.Int("activity type");
    record.name = in.Text();
}

} // namespace

void ServerRequest::Timer()
{
    Guarded("void ServerRequest::Timer()", [&] {
        MessageReader in(data);
        // Read into locals first, because C++ leaves the evaluation order of call arguments open
        // and reading inside the call could swap the two values.
        const int kind = in.Int("timer kind");
        const int value = in.Int("countdown");
        routes.activities.SetActivityTimer(kind, value);
    });
}

// The flat form has no separators between rows: five fields make one row, so ten fields give two.
// The collection is reset and refilled rather than compared by id.
void ServerRequest::ActivityList()
{
    Guarded("ServerRequest::ActivityList()", [&] {
        MessageReader in(data);
        std::vector<ActivityRow> rows;
        while (in.FieldsRemain())
            rows.push_back(ReadActivity(in, false));
        in.ExpectNoRecord("the activity list");
        Collection<ActivityProcess>* activities = core.GetActivities();
        if (!activities)
            throw std::logic_error("no activity collection");
        activities->reset();
        for (const ActivityRow& row : rows)
            ApplyActivity(row, *activities, core.GetTournaments());
        routes.activities.OnActivityList();
    });
}

// Merges the list by id instead of starting afresh. With 1, 2 and 3 known and a message naming 2
// and 4, record 2 is updated, 4 is created, and 1 and 3 are removed. A message with only the
// header removes them all.
void ServerRequest::ActivityListV2()
{
    Guarded("ServerRequest::ActivityListV2()", [&] {
        MessageReader in(data);
        std::vector<ActivityRow> rows;
        // The first record is a header.
        while (in.NextRecord())
            rows.push_back(ReadActivity(in, true));
        Collection<ActivityProcess>* activities = core.GetActivities();
        if (!activities)
            throw std::logic_error("no activity collection");

        // ApplyActivity sets listed again for the rows that arrive, so code still holding a
        // removed record sees it as not listed.
        for (const auto& [id, activity] : *activities)
            if (activity)
                activity->listed = false;
        // Ids of this message. If an id comes twice, the later row overwrites the earlier one.
        std::set<int> listed;
        for (const ActivityRow& row : rows) {
            ApplyActivity(row, *activities, core.GetTournaments());
            listed.insert(row.id);
        }
        // Collected first and removed afterwards, since removing inside the loop could invalidate
        // the iterator it runs on.
        std::vector<int> gone;
        for (const auto& [id, activity] : *activities)
            if (!listed.count(id))
                gone.push_back(id);
        for (int id : gone)
            activities->remove(id);
        routes.activities.OnActivityList();
    });
}

void ServerRequest::ActivityChangeStart()
{
    Guarded("ServerRequest::ActivityChangeStart()", [&] {
        MessageReader in(data);
        // A local record that lives only for this call; the activity collection is neither
        // searched nor changed.
        ActivityProcess record;
        ReadRecord(in, record);
        routes.activities.ActivityChangeStart(record);
        game->ClearBoard();
    });
}

void ServerRequest::ActivityChangeEnd()
{
    Guarded("ServerRequest::ActivityChangeEnd()", [&] {
        MessageReader in(data);
        ActivityProcess record;
        ReadRecord(in, record);
        // A differing id is only printed in debug mode; the change is completed either way.
        if (record.id != settings.GetCurrentActivityId() && core.IsDebug())
            core.Print("Activity change ended in activity " + std::to_string(record.id) + ", configured " +
                       std::to_string(settings.GetCurrentActivityId()));
        routes.activities.ActivityChangeEnd(record);
    });
}

void ServerRequest::ActivityStatistics()
{
    Guarded("ServerRequest::ActivityStatistics()", [&] {
        MessageReader in(data);
        const int id = in.Int("activity id");
        Collection<ActivityProcess>* activities = core.GetActivities();
        // A missing collection is treated like an unknown id and the message is ignored, whereas
        // the list handlers throw.
        std::shared_ptr<ActivityProcess> activity = activities ? activities->find(id) : nullptr;
        if (!activity)
            return;
        // All three counters are read before one is stored, so a failure at the third does not
        // leave new and old numbers mixed.
        int counters[3];
        for (int& counter : counters)
            counter = in.Int("statistics counter");
        for (int i = 0; i < 3; ++i)
            activity->statistics[i] = counters[i];
    });
}
