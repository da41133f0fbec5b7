#pragma once
// WebFrame: the program's one web window, showing the club's pages inside
// the client (refused log-ons, the membership pages offered to guests, pages
// the server asks to open) in an embedded web control, with a button below
// for logging on as a guest in its guest variant.
//
// The window shows itself when a page has loaded. Links that ask for a new
// window go to the default browser; only web pages are loaded at all. When
// the page that confirms a new membership is reached (on the club's own host)
// while a guest or nobody is logged on, the user is logged out and on again.
// A page that cannot be loaded gives a status line and an error report; the
// guest variant shows an error page that still offers the guest log-on.
//
// Without a web engine at run time every page opens in the default browser
// instead, and the log says why.
#include <wx/frame.h>

#include "controls/windowplacement.h"
#include "protocol/usermessages.h"

#include <memory>
#include <string>
#include <vector>

class WebControl;
class wxButton;

// What the web window needs of the main window.
class WebFrameHost : public virtual UserMessages, public virtual WindowPlacement {
public:
    virtual ~WebFrameHost() = default;
    // A guest is logged on, or nobody is.
    virtual bool IsGuestOrLoggedOff() const = 0;
    // The hosts of the club's web site (its domain, its site and membership pages).
    virtual std::vector<std::string> ClubWebHosts() const = 0;
    virtual void EnterClubAsGuest() = 0;
    virtual void Relogin() = 0;
    // Opens the address in the default browser (checked there).
    virtual void OpenInBrowser(const wxString& address) = 0;
};

class WebFrame : public wxFrame {
public:
    enum { ID_FRAME = 10207, ID_WEBVIEW = 10000 };
    static constexpr int WIDTH = 700;
    static constexpr int HEIGHT = 580;
    static constexpr int GUEST_HEIGHT = 620;
    static constexpr int ERROR_WIDTH = 500;
    static constexpr int ERROR_HEIGHT = 300;

    WebFrame(wxWindow* parent, const wxSize& size, WebFrameHost& host);
    ~WebFrame() override;

    // The normal variant: no guest button, 700 x 580.
    void ShowNormal();
    // The guest variant: the guest button shown, 700 x 620.
    void ShowGuestOption();
    // Adds the version query, remembers the address and loads it (in the
    // default browser when there is no web engine). Always true.
    bool LoadUrl(const wxString& address);

    bool IsGuestOption() const { return guestOption; }
    const wxString& GetLastAddress() const { return lastAddress; }
    // The web control, made on first use; null without a web engine.
    WebControl* GetWebControl();
    wxButton* GetGuestButton() const { return guestButton; }

    // The web control's events (public for the tests' fake controls).
    void OnLoaded(const wxString& address);
    void OnNavigated(const wxString& address);
    void OnError(const wxString& address, const wxString& description);
    void OnNewWindow(const wxString& address);
    bool OnNavigating(const wxString& address);

private:
    void CreateControls();
    void SetVariant(bool guest);
    // Only web pages are loaded; anything else is refused with a report.
    bool IsWebAddressText(const wxString& address);
    void OnGuestLogin(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    WebFrameHost& host;
    std::unique_ptr<WebControl> web;
    bool webTried = false;  // whether the web control was made (or could not be)
    wxString engineMissing;  // why there is no web control
    wxButton* guestButton = nullptr;
    wxString lastAddress;
    bool guestOption = false;
    // The size the variant last gave the window (none since an error page).
    wxSize variantSize = wxDefaultSize;

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_CLASS(WebFrame);
};
