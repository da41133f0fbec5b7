#pragma once
// One activity of the server (the free lobby, a competition, a team match, a
// tournament, a vugraph broadcast, a course) with its tables and the store of
// boards played in it. Activities are shared records kept by id in the
// application's Collection<ActivityProcess>.
#include <memory>
#include <string>

#include "model/activitytype.h"
#include "model/boardstore.h"
#include "model/collection.h"
#include "model/table.h"

class ActivityProcess {
public:
    int id = -1;
    std::string name;
    int activityValue = -1;
    int type = ACTIVITY_NONE;
    int order = 0;
    bool listFlag = true;
    int statistics[3] = {0, 0, 0};
    bool listed = true;

    ActivityProcess();
    ~ActivityProcess();
    ActivityProcess(const ActivityProcess&) = delete;
    ActivityProcess& operator=(const ActivityProcess&) = delete;

    Collection<Table>* GetTables() const { return tables_.get(); }
    BoardStore* GetBoards() const { return boards_.get(); }

private:
    std::unique_ptr<Collection<Table>> tables_;
    std::unique_ptr<BoardStore> boards_;
};
