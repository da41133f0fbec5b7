#pragma once
// A model host for tests: records every error report and debug line and
// answers the settings questions from plain members. Installs itself for the
// lifetime of the object. The maximum levels (`maxLevel` by kind) start at
// the model's own 12.
#include <map>
#include <string>
#include <vector>

#include "model/activitytype.h"
#include "model/modelhost.h"
#include "support/fakemaxlevels.h"

struct RecordingHost : ModelHost, FakeMaxLevels {
    struct Report {
        std::string where;
        int code;  // 0 for a plain report
        std::string text;
    };
    std::vector<Report> reports;
    std::vector<std::string> debugLines;
    int activityType = ACTIVITY_NONE;
    BoardStore* boardStore = nullptr;
    const ClientUser* user = nullptr;
    std::map<std::string, std::string> translations;

    RecordingHost()
    {
        maxLevel = {{1, 12}, {2, 12}};
        otherwise = 12;
        modelHost = this;
    }
    ~RecordingHost() override { modelHost = nullptr; }

    void Raise(const std::string& where, const std::string& what) override { reports.push_back({where, 0, what}); }
    void RaiseCode(const std::string& where, int code, const std::string& extra) override
    {
        reports.push_back({where, code, extra});
    }
    void Debug(const std::string& where, const std::string& text) override { debugLines.push_back(text); }
    int GetMaxLevel(int kind) const override { return FakeMaxLevels::GetMaxLevel(kind); }
    int GetActivityType() const override { return activityType; }
    BoardStore* GetCurrentBoardStore() const override { return boardStore; }
    const ClientUser* GetClientUser() const override { return user; }
    std::string Translate(const std::string& key) const override
    {
        auto it = translations.find(key);
        return it == translations.end() ? key : it->second;
    }

    bool HasDebugLine(const std::string& text) const
    {
        for (const auto& line : debugLines)
            if (line == text)
                return true;
        return false;
    }
};
