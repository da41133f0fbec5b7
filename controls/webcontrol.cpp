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

WebControlMaker& Maker()
{
    static WebControlMaker maker;
    return maker;
}

}  // namespace

wxString WebEngineMissingReason()
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return "the toolkit has no web engine (WebKitGTK) at run time";
    return wxString();
}

std::unique_ptr<WebControl> CreateWebControl(wxWindow* parent, int id, WebControl::Handlers handlers)
{
    if (Maker())
        return Maker()(parent, id, std::move(handlers));
    if (!WebEngineMissingReason().empty())
        return nullptr;
    wxWebView* view = wxWebView::New(parent, id, "about:blank", wxDefaultPosition, wxDefaultSize,
                                     wxWebViewBackendDefault, 0, "wxWebView");
    if (!view)
        return nullptr;
    return std::make_unique<WebViewControl>(view, std::move(handlers));
}

WebControlMaker SetWebControlMaker(WebControlMaker maker)
{
    WebControlMaker previous = std::move(Maker());
    Maker() = std::move(maker);
    return previous;
}
