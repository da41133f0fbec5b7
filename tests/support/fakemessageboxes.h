#pragma once
// Message boxes for tests: no box opens; each is recorded as its text in
// `boxes` or in the list `log` points at (a fake's list of all its calls),
// and the answer is `answer` (wxOK unless the test sets another flag). A
// recording fake of a feature host derives from its interface and from this
// class.
#include "controls/messageboxes.h"

#include <string>
#include <vector>

class FakeMessageBoxes : public virtual MessageBoxes {
public:
    int ShowMessageBox(const wxString& text, const wxString&, wxWindow*, int, int) override
    {
        (log ? *log : boxes).push_back(text.utf8_string());
        return answer;
    }

    int answer = 4;  // wxOK
    std::vector<std::string> boxes;
    std::vector<std::string>* log = nullptr;  // null: `boxes`
};
