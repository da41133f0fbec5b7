// Handlers of the log-on reply, the configuration, server errors and log-out,
// levels, rights, the server version, links and updates. Each reads its whole
// message before it changes anything, so a damaged message is reported and
// leaves the user, the settings and the windows as they were.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/activityprocess.h"
#include "model/carousel.h"
#include "model/clientuser.h"
#include "protocol/messageroutes.h"
#include "protocol/commandcodes.h"
#include "protocol/coreservices.h"
#include "protocol/messagereader.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/settingsservices.h"
#include "protocol/webaddress.h"

// Log-on has two message forms, told apart by the result code read first. Success is followed by
// name, role level, flags and text; failure by a reason only. The user is updated before the
// session hears of the success, so whatever it starts finds the new values.
void ServerRequest::Login()
{
    Guarded("ServerRequest::Login()", [&] {
        // The table list of the activity is the previous connection's,
        // whatever the answer.
        ResetActivityTables();
        MessageReader in(data);
        const int result = in.Int("result");
        // Both 0 and 4 count as success. The code is passed on to LoginSucces, so the session can
        // still tell them apart; a 1, for example, goes to LoginFailed with its reason.
        if (result == 0 || result == 4) {
            const std::string name = in.Text();
            const int roleLevel = in.Int("role level");
            const int flags = in.Int("user flags");
            const std::string text = in.Text();
            // Without a user object the values are dropped, but the session is still told that the
            // log-on succeeded.
            if (ClientUser* user = core.GetUser()) {
                user->userName = name;
                user->SetRoleLevel(roleLevel);
                user->userFlags = flags;
                user->userText = text;
            }
            routes.session.LoginSucces(result);
        } else {
            const std::string reason = in.Text();
            routes.session.LoginFailed(result, reason);
        }
    });
}

// The settings arrive as one flat row of fields. They go to the activity with the given id, the
// settings and the carousel, and the session is told last, when all of these hold the new values.
void ServerRequest::Config()
{
    Guarded("ServerRequest::Config()", [&] {
        MessageReader in(data);
        const int id = in.Int("activity id");
        const int type = in.Int("activity type");
        const std::string name = in.Text();
        const int maxLevel1 = in.Int("maximum level 1");
        const int maxLevel2 = in.Int("maximum level 2");
        // Three numbers are read only to step past them; the names serve as field labels for the
        // reader. Without the loop the carousel availability would take the first of them.
        for (const char* unused : {"value 1", "value 2", "value 3"})
            in.Int(unused);
        const int availability = in.Int("carousel availability");
        const int maxBlocked = in.Int("contact limit");
        // The last two fields may be missing: the delay then counts as 0 and video as off. Both
        // setters below still run, so a message without them resets earlier values.
        const int biddingDelay = in.IntOr(0, "bidding delay");
        const bool video = in.BoolOr(false, "video");

        // When no activity has this id, nothing is created for it, but the settings below still
        // apply.
        if (ActivityProcess* activity = core.GetActivityProcess(id)) {
            activity->id = id;
            activity->type = type;
            activity->name = name;
        }
        settings.SetMaxLevel(1, maxLevel1);
        settings.SetMaxLevel(2, maxLevel2);
        if (carousel_)
            carousel_->SetAvailability(availability, false);
        settings.SetMaxBlockedContacts(maxBlocked);
        settings.SetBiddingDelay(biddingDelay);
        settings.SetVideo(video);

        // The session gets a separate record with just id, type and name, so it can be told even
        // when no activity was found above. The record is local and ends with this handler.
        ActivityProcess configured;
        configured.id = id;
        configured.type = type;
        configured.name = name;
        routes.session.Config(configured);
    });
}

void ServerRequest::Error()
{
    Guarded("ServerRequest::Error()", [&] {
        MessageReader in(data);
        routes.notices.DisplayMessage(in.Text(), 5);
    });
}

void ServerRequest::Logout()
{
    Guarded("ServerRequest::Logout()", [&] { routes.session.OnLogout(); });
}

void ServerRequest::LevelUpdate()
{
    Guarded("ServerRequest::LevelUpdate()", [&] {
        MessageReader in(data);
        const int level = in.Int("level");
        const int kind = in.Int("level kind");
        const int second = in.Int("second value");
        const int third = in.Int("third value");
        const bool quiet = in.Bool("quiet");
        routes.activities.LevelUpdate(level, kind, second, third, quiet);
    });
}

// The check stands between reading and showing, so a refused address never reaches the browser; it
// is reported together with its text.
void ServerRequest::OpenUrl()
{
    Guarded("ServerRequest::OpenUrl()", [&] {
        MessageReader in(data);
        const std::string address = in.Text();
        // The server names the page; only web pages are opened.
        if (!IsWebAddress(address)) {
            core.Raise("ServerRequest::OpenUrl()", "Refused to open an address that is no web page: " + address);
            return;
        }
        routes.notices.ShowBrowser(address);
    });
}

