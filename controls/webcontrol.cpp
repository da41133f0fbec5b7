/*
 * Makes web controls through a replacement maker if one is set, or else through two functions
 * looked up in a module loaded at run time. The load's result is kept for the whole run, and a
 * control is made from the module only when the missing reason drawn from it is empty.
 */
#include "controls/webcontrol.h"

#include "app/closeonexec.h"
#include "app/programmodule.h"

#include <string>

namespace {

WebControlMaker& Maker()
{
    static WebControlMaker maker;
    return maker;
}

// The web view module, loaded once on first use.
struct WebModule {
    bool (*available)() = nullptr;
    WebControl* (*make)(wxWindow*, int, WebControl::Handlers*) = nullptr;
    std::string error;
};

WebModule Load()
{
    WebModule module;
    void* handle = LoadProgramModule("libtolvenmark_webview.so", TOLVENMARK_WEBVIEW_MODULE, module.error);
    if (!handle)
        return module;
    module.available = reinterpret_cast<bool (*)()>(ProgramModuleSymbol(handle, "tolvenmark_web_engine_available"));
    module.make = reinterpret_cast<WebControl* (*)(wxWindow*, int, WebControl::Handlers*)>(
        ProgramModuleSymbol(handle, "tolvenmark_make_web_control"));
    if (!module.available || !module.make)
        module.error = "the web view module lacks its functions";
    return module;
}

const WebModule& Module()
{
    // A failed load is kept too: later calls get the same error without another try.
    static const WebModule module = Load();
    return module;
}

}  // namespace

wxString WebEngineMissingReason()
{
    const WebModule& module = Module();
    if (!module.available || !module.make)
        return "the web view module could not be loaded: " + wxString::FromUTF8(module.error);
    if (!module.available())
        return "the toolkit has no web engine (WebKitGTK) at run time";
    return wxString();
}

std::unique_ptr<WebControl> CreateWebControl(wxWindow* parent, int id, WebControl::Handlers handlers)
{
    // Asked before the module is touched, so a replacement maker needs no web engine.
    if (Maker())
        return Maker()(parent, id, std::move(handlers));
    if (!WebEngineMissingReason().empty())
        return nullptr;
    // The engine starts its helper processes from here on: they inherit
    // none of the program's descriptors.
    CloseOnExec();
    // The module moves the handlers out of this parameter during the call, so their address need
    // not outlive it.
    return std::unique_ptr<WebControl>(Module().make(parent, id, &handlers));
}

WebControlMaker SetWebControlMaker(WebControlMaker maker)
{
    WebControlMaker previous = std::move(Maker());
    Maker() = std::move(maker);
    return previous;
}
