// The web control over the toolkit's web view (WebKitGTK), built as a module
// of its own: the program loads it with the first web page, so that the web
// engine's large libraries are not loaded (and relocated) at every start.
#include "controls/webcontrol.h"

#include <wx/webview.h>

namespace {

class WebViewControl : public WebControl {
public:
    WebViewControl(wxWebView* view, Handlers handlers) : view(view), handlers(std::move(handlers))
    {
        view->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& event) {
            if (this->handlers.loaded)
                this->handlers.loaded(event.GetURL());
        });
        view->Bind(wxEVT_WEBVIEW_NAVIGATED, [this](wxWebViewEvent& event) {
            if (this->handlers.navigated)
                this->handlers.navigated(event.GetURL());
        });
        view->Bind(wxEVT_WEBVIEW_ERROR, [this](wxWebViewEvent& event) {
            if (this->handlers.error)
                this->handlers.error(event.GetURL(), event.GetString());
        });
        view->Bind(wxEVT_WEBVIEW_NEWWINDOW, [this](wxWebViewEvent& event) {
            if (this->handlers.newWindow)
                this->handlers.newWindow(event.GetURL());
        });
        view->Bind(wxEVT_WEBVIEW_NAVIGATING, [this](wxWebViewEvent& event) {
            if (this->handlers.allowNavigation && !this->handlers.allowNavigation(event.GetURL()))
                event.Veto();
        });
    }

    wxWindow* GetWindow() override { return view; }
    void LoadUrl(const wxString& address) override { view->LoadURL(address); }
    void SetPage(const wxString& html, const wxString& baseAddress) override { view->SetPage(html, baseAddress); }
    wxString GetCurrentUrl() const override { return view->GetCurrentURL(); }

private:
    wxWebView* view;
    Handlers handlers;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) bool tolvenmark_web_engine_available()
{
    return wxWebView::IsBackendAvailable(wxWebViewBackendDefault);
}

// A control showing "about:blank", or null; the caller owns it.
extern "C" __attribute__((visibility("default"))) WebControl* tolvenmark_make_web_control(
    wxWindow* parent, int id, WebControl::Handlers* handlers)
{
    if (!handlers || !tolvenmark_web_engine_available())
        return nullptr;
    wxWebView* view = wxWebView::New(parent, id, "about:blank", wxDefaultPosition, wxDefaultSize,
                                     wxWebViewBackendDefault, 0, "wxWebView");
    if (!view)
        return nullptr;
    return new WebViewControl(view, std::move(*handlers));
}
