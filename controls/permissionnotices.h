#pragma once
// A refused permission as every feature explains it to the user: the
// program's one notice for each cause (a guest is offered the membership
// page). Feature hosts compose this role; the main window implements it once
// (ClientFrameRoles), tests use FakePermissionNotices.
class wxWindow;
struct UserPermission;

class PermissionNotices {
public:
    virtual ~PermissionNotices() = default;
    // Nothing when the permission is allowed; the notice is modal over
    // parent (null: the main window).
    virtual void HandlePermissionDenied(const UserPermission& permission, wxWindow* parent) = 0;
};
