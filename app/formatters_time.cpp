// Display texts of durations, countdowns, weekdays, lists, activities, server
// clubs, contact codes, the Tarvelo carousel and team compositions.
#include "app/language.h"

#include "app/languageutil.h"
#include "model/activitytype.h"
#include "model/carousel.h"
#include "model/utf8.h"

#include <limits>

using namespace langutil;

namespace {

// `rest` holds the seconds that do not fill a minute.
struct TimeParts {
    long long days, hours, minutes, rest;
};

// Expects a count that is not negative, which is why callers pass Magnitude: division truncates
// toward zero, so negative parts would fail the callers' tests for parts above 0. 93784 splits
// into 1 day, 26 - 24 = 2 hours, 3 minutes and 4 seconds.
TimeParts Split(long long seconds)
{
    TimeParts p;
    p.days = seconds / 86400;
    p.hours = seconds / 3600 - p.days * 24;
    p.minutes = (seconds % 3600) / 60;
    p.rest = (seconds % 3600) % 60;
    return p;
}

// The magnitude of a possibly negative count of seconds (the most negative
// value is clamped so that negating it stays defined).
long long Magnitude(long long seconds)
{
    if (seconds == std::numeric_limits<long long>::min()) return std::numeric_limits<long long>::max();
    return seconds < 0 ? -seconds : seconds;
}

std::string TwoDigits(long long value)
{
    // Pads a single digit only; longer numbers stay whole.
    std::string s = std::to_string(value);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Times and lists

std::string Language::FormatDuration(long long seconds) const
{
    std::string result;
    // The sign is written once in front, and the parts below come from the magnitude.
    if (seconds < 0) result = Get("STR_MINUS") + " ";
    const TimeParts p = Split(Magnitude(seconds));

    std::vector<std::string> parts;
    const auto add = [&](long long count, const char* one, const char* many) {
        parts.push_back(std::to_string(count) + " " + Unit(count == 1 ? one : many));
    };
    // Parts that are zero are left out, so 7200 shows only its hours, and a duration of 0 gives
    // empty text.
    if (p.days > 0) add(p.days, "STR_DAY", "STR_DAYS");
    if (p.hours > 0) add(p.hours, "STR_HOUR", "STR_HOURS");
    if (p.minutes > 0) add(p.minutes, "STR_MINUTE", "STR_MINUTES");
    // Seconds count only below five minutes: 299 shows 4 minutes and 59 seconds, while 301 shows
    // just 5 minutes.
    if (p.rest > 0 && p.days == 0 && p.hours == 0 && p.minutes < 5) add(p.rest, "STR_SECOND", "STR_SECONDS");
    return result + JoinList(parts);
}

std::string Language::FormatMinutes(long long seconds) const
{
    // These are the counts for which the whole division below gives exactly 1. 59 seconds shows 0
    // and takes the plural.
    const bool one = seconds >= 60 && seconds <= 119;
    return std::to_string(seconds / 60) + " " + Unit(one ? "STR_MINUTE" : "STR_MINUTES");
}

std::string Language::FormatTimeLeft(long long seconds) const
{
    std::string result;
    if (seconds < 0) result = "-";
    const TimeParts p = Split(Magnitude(seconds));
    if (p.days > 0)
        result += std::to_string(p.days) + " " + Unit(p.days == 1 ? "STR_DAY" : "STR_DAYS") + " ";
    // The minutes are padded only behind an hour: 184 seconds is "3:04", and 7384 is "2:03:04". A
    // day count in front does not force the hours, so one day and 184 seconds ends in "3:04".
    if (p.hours >= 1)
        result += std::to_string(p.hours) + ":" + TwoDigits(p.minutes) + ":" + TwoDigits(p.rest);
    else
        result += std::to_string(p.minutes) + ":" + TwoDigits(p.rest);
    return result;
}

std::string Language::TranslateWeekdays(const std::string& date) const
{
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // The English abbreviations are both the text searched for and the keys of the translations.
    // The search is case-sensitive and stops at the first day found, Monday first; a date without
    // one comes back unchanged.
    for (const char* day : days) {
        if (date.find(day) != std::string::npos) return ReplaceAll(date, day, Get(day));
    }
    return date;
}

std::string Language::JoinList(const std::vector<std::string>& texts) const
{
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The last text is joined by the word for "and", the earlier ones by commas: three texts
        // read "a, b and c", two read "a and b". One text stands alone, and an empty list gives
        // empty text.
        if (i > 0) out += (i + 1 == texts.size()) ? " " + Get("STR_AND") + " " : std::string(", ");
        out += texts[i];
    }
    return out;
}

// ---------------------------------------------------------------------------
// Activities, clubs and contacts

std::string Language::GetActivityTypeName(int activityType, bool shortForm) const
{
    switch (activityType) {
    case ACTIVITY_NONE: return Get("STR_ACTIVITY_TYPE_NONE");
    case ACTIVITY_COMPETITION: return Get("STR_ACTIVITY_TYPE_COMPETITION");
    case ACTIVITY_TEAMS: return Get("STR_ACTIVITY_TYPE_TEAMS");
    case ACTIVITY_TOURNAMENT: return Get(shortForm ? "STR_ACTIVITY_TYPE_TOURNAMENT_SHORT" : "STR_ACTIVITY_TYPE_TOURNAMENT");
    case ACTIVITY_VUGRAPH: return Get(shortForm ? "STR_ACTIVITY_TYPE_VUGRAPH_SHORT" : "STR_ACTIVITY_TYPE_VUGRAPH");
    case ACTIVITY_COURSE: return Get("STR_ACTIVITY_TYPE_COURSE");
    default: return "??";
    }
}

// TrimRight takes away the joining space when no name follows the type.
std::string Language::FormatActivityTitle(int activityType, const std::string& name, bool shortForm) const
{
    // The name is the server's: cut to a title's length for the lists,
    // labels and lines that show it.
    return TrimRight(GetActivityTypeName(activityType, shortForm) + " " + utf8::ShownTitle(name));
}

std::string Language::GetClubName(int clubType) const
{
    // The numbers are not consecutive: 4 to 8 are no club and give empty text, like any other
    // unknown value.
    switch (clubType) {
    case 0: return Get("STR_CLUB_TS");
    case 1: return Get("STR_CLUB_AU");
    case 2: return Get("STR_CLUB_NL");
    case 3: return Get("STR_CLUB_UK");
    case 9: return Get("STR_CLUB_BETA");
    default: return std::string();
    }
}

std::string Language::GetContactCodeText(int code) const
{
    // Codes 0 to 9 are shown as the digit itself. Of the larger ones only 101 has a text, and its
    // key is built from the number.
    if (code >= 0 && code <= 9) return std::to_string(code);
    if (code == 101) return Get("CONTACT_CODE_" + std::to_string(code));
    return std::string();
}

// ---------------------------------------------------------------------------
// Carousel and teams

std::string Language::GetCarouselRegistrationText(int registrationState, const std::string& partner) const
{
    // The partner's name is the server's: cut to a name's length for the
    // labels and lines that show it.
    const std::string name = utf8::ShownName(partner);
    // State 2 is an individual registration, so its text takes no name. State 4 gives no text
    // here, although GetCarouselWaitText counts it as playing with a partner.
    switch (registrationState) {
    case 1: return Get("MSG_CAROUSEL_REG_STATUS1", name);
    case 2: return Get("MSG_CAROUSEL_REG_STATUS2_INDIVIDUAL");
    case 3: return Get("MSG_CAROUSEL_REG_STATUS3_PARTNER", name);
    default: return std::string();
    }
}

std::string Language::GetCarouselRegistrationText(const Carousel& carousel) const
{
    return GetCarouselRegistrationText(carousel.GetRegistrationState(), carousel.partner);
}

std::string Language::GetCarouselWaitText(int playState, int registrationState, bool partnerChoiceMade) const
{
    switch (playState) {
    case 1: {
        // The wait is for the partner only when there is one and that partner has not chosen yet;
        // in every other case it is for the user.
        const bool withPartner = registrationState == 1 || registrationState == 3 || registrationState == 4;
        return Get(withPartner && !partnerChoiceMade ? "CAROUSEL_EOR_WAIT_FOR_PARTNER" : "CAROUSEL_EOR_WAIT_FOR_YOU");
    }
    case 2: return Get("CAROUSEL_EOR_WAIT_IN_QUEUE");
    case 3: return Get("CAROUSEL_IN_PLAY");
    default: return std::string();
    }
}

std::string Language::GetCarouselWaitText(const Carousel& carousel, int userSeat) const
{
    // The partner sits opposite: seat 1 gives 3, and seat 3 gives (3 + 2) % 4 = 1. Someone who is
    // not at seat 0 to 3 has no partner, and IsChairReady is asked about -1.
    const int partnerSeat = userSeat >= 0 && userSeat <= 3 ? (userSeat + 2) % 4 : -1;
    return GetCarouselWaitText(carousel.playState, carousel.GetRegistrationState(),
                               carousel.IsChairReady(partnerSeat));
}

std::string Language::GetTeamCompositionText(const std::string& m1, const std::string& m2, const std::string& m3,
                                             const std::string& m4) const
{
    // The text takes five values, the first member filling both the first and the last place.
    return Get("STR_TEAM_COMP", m1, m2, m3, m4, m1);
}
