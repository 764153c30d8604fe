/*
 * Checks, mostly from tables of cases, the rules that choose what the home page offers: a notice,
 * a profile question or a gift box. Time, stored flags and stock are handed in as numbers and
 * lambdas, so no case depends on the real clock, on storage or on the network. ReadStamp and
 * StampText link the parts: the stamps that NextQuery measures are written with the same pair that
 * the round-trip test pins down. The gift tests cover both ends of one exchange, whether the box
 * shows and how the service's reply is read.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "home/homepage/BubbleSchedule.h"

namespace bix {
namespace {
using namespace BubbleSchedule;

// Stamps are read into doubles that count seconds, so days can be subtracted from them directly.
constexpr double kDay = 86400;

TEST(BubbleScheduleTest, AnsweredTodayComparesWholeDates) {
    struct Case {
        Date last, today;
        bool answered;
    } cases[] = {
        {{2026, 3, 5}, {2026, 3, 5}, true},
        {{2026, 3, 4}, {2026, 3, 5}, false},
        // Across the year end: day and month numbers are larger, the date is not.
        {{2025, 12, 31}, {2026, 1, 1}, false},
        {{2026, 1, 31}, {2026, 2, 1}, false},
        // 29 February answered does not count for 1 March, nor 28 February for the 29th.
        {{2028, 2, 29}, {2028, 3, 1}, false},
        {{2028, 2, 28}, {2028, 2, 29}, false},
        {{2028, 2, 29}, {2028, 2, 29}, true},
        {{0, 0, 0}, {2026, 1, 1}, false},  // never answered
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnsweredToday(c.last, c.today), c.answered)
            << c.last.year << "-" << c.last.month << "-" << c.last.day << " vs " << c.today.year << "-"
            << c.today.month << "-" << c.today.day;
}

TEST(BubbleScheduleTest, CurrentNoticeIsTheFirstNewOneInsideItsWindow) {
    // Equal to the start of notice 8 below, which makes that notice the boundary case, while the
    // other windows hold this time well inside them.
    const double now = 1000;
    const std::vector<Notice> notices{
        {-1, true, 0, 2000},  // the achievements list
        {5, true, 0, 2000},  {7, false, 0, 2000}, {8, true, 1000, 2000}, {9, true, 0, 3000},
    };
    // The id set is captured by value because the returned lambda outlives the argument it was
    // built from.
    auto newOnes = [](std::set<int> ids) { return [ids](int id) { return ids.count(id) > 0; }; };
    EXPECT_EQ(CurrentNotice(notices, newOnes({-1, 5}), now), -1);  // list order, -1 included
    EXPECT_EQ(CurrentNotice(notices, newOnes({5}), now), 5);
    EXPECT_EQ(CurrentNotice(notices, newOnes({7}), now), 0);  // not announced
    EXPECT_EQ(CurrentNotice(notices, newOnes({8}), now), 0);  // the window holds now strictly
    EXPECT_EQ(CurrentNotice(notices, newOnes({9}), now), 9);
    // With nothing new the answer is 0, so 0 means "no notice" and cannot serve as a notice id,
    // whereas -1 is a real one.
    EXPECT_EQ(CurrentNotice(notices, newOnes({}), now), 0);
}

TEST(BubbleScheduleTest, NextQueryWaitsOnTheFirstMissingField) {
    // A fixed noon keeps the day arithmetic repeatable: 2.9 days earlier is 2 whole days and a
    // fraction, which still counts as 2 and falls short of the 3 needed for the first question.
    const double now = *ReadStamp("2026-03-10T12:00:00Z");
    struct Case {
        std::map<std::string, int> flags;
        std::map<std::string, std::string> stamps;
        // Index into ProfileQueries() of the question to ask. Empty covers two outcomes: the first
        // missing field was asked for too recently, or no field is missing.
        std::optional<size_t> asked;
    } cases[] = {
        {{}, {}, 0},                                                      // nothing stored: the e-mail
        {{}, {{"LA_Login", StampText(now - 2 * kDay)}}, std::nullopt},    // 2 days: wait
        {{}, {{"LA_Login", StampText(now - 3 * kDay)}}, 0},               // 3 days: ask
        {{}, {{"LA_Login", StampText(now - 2.9 * kDay)}}, std::nullopt},  // fractions dropped
        {{}, {{"LA_Login", "10/03/2026 12:00"}}, 0},                      // an unreadable stamp is no stamp
        {{{"Login", 1}, {"Pais", 1}, {"Sexo", 1}, {"Edad", 1}},
         {{"LA_Profesion", StampText(now - 2 * kDay)}},
         std::nullopt},  // a later row waits too
        {{{"Login", 1}, {"Pais", 1}, {"Sexo", 1}, {"Edad", 1}},
         {{"LA_Profesion", StampText(now - 8 * kDay)}},
         4},
        {{{"Login", 1}, {"Pais", 1}, {"Sexo", 1}, {"Edad", 1}, {"Profesion", 1}, {"Estudios", 1}},
         {},
         std::nullopt},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A flag that was never stored reads as 0, which means the field is still missing.
        auto flag = [&](const char* k) { return c.flags.count(k) ? c.flags.at(k) : 0; };
        // A missing stamp reads as an empty string, which ReadStamp refuses, so a field never
        // asked about is due at once.
        auto stamp = [&](const char* k) { return c.stamps.count(k) ? c.stamps.at(k) : std::string(); };
        EXPECT_EQ(NextQuery(flag, stamp, now), c.asked) << "case " << i;
    }
    // Ties the index 4 expected above to its row, so that reordering the question table cannot go
    // unnoticed.
    EXPECT_STREQ(ProfileQueries()[4].query, "profesion");
}

TEST(BubbleScheduleTest, RepliesCountAsFilledOnlyWithAValue) {
    struct Case {
        const char* query;
        const char* reply;
        bool filled;
    } cases[] = {
        {"mail", "vacio", false},     {"mail", "", false},           {"mail", "a@b.c", true},
        {"sexo", "vacio", false},     {"sexo", "1", true},           {"pais", "-1", false},
        {"pais", "34", true},         {"YEAR(edad)", "1753", false}, {"YEAR(edad)", "", false},
        {"YEAR(edad)", "1990", true}, {"estudios", "-1", false},
    };
    // The text that stands for "no value" depends on the query: "vacio" for mail and sexo, "-1"
    // for pais and estudios, 1753 for the year. An empty reply is unfilled too.
    for (const Case& c : cases)
        EXPECT_EQ(ReplyFilled(c.query, c.reply), c.filled) << c.query << " " << c.reply;
}

TEST(BubbleScheduleTest, StampsReadBackAcrossTheYearEndAndLeapDays) {
    for (const char* text : {"2025-12-31T23:59:59Z", "2026-01-01T00:00:00Z", "2028-02-29T12:30:00Z"}) {
        auto t = ReadStamp(text);
        ASSERT_TRUE(t) << text;
        // The text must come back character for character, so the reader and the writer have to
        // agree on the zone and on whole seconds.
        EXPECT_EQ(StampText(*t), text);
    }
    EXPECT_EQ(*ReadStamp("2026-01-01T00:00:00Z") - *ReadStamp("2025-12-31T00:00:00Z"), kDay);
    // 2028 is a leap year, so 29 February lies between these two and the gap is 172,800 seconds,
    // not 86,400.
    EXPECT_EQ(*ReadStamp("2028-03-01T00:00:00Z") - *ReadStamp("2028-02-28T00:00:00Z"), 2 * kDay);
    // A month of 13, a space in place of the T with no Z, and a day-first date are each refused
    // rather than read in part.
    for (const char* bad : {"", "2026-13-01T00:00:00Z", "2026-01-01 00:00:00", "31/12/2025 23:59"})
        EXPECT_FALSE(ReadStamp(bad)) << bad;
}

TEST(BubbleScheduleTest, GiftBoxShowsWhileAnItemIsUnownedInsideItsDates) {
    // Two items, Isla 2 and Cabeza 9, offered from 1000 to 2000. Both ends belong to the offer,
    // unlike the strict window of the notices above.
    Gift g{"Isla", "Cabeza", 2, 9, 1000, 2000};
    struct Case {
        const char* what;
        bool islandOwned, hatOwned;
        int level;
        double now;
        bool shows;
    };
    const Case cases[] = {
        {"both unowned", false, false, 2, 1500, true},
        {"the first owned, the second not", true, false, 2, 1500, true},
        {"the second owned, the first not", false, true, 2, 1500, true},
        {"both owned: over", true, true, 9, 1500, false},
        {"level 1", false, false, 1, 1500, false},
        {"its first second", false, false, 2, 1000, true},
        {"its last second", false, false, 2, 2000, true},
        {"a second early", false, false, 2, 999, false},
        {"a second late", false, false, 2, 2001, false},
    };
    for (const Case& c : cases) {
        // Plays the player's stock. It knows just the two pairs of the gift and calls anything
        // else owned, so a word paired with the wrong index would hide the box.
        auto unowned = [&](const std::string& word, int idx) {
            if (word == "Isla" && idx == 2) return !c.islandOwned;
            if (word == "Cabeza" && idx == 9) return !c.hatOwned;
            return false;
        };
        // Ownership is settled first and passed in as a bool; GiftBoxShows then adds the level and
        // the dates.
        EXPECT_EQ(GiftBoxShows(c.level, c.now, g, GiftHoldsUnowned(g, unowned)), c.shows) << c.what;
    }
    // A word that names no category holds nothing, even if the stock would say unowned.
    Gift odd{"Sombrero", "", 2, 0, 1000, 2000};
    EXPECT_FALSE(GiftHoldsUnowned(odd, [](const std::string&, int) { return true; }));
}

TEST(BubbleScheduleTest, GiftRepliesGiveOnlyWhatTheServiceSaysItGave) {
    using K = GiftReply::Kind;
    struct Case {
        const char* text;
        K kind;
        int balance;
        bool item1, item2;
        int escudos;
    };
    // The fields are balance, first item, second item and escudos. A wrong field count, a flag
    // other than 0 or 1, or a negative number makes the reply Failed, while "algo normal" is a
    // refusal.
    const Case cases[] = {
        {"200,1,0,3600", K::Given, 200, true, false, 3600},
        {"450,0,1,0", K::Given, 450, false, true, 0},
        {"algo normal", K::Refused, 0, false, false, 0},
        {"", K::Failed, 0, false, false, 0},
        {"200,1,0", K::Failed, 0, false, false, 0},
        {"200,2,0,0", K::Failed, 0, false, false, 0},
        {"-5,1,0,0", K::Failed, 0, false, false, 0},
        {"200,1,0,-60", K::Failed, 0, false, false, 0},
        {"<html>error</html>", K::Failed, 0, false, false, 0},
        {"200,1,0,3600,7", K::Failed, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        GiftReply r = ParseGiftReply(c.text);
        EXPECT_EQ(r.kind, c.kind) << c.text;
        // Checked for failed replies too: in "200,2,0,0" the 200 reads well, yet it must not reach
        // the balance once a later field is bad.
        EXPECT_EQ(r.balance, c.balance) << c.text;
        EXPECT_EQ(r.item1, c.item1) << c.text;
        EXPECT_EQ(r.item2, c.item2) << c.text;
        EXPECT_EQ(r.escudos, c.escudos) << c.text;
    }
}

}  // namespace
}  // namespace bix
