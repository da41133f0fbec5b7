#pragma once
// Language: the translation service. Every text a user sees is named in the
// code by a key ("MSG_NO_CONNECTION", "STR_BID_PASS") and looked up here in
// the loaded table (English or Dutch). A key that is not in the table comes
// back as the key itself, so a missing translation is visible but harmless.
// Texts may hold positional placeholders "\1" to "\5", optionally with a
// modifier ("\#1" table label, "\$1" user link, "\@1" table link, "\d1"
// duration, ...), which the lookup fills from its arguments.
//
// The service also turns bridge values, scores, durations and activities into
// display texts (the formatters, in formatters*.cpp).
//
// The core works on UTF-8 std::string and is plain C++, so it can be tested
// and used behind the `Translator` seam of protocol/. Window code that wants a
// wxString uses `Tr` (lookup + substitution straight to wxString) or wraps any
// other result with `Language::Wx`. Never hand a result to wxString's
// std::string constructor: that converts with the C locale, not UTF-8.
//
// One instance, created by the application object after the settings store;
// `Install` makes it the global `language` and the global `translator`.
// Substitution is re-entrant (each call assembles its own result).
#include "app/chatlink.h"  // the links that the "\$" and "\@" placeholders make
#include "protocol/translator.h"

#include <wx/string.h>

#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

class Bid;
class Card;
class Chair;
class Contract;
class CHistory;
class Table;
class User;
class ActivityProcess;
class Carousel;
class RegistrationRequest;


// Menu labels without their mnemonic markers ("&Club" -> "Club").
std::string StripAmpersands(const std::string& text);
// Every run of spaces becomes one space.
std::string CollapseSpaces(const std::string& text);
// True for the four solid suit symbols (U+2660, U+2663, U+2665, U+2666).
bool IsSuitSymbol(char32_t c);

class Language : public Translator {
public:
    enum { ENGLISH = 1, DUTCH = 2 };

    // Reads the interface and card language from the settings store (when
    // there is one) and loads the matching table.
    Language();
    // Loads the table of the given interface language; for tests and tools.
    Language(int interfaceLanguage, int cardLanguage);
    // No table at all: every key comes back as itself (see TheLanguage).
    struct Untranslated {};
    explicit Language(Untranslated) {}
    ~Language() override;

    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // Makes this instance the global `language` and `translator` (and the
    // board-result formatter of the system messages); the destructor takes
    // it out again.
    void Install();

    // Reads the settings "Language" and "CardLanguage" and loads the table of
    // the interface language (Dutch for 2, English otherwise) over the map.
    void Init();
    void Init(int interfaceLanguage, int cardLanguage);

    // Loads `count` entries "KEY=text" of a table into the map; a later entry
    // of the same key wins. Comments ("#...") and malformed entries are skipped.
    bool Load(const char* const* table, std::size_t count);

    int GetLanguage() const { return interfaceLanguage_; }
    int GetCardLanguage() const { return cardLanguage_; }
    bool IsDutch() const { return interfaceLanguage_ == DUTCH; }

    // ---- lookup -------------------------------------------------------------
    std::string Get(const std::string& key) const;
    std::string Get(const std::string& key, const std::string& a1) const;
    std::string Get(const std::string& key, const std::string& a1, const std::string& a2) const;
    std::string Get(const std::string& key, const std::string& a1, const std::string& a2,
                    const std::string& a3) const;
    std::string Get(const std::string& key, const std::string& a1, const std::string& a2,
                    const std::string& a3, const std::string& a4) const;
    std::string Get(const std::string& key, const std::string& a1, const std::string& a2,
                    const std::string& a3, const std::string& a4, const std::string& a5) const;
    std::string Get(const std::string& key, const std::vector<std::string>& args, bool links) const;
    bool Has(const std::string& key) const;

    // English or Dutch text carried in code rather than in the tables.
    std::string Pick(const std::string& english, const std::string& dutch) const;

