#pragma once
// WebControl: the embedded web page of our windows, behind a small interface
// so that a window can live without a web engine. The real one is the
// toolkit's web view (WebKitGTK); where the engine is missing at run time
// CreateWebControl gives none, and the caller opens its pages in the default
// browser instead.
//
// What a window relies on: loading an address, setting HTML content with a
// base address, and four events with the event's address (and, for an error,
// the engine's description). Before each navigation the control asks
// `allowNavigation`: a refused address is not loaded.
#include <wx/string.h>

#include <functional>
#include <memory>

class wxWindow;

class WebControl {
public:
    struct Handlers {
        std::function<void(const wxString& address)> loaded;
        std::function<void(const wxString& address)> navigated;
        std::function<void(const wxString& address, const wxString& description)> error;
        // The page asks for a new window (a link with a target, a script).
        std::function<void(const wxString& address)> newWindow;
        // Asked before every navigation; false stops it.
        std::function<bool(const wxString& address)> allowNavigation;
    };

    virtual ~WebControl() = default;
    // The window to put into a sizer (owned by its parent).
    virtual wxWindow* GetWindow() = 0;
    virtual void LoadUrl(const wxString& address) = 0;
    virtual void SetPage(const wxString& html, const wxString& baseAddress) = 0;
    // The address of the page shown.
    virtual wxString GetCurrentUrl() const = 0;
};

// Why no web engine can be made here (empty when one can).
wxString WebEngineMissingReason();

// Makes the control as a child of `parent` with the window id and the window
// name "wxWebView", showing "about:blank"; null when no engine is available
// (WebEngineMissingReason says why).
std::unique_ptr<WebControl> CreateWebControl(wxWindow* parent, int id, WebControl::Handlers handlers);

// Tests replace the maker (an empty function restores the real one); returns
// the previous one.
using WebControlMaker = std::function<std::unique_ptr<WebControl>(wxWindow*, int, WebControl::Handlers)>;
WebControlMaker SetWebControlMaker(WebControlMaker maker);
