/*
 * Keeps the client's web addresses and builds links from them. SetDomain derives the club's pages
 * from its domain and SetUrl stores server addresses by slot; both write siteUrl and resultsUrl,
 * so the later call wins. Video links are made by filling placeholders in a template, replay and
 * analysis links by collecting encoded fields in a Query. The link builders are const and read the
 * addresses as they stand at the time of the call.
 */
#include "app/urls.h"

#include "app/club.h"
#include "app/languageutil.h"
#include "model/activitytype.h"
#include "model/board.h"
#include "model/hand.h"
#include "model/history.h"

using namespace langutil;

const char* const Urls::DEFAULT_VIDEO_TABLE_URL = "https://videotest.tolvenmark.com/watch?jwt=$jwt";
const char* const Urls::DEFAULT_REPLAY_HOST = "https://replay.tolvenmark.com";
const char* const Urls::DEFAULT_DOUBLE_DUMMY_HOST = "https://analysis.tolvenmark.com";

std::string VulnerabilityToString(int vulnerability)
{
    switch (vulnerability) {
    case 1: return "None";
    case 2: return "NS";
    case 3: return "EW";
    case 4: return "All";
    default: return "#ERROR";
    }
}

Urls::Urls()
    : videoTableUrl(DEFAULT_VIDEO_TABLE_URL), replayHost(DEFAULT_REPLAY_HOST), doubleDummyHost(DEFAULT_DOUBLE_DUMMY_HOST)
{
}

void Urls::SetClub(const Club* club)
{
    if (club != nullptr) SetDomain(club->webDomain.utf8_string());
}

void Urls::SetDomain(const std::string& webDomain)
{
    // An empty domain leaves the previous addresses in place instead of building ones without a
    // host name.
    if (webDomain.empty()) return;
    domain = webDomain;
    // The order matters from here: contactUrl is built from siteUrl, and the password and e-mail
    // pages from portalUrl.
    siteUrl = "https://www." + domain + "/";
    contactUrl = siteUrl + "contact";
    portalUrl = "https://portal." + domain + "/";
    passwordRetrievalUrl = portalUrl + "passwordretrieval";
    changeEmailUrl = portalUrl + "changeemail";
    resultsUrl = "https://results." + domain + "/tournament/events/show/";
}

// Stores the address as given and recomputes nothing: a new slot 0 changes siteUrl but leaves
// contactUrl as SetDomain built it.
void Urls::SetUrl(int slot, const std::string& address)
{
    // The position in this array is the slot number, so the order must not change. A new slot also
    // needs the bound 8 below raised.
    std::string* const fields[] = {&siteUrl,   &urlSlot1,   &membershipUrl, &participationPointsUrl, &urlSlot4,
                                   &vugraphUrl, &resultsUrl, &videoUrl,      &videoTableUrl};
    if (slot >= 0 && slot <= 8) *fields[slot] = address;
}

std::string Urls::GetResultsUrl(int tournamentId) const
{
    // The id is appended directly, so an address stored through slot 6 must already end where the
    // number belongs.
    return resultsUrl + std::to_string(tournamentId);
}

static std::string FillUserFields(std::string text, const std::string& token, const std::string& api,
                                  const std::string& userName)
{
    // Encoded values hold no "$", so a value cannot bring in a placeholder
    // that a later replacement would fill.
    text = ReplaceAll(text, "$jwt", EncodeQueryValue(token));
    text = ReplaceAll(text, "$api", EncodeQueryValue(api));
    return ReplaceAll(text, "$usr", EncodeQueryValue(userName));
}

std::string Urls::GetVideoUrl(const std::string& token, const std::string& api, const std::string& userName) const
{
    return FillUserFields(videoUrl, token, api, userName);
}

std::string Urls::GetVideoTableUrl(const std::string& token, const std::string& api, const std::string& userName,
                                   unsigned long tableColour, const std::string& tableName) const
{
    static const char hex[] = "0123456789abcdef";
    std::string colour;
    // Only the low 24 bits count. Digits are taken from the lowest up and put in front: 0x00FF80
    // gives "0", "80", "f80", "ff80". The loop runs at least once, so 0 gives "0" and not an empty
    // text.
    unsigned long value = tableColour & 0xFFFFFFUL;
    do {
        colour.insert(colour.begin(), hex[value & 0xF]);
        value >>= 4;
    } while (value != 0);

    std::string text = FillUserFields(videoTableUrl, token, api, userName);
    // The colour consists of hex digits only, so it needs no encoding and cannot contain "$tbl".
    text = ReplaceAll(text, "$clr", colour);
    return ReplaceAll(text, "$tbl", EncodeQueryValue(tableName));
}