    // Translator (links on, as Get with arguments).
    std::string Text(const std::string& key) const override { return Get(key); }
    std::string Format(const std::string& key, const std::vector<std::string>& args) const override
    {
        return Get(key, args, true);
    }

    // ---- placeholders -------------------------------------------------------
    std::string ReplaceParameters(const std::string& text, const std::vector<std::string>& args,
                                  bool links) const;
    // One argument formatted by its modifier (0: none).
    std::string FormatParameter(char32_t modifier, const std::string& arg, bool links) const;
    // "#LOBBY#", "#closed#", "#open#", "#waiting#" in a table label translated.
    std::string TranslateTableLabel(const std::string& label) const;

    // ---- numbers ------------------------------------------------------------
    std::string GetDecimalSeparator() const;
    std::string FormatDecimal(double number, int decimals) const;

    // ---- calls, cards and suits (formatters.cpp) ---------------------------
    std::string GetSuitText(int suit, bool letters) const;
    std::string GetRankLetter(int rank) const;
    std::string GetRankLetter(const Card& card) const;
    std::string GetCardText(int rank, int suit, bool letters) const;
    std::string GetCardText(const Card& card, bool letters) const;
    // By numeric call code (level * 10 + strain; 81 pass, 82 double, 83 redouble).
    std::string GetBidText(int code, bool letters) const;
    std::string GetBidText(const Bid& bid, bool letters) const;
    std::string LocalizeNoTrump(const std::string& text) const;

    // ---- contracts and results ---------------------------------------------
    // A contract as a call code with a penalty (1 none, 2 doubled, 3 redoubled).
    std::string GetContractText(int code, int penalty, bool letters) const;
    std::string GetContractText(const CHistory& history, bool letters) const;
    std::string GetContractShortText(int code, int tricks) const;
    std::string GetContractShortText(const Bid& contract, int tricks) const;
    // declarerScore: the declarer's score for these tricks.
    std::string GetContractResultText(int code, int penalty, int tricks, int declarerScore,
                                      bool letters) const;
    std::string GetContractResultText(const CHistory& history, int tricks, bool letters) const;
    // level/strain of the contract; empty for anything but a real or passed-out contract.
    std::string FormatContract(int level, int strain, int penalty, int tricks, int declarer) const;
    std::string FormatContract(const Bid& contract, int penalty, int tricks, const Chair& declarer) const;
    // The result-list form of a contract (call, "X"/"XX", result, declarer's
    // initial); pass out for codes 0 and 81; empty for anything not a bid.
    std::string TranslateContractCode(int code, int penalty, int tricks, int declarer) const;
    std::string TranslateContractCode(const Contract& contract, int tricks, const Chair& declarer) const;
    std::string GetBoardResultLine(const CHistory& history, const Chair& viewer, bool letters) const;
    std::string GetClaimText(const CHistory* history, int claimedTotal) const;

    // ---- seats, board and score status -------------------------------------
    std::string GetChairName(int seat) const;
    std::string GetChairName(const Chair& seat) const;
    std::string GetVulnerabilityText(int vulnerability) const;
    std::string GetVulnerabilityShortText(int vulnerability) const;
    std::string GetSpecialScoreText(int status, bool shortForm) const;

    // ---- scores ---------------------------------------------------------------
    std::string FormatScore(int scoringKind, int score, bool hundredths) const;
    // The same as FormatScore, under the name the result windows use.
    std::string FormatImps(int scoringKind, int score, bool hundredths) const
    {
        return FormatScore(scoringKind, score, hundredths);
    }
    std::string FormatImp(int score, bool hundredths) const;
    std::string FormatVp(int score, bool hundredths) const;
    std::string GetScoringName(int scoringKind) const;
    std::string GetScoringInitial(int scoringKind) const;
    // level/stars: the user's level up to the cap and the count above it.
    std::string FormatUserLevel(int scoringKind, int level, int stars) const;
    std::string FormatUserLevel(const User& user, int scoringKind) const;

