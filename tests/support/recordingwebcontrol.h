#pragma once
// A web control for window tests that loads nothing: it records what it was
// asked to load or show, and the test plays the engine's events through the
// handlers it was given. While a RecordingWebControls lives, every web
// control made is one of these (the last one made is `Last()`).
#include "controls/webcontrol.h"

#include <wx/panel.h>

#include <string>
#include <vector>

class RecordingWebControl : public WebControl {
public:
    RecordingWebControl(wxWindow* parent, int id, Handlers handlers)
        : panel(new wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, 0, "wxWebView")),
          handlers(std::move(handlers))
    {
    }
    wxWindow* GetWindow() override { return panel; }
    void LoadUrl(const wxString& address) override
    {
        loaded.push_back(address.utf8_string());
        current = address;
    }
    void SetPage(const wxString& html, const wxString& baseAddress) override
    {
        pages.push_back(html.utf8_string());
        current = "about:blank";
    }
    wxString GetCurrentUrl() const override { return current; }

    wxPanel* panel;
    Handlers handlers;
    std::vector<std::string> loaded;
    std::vector<std::string> pages;
    wxString current = "about:blank";
};

class RecordingWebControls {
public:
    RecordingWebControls()
    {
        previous = SetWebControlMaker([this](wxWindow* parent, int id, WebControl::Handlers handlers) {
            auto control = std::make_unique<RecordingWebControl>(parent, id, std::move(handlers));
            made.push_back(control.get());
            return std::unique_ptr<WebControl>(std::move(control));
        });
    }
    ~RecordingWebControls() { SetWebControlMaker(previous); }
    RecordingWebControl* Last() const { return made.empty() ? nullptr : made.back(); }

    // Controls made so far (they live as long as their windows).
    std::vector<RecordingWebControl*> made;

private:
    WebControlMaker previous;
};
