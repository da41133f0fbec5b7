#pragma once
// The activity records for tests: the host answers with its own collection
// `activities`, which the test fills. A recording fake of a feature host
// derives from its interface and from this class.
#include "model/activityprocess.h"
#include "model/collection.h"
#include "protocol/activityrecords.h"

class FakeActivityRecords : public virtual ActivityRecords {
public:
    Collection<ActivityProcess>* GetActivities() override { return &activities; }

    Collection<ActivityProcess> activities;
};
