#pragma once
// The records of the activities the server has listed, as the feature hosts
// reach them. Feature hosts compose this role; the main window implements it
// once (ClientFrameRoles), tests use FakeActivityRecords.
class ActivityProcess;
template <typename T>
class Collection;

class ActivityRecords {
public:
    virtual ~ActivityRecords() = default;
    // May be null (before the start, or in tests).
    virtual Collection<ActivityProcess>* GetActivities() = 0;
};
