// Every organised-play and card message cut short at any field, or with a
// stray record separator, is read without a crash or a hang; the only
// exception reported is the handler's own report of a damaged message, under
// its place, and a message so reported has changed nothing (the documented
// reports of odd contents may still be made).
#include "orgplay_fakes.h"
#include "model/activitytype.h"

#include "model/carousel.h"

#include <gtest/gtest.h>

using namespace orgfake;

namespace {

// Gives complete messages from which the test derives its damaged variants. Many carry optional
// trailing fields and further records, because a cut can only reach a field that is present. A
// field or record added to a message layout should be added here too, or no variant will stop
// inside it.
std::vector<std::string> SampleFrames()
{
    return {
        Frame(SRV_TOURNAMENT_INFO, {"7", "1", "n", "0", "2", "1", "1", "3", "8", "600", "2026-12-20 19:30", "-6", "1",
                                    "1", "9", "a", "b", "14", "5", "1", "6", "7", "2", "3", "r", "18", "1", "1", "1"}),
        Frame(CMD_TOURNAMENT_PARAMETERS, {"1", "2", "1", "3", "4", "5", "600", "x", "1", "9", "6", "3", "1", "1"}),
        Frame(CMD_TOURNAMENT_STATUS, {"2", "3"}),
        Frame(CMD_TOURNAMENT_PARTICIPATE, {"7", "2"}),
        Frame(SRV_TOURNAMENT_REGISTRATION_STATE, {"7", "2", "anna", "1", REC, "me", "1", "anna", "0", "c", "1", "d", "0"}),
        Frame(SRV_TOURNAMENT_PARTNERSHIP_REQUEST, {"7", "n", "x", "anna", "1", "3", "5", REC, "a", "b", "c", "d"}),
        Frame(SRV_TOURNAMENT_PARTNERSHIP_RESPONSE, {"7", "n", "x", "anna", "1", "3", "4"}),
        Frame(SRV_TOURNAMENT_PARTICIPANT_LIST_OLD, {"7", "a", "b"}),
        Frame(SRV_PARTICIPANT_LIST, {"7", REC, "1", "0", "2", "t", REC, "2", "a", "1", "4", REC, "2", "0", "1", "u"}),
        Frame(SRV_PARTICIPANT_INFO, {"0", "1", "0", "n", "2", "2", REC, "3", "t", "a", "1", "1", REC, "a", "b"}),
        Frame(SRV_TEAMSMATCH_SETUP, {"3", "h", "1", "16", "0", "3", "1", "2", REC, "11", "a", "b", "c", "d", "5", REC,
                                     "12", "e", "f", "g", "h", "-5"}),
        Frame(SRV_TEAMNAMES, {"x", "y", "A", "B"}),
        Frame(SRV_DIRECTOR_CALL, {"2", "4", "a", "t", "0", "9"}),
        Frame(SRV_DIRECTOR_MOVED, {"td", "1", "12"}),
        Frame(SRV_CAROUSEL_AVAILABLE, {"2", "1"}),
        Frame(SRV_CAROUSEL_PLAY_STATE, {"1", "1"}),
        Frame(SRV_CAROUSEL_REGISTRATION_STATE, {"3", "1", "p"}),
        Frame(SRV_CAROUSEL_USER_SETTINGS, {"1", "1", "2", "0"}),
        Frame(SRV_CAROUSEL_TABLEPLAYERS, {"3", "2", "1", "0"}),
        Frame(SRV_COMPETITION_EVALUATION, {"h", REC, "1", "4", "1", "7", "2026-03-01", REC}),
        Frame(SRV_COMPETITION_RESULT, {"h", REC, "1", "4", "0", "5", "3", "2", "44", "2", "9", "1", "2", "1", "0", "1", REC}),
        Frame(SRV_BOARD_RESULT, {"30", "7", "1", "5", "3", "2", "BCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstu",
                                 "1", "0", "7", "a", "44", "2", "0", "10", "590", "60", "40", "B", "1"}),
        Frame(CMD_HISTORY_RESULT, {"1", "30", "4", "n", "e", "s", "w", "1", "44", "1", "10", "-620", "0", "100",
                                   "451811811811", "BCDE", "0"}),
        Frame(SRV_HISTORY_GET_BY_PLAYERNAME, {"30", "a", "-1"}),
        Frame(SRV_GAMES_PLAYED_RESULT, {"30", "5", "-3", REC, "40", "22"}),
        Frame(SRV_BOARD_ERASE, {"30"}),
        Frame(SRV_HISTORY_ERASE, {"30", "4"}),
        Frame(SRV_LOG, {"0", "30", "n", "e", "s", "w", "4", REC, "1", "l", REC}),
        Frame(SRV_CONVENTIONCARD, {"me", "8", "3", "n", "{}", "0"}),
        Frame(SRV_CONVENTIONCARD_LIST, {"me", "8", REC, "8", "a", REC, "9", "b"}),
        Frame(SRV_CONVENTIONCARD_PLAY, {"a", "0", "1", REC, "b", "1", "0"}),
    };
}

// Derives two variants from each separator: one that ends there and one with a record separator in
// its place. A message with three separators thus gives six variants. No particular report is
// expected for a variant, only rules that hold whether it turns out sound or damaged.
TEST(OrganisedPlayMessages, TruncatedOrInterruptedMessagesAreReadSafely)
{
    for (const std::string& full : SampleFrames()) {
        // Every cut at a separator, and a record separator in place of every field end.
        std::vector<std::string> variants;
        for (size_t i = 0; i < full.size(); ++i) {
            // A position that already holds the record separator, \x03, also passes. Its
            // replacement variant equals the full message, so the undamaged form is run as well.
            if (full[i] == '\x02' || full[i] == '\x03') {
                // The cut drops the separator itself and adds the end character. The message is
                // therefore complete as a frame and short only in its fields, so it gets as far as
                // a handler.
                variants.push_back(full.substr(0, i) + '\x06');
                // Starts again from the full message, so each variant has just one separator
                // replaced.
                std::string interrupted = full;
                interrupted[i] = '\x03';
                variants.push_back(interrupted);
            }
        }
        for (const std::string& variant : variants) {
            // Variants must not build on each other: an earlier sound one could already have
            // stored what a later one would change.
            Fixture f;
            f.core.currentTournamentId = 7;
            // The samples use tournament id 7, so it is given a participant type before any of
            // them arrives.
            f.core.tournaments.getOrCreate(7)->participantType = 2;
            f.settings.activityType = ACTIVITY_TEAMS;
            CarouselCounter carousel;
            Subscription told = f.receiver.GetCarousel()->Subscribe(&carousel);
            const std::string before = Observed(f, carousel);
            f.Receive(variant);
            // Many variants are still sound, for instance when the cut falls before an optional
            // field, and those may change the state. Only a reported message has to leave the
            // snapshot as it was.
            if (!f.core.malformed.empty())
                EXPECT_EQ(Observed(f, carousel), before) << variant;
            // An exception that is not a damage report makes the lists differ and fails the test.
            EXPECT_EQ(f.core.exceptions, f.core.malformed) << variant;
            // With start position 0, rfind can match only at the beginning, so this tests for a
            // prefix.
            for (const std::string& report : f.core.malformed)
                EXPECT_EQ(report.rfind("[ServerRequest::", 0), 0u) << variant << ": " << report;
            // None is right for a variant that is still sound; two would mean that one message was
            // reported twice.
            EXPECT_LE(f.core.malformed.size(), 1u) << variant;
            // Nothing of the variant may stay behind in the receiver, whether it was handled or
            // reported.
            EXPECT_EQ(f.receiver.GetBufferLength(), 0u) << variant;
        }
    }
}

}  // namespace
