#pragma once
// Refused permissions for tests: each is recorded as
// "HandlePermissionDenied <id>" in `denials` or in the list `log` points at
// (a fake's list of all its calls). A recording fake of a feature host
// derives from its interface and from this class.
#include "controls/permissionnotices.h"
#include "model/clientuser.h"

#include <string>
#include <vector>

class FakePermissionNotices : public virtual PermissionNotices {
public:
    void HandlePermissionDenied(const UserPermission& permission, wxWindow*) override
    {
        (log ? *log : denials).push_back("HandlePermissionDenied " + std::to_string(permission.id));
    }

    std::vector<std::string> denials;
    std::vector<std::string>* log = nullptr;  // null: `denials`
};
