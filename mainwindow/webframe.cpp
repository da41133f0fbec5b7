/*
 * Runs a window that shows web pages in an embedded control, made when first needed. LoadUrl
 * checks an address, adds the version query and hands it to the control, or to the host's browser
 * when there is none. The control reports back through the handlers set in GetWebControl: it asks
 * whether it may navigate, a loaded page shows the frame, and an error or a confirmed membership
 * changes its state. SetVariant keeps the size, the guest button and guestOption in step, and
 * OnError reads guestOption to choose its reaction.
 */
#include "mainwindow/webframe.h"

#include "app/closeonexec.h"
#include "app/err.h"
#include "app/version.h"
#include "controls/controlservices.h"
#include "controls/webcontrol.h"
#include "controls/placement.h"
#include "mainwindow/webpagerules.h"

#include <wx/button.h>
#include <wx/log.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(WebFrame, wxFrame);

wxBEGIN_EVENT_TABLE(WebFrame, wxFrame)
    EVT_CLOSE(WebFrame::OnClose)
wxEND_EVENT_TABLE()

WebFrame::WebFrame(wxWindow* parent, const wxSize& size, WebFrameHost& host) : host(host)
{
    Create(parent, ID_FRAME, "Tolvenmark", wxDefaultPosition, size,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxRESIZE_BORDER, "WebFrame");
    // Must run before the label is set below, since it creates guestButton.
    CreateControls();
    SetTitle("Tolvenmark");
    guestButton->SetLabel(controlsvc::Text("BTN_LOGIN_AS_GUEST"));
    if (auto* owner = wxDynamicCast(wxGetTopLevelParent(parent), wxTopLevelWindow))
        SetIcons(owner->GetIcons());
    SetName("WebFrame");
    // Replaces the size passed to Create. variantSize stays at wxDefaultSize, so the first
    // ShowNormal or ShowGuestOption still sets a size.
    SetSize(WIDTH, HEIGHT);
    CentreOnOwnerBelowMenus(this);
    host.FloatOnParent(this, true);
    SetAcceleratorTable(wxAcceleratorTable());
}

WebFrame::~WebFrame() = default;

void WebFrame::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The web control's place: the engine starts with the first page (it
    // costs the program's start-up more than a second otherwise).
    column->AddStretchSpacer(1);
    guestButton = new wxButton(this, wxID_ANY, "&Login");
    column->Add(guestButton, 0, wxALIGN_CENTER | wxALL, 8);
    guestButton->Hide();
    guestButton->Bind(wxEVT_BUTTON, &WebFrame::OnGuestLogin, this);
    SetSizer(column);
}

WebControl* WebFrame::GetWebControl()
{
    if (webTried)
        return web.get();
    // Set before the attempt, so a failed creation is not repeated: later calls return null and
    // engineMissing keeps the reason.
    webTried = true;
    WebControl::Handlers handlers;
    handlers.loaded = [this](const wxString& address) { OnLoaded(address); };
    handlers.navigated = [this](const wxString& address) { OnNavigated(address); };
    handlers.error = [this](const wxString& address, const wxString& description) {
        OnError(address, description);
    };
    handlers.newWindow = [this](const wxString& address) { OnNewWindow(address); };
    handlers.allowNavigation = [this](const wxString& address) { return OnNavigating(address); };
    web = CreateWebControl(this, ID_WEBVIEW, std::move(handlers));
    if (web) {
        // Item 0 is the stretch spacer from CreateControls. The control takes its index and its
        // proportion of 1, which keeps the guest button below it; Layout is needed because the
        // frame's size has not changed.
        GetSizer()->Remove(0);
        GetSizer()->Insert(0, web->GetWindow(), 1, wxEXPAND);
        Layout();
    } else {
        engineMissing = WebEngineMissingReason();
        if (engineMissing.empty())
            engineMissing = "the web view could not be made";
    }
    return web.get();
}

