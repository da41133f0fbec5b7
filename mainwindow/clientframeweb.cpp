/*
 * Answers the web window's questions about the user and the club and passes its requests on to the
 * main window. The class stays local to the file and is handed out through its interface by the
 * factory function at the end. It keeps references to the frame and its parts, so both must
 * outlive the returned object.
 */
#include "mainwindow/clientframeweb.h"

#include "app/club.h"
#include "app/config.h"
#include "app/urls.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroles.h"
#include "mainwindow/webpagerules.h"
#include "model/clientuser.h"

namespace {

class ClientFrameWebHost : public WebFrameHost, public ClientFrameRoles {
public:
    ClientFrameWebHost(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}

    bool IsGuestOrLoggedOff() const override
    {
        // Having no user at all counts the same as being offline or a guest.
        const ClientUser* user = parts.GetUser();
        return !user || user->state == STATE_OFFLINE || user->roleLevel == ROLE_GUEST;
    }
    // The club's own domain comes first, then the hosts of the site and membership pages. Empty
    // ones are left out; duplicates are not, so a host may appear twice.
    std::vector<std::string> ClubWebHosts() const override
    {
        std::vector<std::string> hosts;
        if (const Club* club = TheConfig().account.GetClub(); club && !club->webDomain.empty())
            hosts.push_back(club->webDomain.utf8_string());
        if (TheConfig().urls)
            for (const std::string& page : {TheConfig().urls->siteUrl, TheConfig().urls->membershipUrl})
                if (std::string host = WebAddressHost(page); !host.empty())
                    hosts.push_back(host);
        return hosts;
    }
    void EnterClubAsGuest() override { frame.EnterClub(LOGIN_GUEST); }
    void Relogin() override { frame.Relogin(); }
    void OpenInBrowser(const wxString& address) override { frame.FollowHyperlink(address); }

private:
    // The base class keeps its own frame reference private, so this class needs one too.
    ClientFrame& frame;
    const MainWindowParts& parts;
};

}  // namespace

std::unique_ptr<WebFrameHost> MakeClientFrameWebHost(ClientFrame& frame, const MainWindowParts& parts)
{
    return std::make_unique<ClientFrameWebHost>(frame, parts);
}