    // ---- tables and participants -------------------------------------------
    // First letter of the playing mode's name (1 recreational, else competition).
    std::string GetPlayingModeInitial(int playingMode) const;
    // The whole name of the playing mode.
    std::string GetPlayingModeName(int playingMode) const;
    std::string GetParticipantTypeName(int type) const;
    std::string FormatTableInfo(int scoringKind, int minLevel, int maxLevel, int playingMode) const;
    std::string FormatTableInfo(const Table* table) const;
    static std::string GetSectionLetter(int number);

    // ---- times and lists (formatters_time.cpp) ------------------------------
    std::string FormatDuration(long long seconds) const;
    std::string FormatMinutes(long long seconds) const;
    std::string FormatTimeLeft(long long seconds) const;
    std::string TranslateWeekdays(const std::string& date) const;
    std::string JoinList(const std::vector<std::string>& texts) const;

    // ---- activities, clubs, contacts ----------------------------------------
    std::string GetActivityTypeName(int activityType, bool shortForm) const;
    std::string FormatActivityTitle(int activityType, const std::string& name, bool shortForm) const;
    std::string GetActivityTitle(const ActivityProcess& activity, bool shortForm) const;
    // By server club type (0 test, 1 AU, 2 NL, 3 UK, 9 beta); -1 for no club.
    std::string GetClubName(int clubType) const;
    std::string GetContactCodeText(int code) const;

    // ---- carousel and teams ---------------------------------------------------
    std::string GetCarouselRegistrationText(int registrationState, const std::string& partner) const;
    std::string GetCarouselRegistrationText(const Carousel& carousel) const;
    // partnerChoiceMade: the end-of-round choice flag of the user's partner's seat.
    std::string GetCarouselWaitText(int playState, int registrationState, bool partnerChoiceMade) const;
    // userSeat: the logged-in user's seat at the carousel table.
    std::string GetCarouselWaitText(const Carousel& carousel, int userSeat) const;
    std::string GetTeamCompositionText(const std::string& m1, const std::string& m2,
                                       const std::string& m3, const std::string& m4) const;
    std::string GetTeamCompositionText(const RegistrationRequest& request) const;

    // ---- wxString conveniences for window code --------------------------------
    static wxString Wx(const std::string& utf8) { return wxString::FromUTF8(utf8.data(), utf8.size()); }
    static std::string Utf8(const wxString& text) { return text.utf8_string(); }

    // Lookup with any mix of std::string, const char*, wxString and integer
    // arguments, chat links on, as a wxString.
    template <typename... Args>
    wxString Tr(const std::string& key, const Args&... args) const
    {
        if constexpr (sizeof...(Args) == 0) {
            return Wx(Get(key));
        } else {
            std::vector<std::string> list{ArgText(args)...};
            return Wx(Get(key, list, true));
        }
    }

private:
    static std::string ArgText(const std::string& s) { return s; }
    static std::string ArgText(const char* s) { return s ? std::string(s) : std::string(); }
    static std::string ArgText(const wxString& s) { return s.utf8_string(); }
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
    static std::string ArgText(T value) { return std::to_string(value); }

    std::string Unit(const char* key) const;  // looked-up unit, lower-cased

    std::map<std::string, std::string> texts_;
    int interfaceLanguage_ = ENGLISH;
    int cardLanguage_ = ENGLISH;
    bool installed_ = false;
};

// The service the application installs (tests install their own).
extern Language* language;

// The way window code reaches the texts: the installed service, or while
// none is installed one without a table, so every key comes back as itself.
Language& TheLanguage();

// The two built-in tables ("KEY=text" entries, UTF-8), same keys in the same order.
extern const char* const englishTable[];
extern const std::size_t englishTableSize;
extern const char* const dutchTable[];
extern const std::size_t dutchTableSize;
