// The system messages against the program's real translation tables: every
// key they use exists in both languages with the English texts the messages
// are written for, the number and time formats they borrow from the
// placeholder modifiers read right, and whole messages come out as a user
// sees them.
#include <gtest/gtest.h>

#include "app/language.h"
#include "protocol/systemmessage_english.h"
#include "protocol/systemmessage_fakes.h"

namespace {

TEST(SystemMessageLanguage, EveryKeyExistsInBothTablesWithItsEnglishText) {
    Language english(Language::ENGLISH, Language::ENGLISH);
    Language dutch(Language::DUTCH, Language::DUTCH);
    for (const auto& [key, text] : SystemMessageEnglish()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(english.Has(key));
        EXPECT_TRUE(dutch.Has(key));
        // rfind with position 0 tests for a prefix without searching further. Keys that do not
        // start with MSG_ need to exist in both tables, but their English wording is not compared
        // here.
        if (key.rfind("MSG_", 0) == 0) EXPECT_EQ(english.Get(key), text);
    }
    // The message table is walked separately, so that a key used there but absent from the list
    // above is noticed too.
    for (const auto& entry : SystemMessageTable) EXPECT_TRUE(english.Has(entry.key)) << entry.key;
}

TEST(SystemMessageLanguage, BorrowedFormats) {
    Language english(Language::ENGLISH, Language::ENGLISH);
    SystemMessageTexts texts(&english);
    EXPECT_FALSE(texts.IsDutch());
    // 90 seconds are 1 x 60 + 30. From an hour on the seconds are dropped: 3661 is 3600 + 60 + 1,
    // and the last second is not shown.
    EXPECT_EQ(texts.Duration(90), "1 minute and 30 seconds");
    EXPECT_EQ(texts.Duration(3661), "1 hour and 1 minute");
    EXPECT_EQ(texts.Minutes(600), "10 minutes");
    // The first argument chooses the kind of score: with 1 the value is in hundredths of a
    // percent, with 2 it is whole IMPs with a sign.
    EXPECT_EQ(texts.Score(1, 5512), "55.12%");
    EXPECT_EQ(texts.Score(2, 3), "+3 IMP");
    EXPECT_EQ(texts.Vp(1250), "12.50 VP");
    EXPECT_EQ(texts.Decimal2(1271), "12.71");
    EXPECT_EQ(texts.JoinList({"a", "b", "c"}), "a, b and c");
    // An empty value leaves nothing in its place, and the text around it stays: the slash is
    // followed at once by the bracket.
    EXPECT_EQ(texts.Fill("\\1 \\2 (\\3/\\4)", {"NS", "55.12%", "3", ""}), "NS 55.12% (3/)");
    EXPECT_EQ(texts.Get("MSG_TOURNAMENT_TD_TABLE_OCCUPIED", {"T1", "Bob"}, false),
              "Table T1 is now ready to play with Bob.");

    Language dutch(Language::DUTCH, Language::DUTCH);
    SystemMessageTexts dutchTexts(&dutch);
    EXPECT_TRUE(dutchTexts.IsDutch());
    EXPECT_EQ(dutchTexts.Pick("en", "nl"), "nl");
    // The same number as above, now with the decimal comma of Dutch.
    EXPECT_EQ(dutchTexts.Decimal2(1271), "12,71");
}

TEST(SystemMessageLanguage, WholeMessagesInEnglish) {
    Language english(Language::ENGLISH, Language::ENGLISH);
    RecordingHost host;
    host.tournament = SystemMessageTournament{2, 1, 1};
    ServerMessageHandler handler(host, &english);
    // The raw numbers of the messages come out formatted: 5512 as 55.12%, and 600 seconds in the
    // next message as 10 minutes.
    Deliver(handler, {{"117", "0", "5512"}});
    Deliver(handler, {{"15", "0", "600"}});
    Deliver(handler, {{"82", "4000", "22:00", "0", "", "Back soon."}});
    // Whole lines in the order of delivery. The blank after "55.12%." is part of the first text,
    // and the free text "Back soon." follows the fixed maintenance text.
    EXPECT_EQ(host.events,
              (std::vector<std::string>{
                  "line: The running score of NS is 55.12%. ",
                  "line: The maximum playing time of 10 minutes is exceeded for this board. The board will be "
                  "treated as a recreational board.",
                  "line: At 22:00 Tolvenmark will be interrupted for maintenance for a short amount of time. "
                  "Thereafter you can log back in. Boards being played will be cancelled. We apologize for any "
                  "inconvenience. Back soon."}));
}

}  // namespace