namespace {

std::string HandText(const CBoard& board, int seat)
{
    const CHand* hand = board.GetHand(Chair(seat));
    // A seat without a hand gives an empty text; its field still appears in the link, with nothing
    // after the "=".
    return hand ? hand->ToString() : std::string();
}

// "key=value" pairs joined with "&", each value percent-encoded.
class Query {
public:
    Query& Add(const char* key, const std::string& value)
    {
        // The first pair gets no "&" in front. Keys are written unencoded, so they must be plain
        // literals like the ones used here.
        text_ += (text_.empty() ? "" : "&");
        text_ += key;
        text_ += '=';
        text_ += EncodeQueryValue(value);
        return *this;
    }
    Query& Add(const char* key, int value) { return Add(key, std::to_string(value)); }
    // What every viewer of a played board is given: its number, dealer and
    // vulnerability (under `vulnerableKey`), the contract, declarer, opening
    // lead and the four hands. `record.board` is set.
    Query& AddPlayedBoard(const CHistory& record, const char* vulnerableKey)
    {
        // Dereferenced without a check; both callers return early when the record has no board.
        const CBoard& board = *record.board;
        return Add("board", board.number)
            .Add("dealer", board.dealer.ToString())
            .Add(vulnerableKey, VulnerabilityToString(board.vulnerability))
            .Add("contract", record.contract.ToString())
            .Add("declarer", record.declarer.ToString())
            .Add("lead", record.GetOpeningLead().ToString())
            .Add("north", HandText(board, 0))
            .Add("east", HandText(board, 1))
            .Add("south", HandText(board, 2))
            .Add("west", HandText(board, 3));
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace

std::string ReplayActivityWord(int activityType)
{
    // One word for each ActivityType, ACTIVITY_NONE to ACTIVITY_COURSE.
    static const char* const words[] = {"login", "competition", "teams", "tournament", "vugraph", "course"};
    // The activity value is the index into the words, so their order must follow the enum. The
    // range test comes first and keeps other values from reading outside the array.
    return activityType >= ACTIVITY_NONE && activityType <= ACTIVITY_COURSE ? words[activityType] : "none";
}

std::string Urls::QuorvelReplayer(const CHistory& record, const std::string& userName, const std::string& langCode,
                                  const std::string& server, int activityType) const
{
    if (record.board == nullptr) return std::string();
    Query q;
    // The short form sends ids instead of hands and play, so the service has to find the board
    // itself.
    if (record.board->shortReplayForm) {
        q.Add("server", server)
            .Add("activity", ReplayActivityWord(activityType))
            .Add("board", record.board->id)
            .Add("history", record.id)
            .Add("username", userName)
            .Add("lang", langCode);
        return replayHost + "/tolvenmark?" + q.Text();
    }
    // AddPlayedBoard returns the same Query, so its fields land between the language and the
    // player names. The names are indexed 0 to 3 as north, east, south, west, the same order as
    // the hands.
    q.Add("username", userName)
        .Add("lang", langCode)
        .AddPlayedBoard(record, "vulnerable")
        .Add("playernorth", record.names[0])
        .Add("playereast", record.names[1])
        .Add("playersouth", record.names[2])
        .Add("playerwest", record.names[3])
        .Add("bidding", record.GetAuctionString())
        .Add("play", record.GetPlayString())
        .Add("tricks", record.GetDeclarerTricks())
        .Add("score", record.score);
    return replayHost + "/tolvenmark?" + q.Text();
}

std::string Urls::DoubleDummySolver(const CHistory& record, const std::string& clubCode) const
{
    if (record.board == nullptr) return std::string();
    Query q;
    // The board fields match the replay link except for the vulnerability key, here "vul". The
    // markup in the title goes through Add like any other value, so its brackets and spaces arrive
    // percent-encoded.
    q.Add("club", "tolvenmark_" + ToLower(clubCode))
        .AddPlayedBoard(record, "vul")
        .Add("analyse", "true")
        .Add("title", "<h1>Tolvenmark <b>Double</b> Dummy Analysis</h1>");
    return doubleDummyHost + "/bsol2/ddummy.htm?" + q.Text();
}