// Fields come in pairs until the record ends: 3, 1, 7, 0 gives (3, 1) and (7, 0). An odd number of
// fields fails at the missing value, before any parameter is set.
void ServerRequest::UserParameters()
{
    Guarded("ServerRequest::UserParameters()", [&] {
        MessageReader in(data);
        std::vector<std::pair<int, int>> parameters;
        while (in.FieldsRemain()) {
            const int type = in.Int("parameter type");
            const int value = in.Int("parameter value");
            parameters.emplace_back(type, value);
        }
        // The loop above also stops at a record separator. This check comes before the first
        // change, so a list followed by another record is not applied in part.
        in.ExpectNoRecord("the user parameters");
        if (ClientUser* user = core.GetUser())
            for (const auto& [type, value] : parameters)
                user->SetUserParameter(type, value);
        routes.activities.UserParameters();
    });
}

void ServerRequest::Debug()
{
    Guarded("ServerRequest::Debug()", [&] { data.GetInt(); });
}

void ServerRequest::UserTableParameters()
{
    Guarded("ServerRequest::UserTableParameters()", [&] {
        MessageReader in(data);
        std::vector<std::pair<int, bool>> parameters;
        // The fields 1, true, 9, 3, false give the entries (1, true) and (3, false). The 9 stands
        // alone; reading a value for it would swallow the 3 and shift the rest. A new id with a
        // value must therefore be added to the range here as well as to the loop below.
        while (in.FieldsRemain()) {
            const int id = in.Int("parameter id");
            // Only the known ids carry a value field.
            if (id >= 1 && id <= 3)
                parameters.emplace_back(id, in.Bool("parameter value"));
        }
        in.ExpectNoRecord("the table parameters of the user");
        ClientUser* user = core.GetUser();
        // 0 means that no entry with id 1 came, and the state of the link is then left alone.
        int state = 0;
        // Entries apply in message order, so the last one wins for a repeated id. The state is
        // only noted here and changed once after the loop. Without a user, ids 2 and 3 have no
        // effect while id 1 still counts.
        for (const auto& [id, value] : parameters) {
            if (id == 1)
                state = value ? STATE_TABLE : STATE_TABLE_PLAYING;
            else if (id == 2 && user)
                user->actForOthersRight = value;
            else if (id == 3 && user)
                user->tableRight = value;
        }
        if (state != 0)
            routes.link.ChangeState(state);
        routes.activities.UserParameters();
    });
}

void ServerRequest::ActivityReconnectFinished()
{
    Guarded("ServerRequest::ActivityReconnectFinished()", [&] { routes.session.ActivityReconnectFinished(); });
}

// The text sits in a shared pointer because it travels inside the Async reply, whose receiver may
// hold it after this handler has returned.
void ServerRequest::Username()
{
    Guarded("ServerRequest::Username()", [&] {
        MessageReader in(data);
        const int sequence = in.Int("sequence");
        const bool exists = in.Bool("exists");
        auto text = std::make_shared<std::string>(in.Text());
        // The name goes only to a user-name check waiting under that number.
        if (serverCommand)
            serverCommand->DeliverReply(sequence, CLI_USERNAME_GET, Async(exists, text), "ServerRequest::Username()");
    });
}

// The version goes to the command side, if there is one, and to this object before the session is
// told, so that the session's reaction finds both up to date. The text may be missing and is then
// empty.
void ServerRequest::ServerVersion()
{
    Guarded("ServerRequest::ServerVersion()", [&] {
        MessageReader in(data);
        // The flag is sent as a number: any value but 0 counts as set.
        const bool keepFirst = in.Int("keep-first flag") != 0;
        const int version = in.Int("version");
        const std::string text = in.TextOr(std::string());
        if (serverCommand)
            serverCommand->SetServerVersion(version, text, keepFirst);
        SetServerVersion(version, text, keepFirst);
        routes.session.ServerVersion();
    });
}

// The loop moves to the next record before its first read, which is what skips the header. All
// links are collected first, so a damaged record late in the list leaves every stored link as it
// was.
void ServerRequest::UrlList()
{
    Guarded("ServerRequest::UrlList()", [&] {
        MessageReader in(data);
        std::vector<std::pair<int, std::string>> urls;
        // The first record is a header.
        while (in.NextRecord()) {
            const int slot = in.Int("link slot");
            urls.emplace_back(slot, in.Text());
        }
        // Stored as they come; whoever opens one checks IsWebAddress first.
        for (const auto& [slot, address] : urls)
            settings.SetUrl(slot, address);
    });
}

// Here too the loop steps over the first record before reading; each later one holds id, allowed
// flag and cause. The "::" is needed because the plain name means this method.
void ServerRequest::UserPermission()
{
    Guarded("ServerRequest::UserPermission()", [&] {
        MessageReader in(data);
        std::vector<::UserPermission> entries;
        while (in.NextRecord()) {
            ::UserPermission entry;
            entry.id = in.Int("permission id");
            entry.allowed = in.Bool("allowed");
            entry.cause = in.Int("cause");
            entries.push_back(entry);
        }
        if (ClientUser* user = core.GetUser())
            for (const ::UserPermission& entry : entries)
                user->SetPermission(entry.id, entry.allowed, entry.cause);
    });
}

void ServerRequest::UpdateClient()
{
    Guarded("ServerRequest::UpdateClient()", [&] {
        MessageReader in(data);
        const bool required = in.Bool("required");
        const std::string notice = in.Text();
        routes.session.InstallUpdate(notice, required);
    });
}
