#pragma once
// What a user name offers, for tests: each request is recorded as
// "ShowIdentity name", "OpenPrivateChat name" or "AddContact name" in
// `requests` or in the list `log` points at (a fake's list of all its calls).
// A recording fake of a feature host derives from its interface and from
// this class.
#include "controls/useractions.h"

#include <string>
#include <vector>

class FakeUserActions : public virtual UserActions {
public:
    void ShowIdentity(const std::string& name) override { (log ? *log : requests).push_back("ShowIdentity " + name); }
    void OpenPrivateChat(const std::string& name) override { (log ? *log : requests).push_back("OpenPrivateChat " + name); }
    void AddContact(const std::string& name, wxWindow*) override { (log ? *log : requests).push_back("AddContact " + name); }

    std::vector<std::string> requests;
    std::vector<std::string>* log = nullptr;  // null: `requests`
};
