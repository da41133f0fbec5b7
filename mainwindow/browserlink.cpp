#include "mainwindow/browserlink.h"

#include "app/err.h"
#include "protocol/webaddress.h"

#include <wx/log.h>
#include <wx/utils.h>

namespace {

BrowserLauncher& Launcher()
{
    static BrowserLauncher launcher;
    return launcher;
}

}  // namespace

BrowserLauncher SetBrowserLauncher(BrowserLauncher launcher)
{
    BrowserLauncher previous = std::move(Launcher());
    Launcher() = std::move(launcher);
    return previous;
}

bool OpenInDefaultBrowser(const wxString& address)
{
    if (!IsWebAddress(address.utf8_string())) {
        wxLogWarning("Refused to open an address that is no web page: %s", address);
        Err::Raise("OpenInDefaultBrowser", "Refused to open an address that is no web page: " + address);
        return false;
    }
    const bool opened = Launcher() ? Launcher()(address) : wxLaunchDefaultBrowser(address);
    if (!opened)
        wxLogWarning("The default browser did not open %s", address);
    return opened;
}
