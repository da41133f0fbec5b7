#include "mainwindow/browserlink.h"

#include "app/closeonexec.h"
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

bool OpenInDefaultBrowser(const wxString& address, bool secret)
{
    // A secret address (one that carries a token) is never written out.
    const wxString shown = secret ? wxString("(the address is not shown)") : address;
    if (!IsWebAddress(address.utf8_string())) {
        wxLogWarning("Refused to open an address that is no web page: %s", shown);
        Err::Raise("OpenInDefaultBrowser", "Refused to open an address that is no web page: " + shown);
        return false;
    }
    // The browser started inherits none of the program's descriptors.
    CloseOnExec();
    const bool opened = Launcher() ? Launcher()(address) : wxLaunchDefaultBrowser(address);
    if (!opened)
        wxLogWarning("The default browser did not open %s", shown);
    return opened;
}
