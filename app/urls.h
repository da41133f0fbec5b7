#pragma once
// Urls: the web addresses the client opens or shows. The pages of the current
// server club's web domain (main site, contact page, account portal, password
// retrieval, change of e-mail address, tournament results) are derived from
// the club's web domain, a setting of the club; the game server fills nine
// numbered slots after log-on (membership page, participation-point
// information, video templates, ...); and the board links to the outside
// replay service (Quorvel) and double-dummy analysis page (BridgeWebs) are
// built here.
//
// It lives in the settings object (`TheConfig().urls`), which calls SetClub when
// the current account's club changes. Nothing here is saved.
//
// Every value put into a link (player names, hands, tokens, table names) is
// percent-encoded, so a name with a space, "&", "#" or "$" cannot break the
// address or change another of its fields.
#include <string>

class CHistory;
class Club;

// The link form of a vulnerability: 1 "None", 2 "NS", 3 "EW", 4 "All", any
// other value "#ERROR".
std::string VulnerabilityToString(int vulnerability);

// The word of an activity kind in the short replay link: 0 "login",
// 1 "competition", 2 "teams", 3 "tournament", 4 "vugraph", 5 "course", any
// other kind "none".
std::string ReplayActivityWord(int activityType);

class Urls {
public:
    // Built-in template of the video table link until the server sends slot 8.
    static const char* const DEFAULT_VIDEO_TABLE_URL;
    static const char* const DEFAULT_REPLAY_HOST;
    static const char* const DEFAULT_DOUBLE_DUMMY_HOST;

    Urls();

    // The club's web domain becomes the base of the per-domain addresses
    // (slots 0 and 6 included); no club changes nothing.
    void SetClub(const Club* club);
    // The same from the domain itself; an empty domain changes nothing.
    void SetDomain(const std::string& webDomain);

    // A server address for slot 0-8; other slot numbers are ignored.
    void SetUrl(int slot, const std::string& address);

    std::string GetResultsUrl(int tournamentId) const;
    // The video template (slot 7) with "$jwt", "$api" and "$usr" filled;
    // empty until the server sent the template.
    std::string GetVideoUrl(const std::string& token, const std::string& api,
                            const std::string& userName) const;
    // The video table template (slot 8, else the built-in one) with "$jwt",
    // "$api", "$usr", then "$clr" (0xRRGGBB as lower-case hex without leading
    // zeros) and "$tbl" filled.
    std::string GetVideoTableUrl(const std::string& token, const std::string& api, const std::string& userName,
                                 unsigned long tableColour, const std::string& tableName) const;

    // Replay and double-dummy links of a played board; empty when the record
    // has no board. userName: the logged-in user; langCode: the text of
    // LANG_CODE; clubCode: the current account's club code.
    //
    // The replay link has two forms, chosen by the board's shortReplayForm
    // flag: the long form carries the whole play (hands, auction, cards,
    // result); the short form only names where the service finds it: the
    // server (its host name), the current activity's kind (activityType, see
    // ReplayActivityWord), the board id and the record id.
    std::string QuorvelReplayer(const CHistory& record, const std::string& userName, const std::string& langCode,
                                const std::string& server, int activityType) const;
    std::string DoubleDummySolver(const CHistory& record, const std::string& clubCode) const;

    // Per-domain addresses.
    std::string siteUrl;
    std::string portalUrl;
    std::string contactUrl;
    std::string domain;
    std::string passwordRetrievalUrl;
    std::string changeEmailUrl;
    // Server slots.
    std::string urlSlot1;
    std::string membershipUrl;
    std::string participationPointsUrl;
    std::string urlSlot4;
    std::string vugraphUrl;
    std::string videoUrl;
    std::string videoTableUrl;
    std::string resultsUrl;
    // Outside services (https scheme and host, no trailing '/').
    std::string replayHost;
    std::string doubleDummyHost;
};
