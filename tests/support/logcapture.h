#pragma once
// The program's log lines while it lives, every level, in place of the
// log target that was active before.
#include <wx/log.h>

#include <string>
#include <vector>

class LogCapture : public wxLog {
public:
    LogCapture() { previous_ = wxLog::SetActiveTarget(this); }
    ~LogCapture() override { wxLog::SetActiveTarget(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(const std::string& text) const
    {
        for (const auto& line : lines)
            if (line == text)
                return true;
        return false;
    }
    std::vector<std::string> lines;

protected:
    void DoLogRecord(wxLogLevel, const wxString& msg, const wxLogRecordInfo&) override
    {
        lines.push_back(msg.utf8_string());
    }

private:
    wxLog* previous_ = nullptr;
};