void WebFrame::SetVariant(bool guest)
{
    guestOption = guest;
    // Sized only when the variant asks for another size than the one it
    // gave last: a window the desktop has framed, hidden and given its size
    // again, grows by its frame (the toolkit counts the size within it), so
    // the page shown again would open larger than it was left.
    const wxSize wanted(WIDTH, guest ? GUEST_HEIGHT : HEIGHT);
    if (wanted != variantSize)
        SetSize(wanted);
    variantSize = wanted;
    guestButton->Show(guest);
    Layout();
}

void WebFrame::ShowNormal()
{
    SetVariant(false);
}

void WebFrame::ShowGuestOption()
{
    SetVariant(true);
}

bool WebFrame::LoadUrl(const wxString& address)
{
    if (!IsWebAddressText(address))
        return true;
    // A refused address returns before this point and leaves lastAddress as it was. The stored
    // text includes the version query, so it is what the browser gets too.
    lastAddress = wxString::FromUTF8(WithVersionQuery(address.utf8_string(), getVersionNumber().utf8_string()));
    wxLogMessage("Web window: %s", lastAddress);
    if (!GetWebControl()) {
        wxLogMessage("Web window: no web engine (%s); the page opens in the default browser.", engineMissing);
        host.OpenInBrowser(lastAddress);
        return true;
    }
    // A page may start more of the engine's processes: none inherits a
    // descriptor the program opened since the last one.
    CloseOnExec();
    web->LoadUrl(lastAddress);
    return true;
}

bool WebFrame::IsWebAddressText(const wxString& address)
{
    // Stricter than OnNavigating, which lets the control go to its own blank page: a caller may
    // not ask for about:blank.
    if (MayShowInWebWindow(address.utf8_string()) && address != "about:blank")
        return true;
    wxLogWarning("Web window: refused an address that is no web page: %s", address);
    Err::Raise("WebFrame::LoadUrl", "Refused an address that is no web page: " + address);
    return false;
}

void WebFrame::OnLoaded(const wxString& address)
{
    // The control's own empty first page is no reason to show the window.
    if (address == "about:blank" || address.empty())
        return;
    Show();
}

void WebFrame::OnNavigated(const wxString& address)
{
    if (!host.IsGuestOrLoggedOff())
        return;
    if (!IsMembershipSuccessPage(address.utf8_string(), host.ClubWebHosts()))
        return;
    // Leaves the guest variant before the new log-on, so a later load error no longer brings up
    // the guest error page.
    ShowNormal();
    host.Relogin();
}

void WebFrame::OnError(const wxString& address, const wxString& description)
{
    if (guestOption) {
        SetSize(ERROR_WIDTH, ERROR_HEIGHT);
        // Forgets the variant's size, so the next SetVariant sees a difference and takes the
        // window from 500 x 300 back to 700 x 580 or 700 x 620.
        variantSize = wxDefaultSize;
        CentreOnOwnerBelowMenus(this);
        // Shown here because OnLoaded ignores empty and about:blank addresses and so cannot be
        // relied on for a page set from text.
        Show();
        if (web)
            web->SetPage(wxString::FromUTF8(WebErrorPage(controlsvc::Text("MSG_WEBSERVER_UNAVAILABLE").utf8_string(),
                                                         description.utf8_string(),
                                                         controlsvc::Text("MSG_LOGIN_AS_GUEST").utf8_string())),
                         wxString());
    }
    host.DisplayMessage(controlsvc::Text("MSG_WEBSERVER_UNAVAILABLE").utf8_string(), 1);
    Err::RaiseMessage(description);
}

void WebFrame::OnNewWindow(const wxString& address)
{
    host.OpenInBrowser(address);
}

bool WebFrame::OnNavigating(const wxString& address)
{
    if (MayShowInWebWindow(address.utf8_string()))
        return true;
    wxLogWarning("Web window: refused to go to an address that is no web page: %s", address);
    return false;
}

void WebFrame::OnGuestLogin(wxCommandEvent&)
{
    host.EnterClubAsGuest();
    ShowNormal();
    // Comes last because it leads to OnClose, which destroys the frame.
    Close();
}

void WebFrame::OnClose(wxCloseEvent&)
{
    // Undoes the constructor's FloatOnParent call while the frame still exists. Destroy on a
    // top-level window defers the deletion, so handlers already running can finish.
    host.FloatOnParent(this, false);
    Destroy();
}
