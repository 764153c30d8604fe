/*
 * Checks the parsers for the comma-separated text replies, whose fields have no names and are
 * known only by position. CommaReply does the splitting and the strict number reading, and the
 * tests after it cover one kind of reply each. Most of those refuse the whole reply when a needed
 * field is missing or garbled, so an error page is not taken for zeros. The inventory is the
 * exception: it skips a bad entry and counts it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/backend/AchievementReply.h"
#include "core/backend/BeanReply.h"
#include "core/backend/CommaReply.h"
#include "core/backend/ExpReply.h"
#include "core/backend/FirstDataReply.h"
#include "core/backend/GameSummaryReply.h"
#include "core/backend/InventoryReply.h"
#include "core/backend/PurchaseReply.h"

using namespace bix;

namespace {
// The comma goes before each field but the first, so n fields give n - 1 commas and no stray empty
// field at the end.
std::string Join(const std::vector<std::string>& fields) {
    std::string s;
    for (size_t i = 0; i < fields.size(); ++i) s += (i ? "," : "") + fields[i];
    return s;
}

// Totals, then `rows` ranking rows (row j scores 100 - j and is named "p<j>"), then the rank if asked.
std::vector<std::string> Summary(int rows, bool rank) {
    // The seven totals take positions 0 to 6, and each row adds eight fields: score, name, five
    // look values and the costume. Ten rows and the rank make 7 + 80 + 1 = 88. The last field of a
    // row repeats its number, so a reader that steps by the wrong width is caught.
    std::vector<std::string> f = {"120", "14", "360.5", "42", "3", "58.25", "77"};
    for (int j = 0; j < rows; ++j) {
        std::vector<std::string> row = {
            std::to_string(100 - j), "p" + std::to_string(j), "1", "2", "3", "4", "5", std::to_string(j)};
        f.insert(f.end(), row.begin(), row.end());
    }
    if (rank) f.push_back("6");
    return f;
}
}  // namespace

TEST(CommaReply, SplitsLikeTheServerWrites) {
    struct Case {
        std::string text;
        size_t size;
        std::string last;
    } cases[] = {{"", 1, ""}, {"a", 1, "a"}, {"a,", 2, ""}, {",,", 3, ""}, {"1,2,3", 3, "3"}};
    // There is one field more than there are commas, so even an empty text has one field, itself
    // empty. Code therefore cannot detect an empty reply by a size of 0. A position past the end
    // reads as empty text.
    for (const auto& c : cases) {
        CommaReply r(c.text);
        EXPECT_EQ(r.size(), c.size) << c.text;
        EXPECT_EQ(r.last(), c.last) << c.text;
        EXPECT_EQ(r.field(99), "") << c.text;
    }
}

// Spaces and line ends around a number are dropped, and one sign is allowed. Anything left over,
// as in 12abc, refuses the whole text. 1e3 is a real number but not an int, and 99999999999 is too
// big for an int yet fine as a real.
TEST(CommaReply, ReadsNumbersInTheEnglishFormOnly) {
    struct Case {
        std::string text;
        std::optional<int> asInt;
        std::optional<double> asReal;
    } cases[] = {
        {"42", 42, 42.0},
        {" -7\r\n", -7, -7.0},
        {"+5", 5, 5.0},
        {"3.5", std::nullopt, 3.5},
        {"3,5", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, 1000.0},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, 99999999999.0},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommaReply::ParseInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(CommaReply::ParseReal(c.text), c.asReal) << c.text;
    }
}

TEST(FirstDataReply, ReadsBalanceLookFacebookAndShield) {
    // Field 1 is the balance, 2 to 10 are the nine look slots, 11 is the word face for a linked
    // account, and the last is the shield. That makes thirteen fields at the least.
    auto r = FirstDataReply::Parse("x,250,1,2,3,4,5,6,7,8,9,face,3600.5");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->zanuis, 250);
    EXPECT_EQ(r->look, (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(r->facebook);
    EXPECT_DOUBLE_EQ(r->shield, 3600.5);

    // Extra fields in between: the shield is still the last one.
    auto longer = FirstDataReply::Parse("x,0,0,0,0,0,0,0,0,0,-1,nope,extra,more,0");
    ASSERT_TRUE(longer);
    EXPECT_FALSE(longer->facebook);
    EXPECT_EQ(longer->shield, 0);
    // Field 10, the last look slot, may be -1, so a negative number there is no sign of a bad
    // reply.
    EXPECT_EQ(longer->look[8], -1);
}

// One unreadable number refuses everything, so a garbled balance never shows up as 0. The text
// ending in a comma does have thirteen fields, but the last one, the shield, is empty.
TEST(FirstDataReply, RefusesEmptyShortAndGarbledReplies) {
    for (std::string text : {"", "error", "x,250,1,2,3,4,5,6,7,8,9,face",  // 12 fields: no shield
                             "x,abc,1,2,3,4,5,6,7,8,9,face,10", "x,250,1,2,3,4,five,6,7,8,9,face,10",
                             "x,250,1,2,3,4,5,6,7,8,9,face,", "<html>500</html>"})
        EXPECT_FALSE(FirstDataReply::Parse(text)) << text;
}

TEST(GameSummaryReply, TotalsOnlyBelowEightyEightFields) {
    auto fields = Summary(10, false);
    // Ten full rows without a rank are 7 + 80 fields, one short of the full form. The rows are
    // then ignored and the totals still count.
    ASSERT_EQ(fields.size(), 87u);
    auto r = GameSummaryReply::Parse(Join(fields));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->aciertosTotales, 120);
    EXPECT_EQ(r->erroresTotales, 14);
    EXPECT_DOUBLE_EQ(r->tiempoTotal, 360.5);
    EXPECT_EQ(r->highscore, 42);
    EXPECT_EQ(r->best_errores, 3);
    EXPECT_DOUBLE_EQ(r->best_tiempo, 58.25);
    EXPECT_EQ(r->global_highscore, 77);
    EXPECT_FALSE(r->top10);

    auto totals = GameSummaryReply::Parse(Join(Summary(0, false)));
    ASSERT_TRUE(totals);
    EXPECT_FALSE(totals->top10);
}

TEST(GameSummaryReply, FullReplyFillsTheTenRowsInOrderAndTheRank) {
    auto fields = Summary(10, true);
    // The position is 7 totals, three rows of 8, then 1 for the name: field 32. The word vacio
    // stands for no name and is read as anonimus.
    fields[7 + 8 * 3 + 1] = "vacio";         // row 3 has no name
    fields[7 + 8 * 4 + 1] = "Ana\r\nMaria";  // row 4 carries a line break
    auto r = GameSummaryReply::Parse(Join(fields));
    // Needed before the dereference below, as top10 is empty in a reply that has totals only.
    ASSERT_TRUE(r && r->top10);
    const auto& rows = *r->top10;
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(rows[j].score, 100 - j);
        // The costume is the last field of its row and differs from row to row, which pins both
        // the row width and the order.
        EXPECT_EQ(rows[j].av_disfraz, j);
    }
    EXPECT_EQ(rows[0].name, "p0");
    EXPECT_EQ(rows[3].name, "anonimus");
    EXPECT_EQ(rows[4].name, "AnaMaria");
    EXPECT_EQ(rows[9].av_color_cuerpo, 1);
    EXPECT_EQ(rows[9].av_color_mancha1, 2);
    EXPECT_EQ(rows[9].av_color_mancha2, 3);
    EXPECT_EQ(rows[9].av_pelo, 4);
    EXPECT_EQ(rows[9].av_cabeza, 5);
    EXPECT_EQ(r->rank_pos, 6);
}

TEST(GameSummaryReply, RefusesEmptyShortAndGarbledReplies) {
    auto badRow = Summary(10, true);
    // Field 47 is the score of row 5. A bad row or rank refuses the whole reply; it does not fall
    // back to the totals alone.
    badRow[7 + 8 * 5] = "lots";
    auto badRank = Summary(10, true);
    badRank.back() = "";
    auto badTotal = Summary(0, false);
    badTotal[2] = "1:00";
    // Six fields are one short of the totals. The time written as 1:00 is not a plain number and
    // is refused as well.
    for (const auto& text :
         {std::string(), std::string("1,2,3,4,5,6"), Join(badRow), Join(badRank), Join(badTotal)})
        EXPECT_FALSE(GameSummaryReply::Parse(text)) << text;
}

// The last field is never read as a position, because the server's list ends with a comma. So "3"
// alone gives nothing, while "6,ignored" gives 6. Values are not checked against any range: -3 and
// 900 come through, and the caller must check them before using them as an index.
TEST(InventoryReply, PositionsBeforeTheTrailingField) {
    struct Case {
        std::string text;
        std::vector<int> positions;
        int skipped;
    } cases[] = {
        {"0,4,7,", {0, 4, 7}, 0},
        {"vacio", {}, 0},
        {"", {}, 0},
        {" vacio\n", {}, 0},
        {"3", {}, 0},
        {"2,x,5,", {2, 5}, 1},
        {"1,-3,900,", {1, -3, 900}, 0},
        {"6,ignored", {6}, 0},
    };
    for (const auto& c : cases) {
        auto r = InventoryReply::Parse(c.text);
        EXPECT_EQ(r.positions, c.positions) << c.text;
        EXPECT_EQ(r.skipped, c.skipped) << c.text;
    }
}

// The value is sent counting from 1 and kept counting from 0: 3 becomes 2 and 1 becomes 0. An
// empty reply or a first field of 0 gives -1 for both, whatever follows. A time above 0 without a
// readable value is refused.
TEST(BeanReply, RipeningTimeAndValue) {
    struct Case {
        std::string text;
        bool parses;
        double time;
        int value;
    } cases[] = {
        {"7200,3", true, 7200, 2}, {"0", true, -1, -1},   {"", true, -1, -1},    {"0,5", true, -1, -1},
        {"10,1", true, 10, 0},     {"7200", false, 0, 0}, {"ab,3", false, 0, 0}, {"7200,x", false, 0, 0},
    };
    for (const auto& c : cases) {
        auto r = BeanReply::Parse(c.text);
        ASSERT_EQ(r.has_value(), c.parses) << c.text;
        // Refused rows have no object to read; their time and value in the table are only fillers.
        if (!r) continue;
        EXPECT_EQ(r->habichuela_time, c.time) << c.text;
        EXPECT_EQ(r->habichuela_value, c.value) << c.text;
    }
}

// Both of the first two fields must be whole numbers, and further fields are ignored.
TEST(AchievementReply, TierAndProgress) {
    auto r = AchievementReply::Parse("2,37");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->trophy, 2);
    EXPECT_EQ(r->interacciones, 37);
    EXPECT_TRUE(AchievementReply::Parse("0,0,extra"));
    for (std::string text : {"", "2", "2,", "two,37", "2,3.5"})
        EXPECT_FALSE(AchievementReply::Parse(text)) << text;
}

// The whole text has to be the number, apart from white space around it. Even a trailing comma
// refuses it, unlike the replies above that allow extra fields.
TEST(ExpReply, OneWholeNumber) {
    EXPECT_EQ(ExpReply::Parse("37")->exp, 37);
    EXPECT_EQ(ExpReply::Parse("0\n")->exp, 0);
    for (std::string text : {"", "  ", "x", "37,", "3.7", "Warning: mysql error"})
        EXPECT_FALSE(ExpReply::Parse(text)) << text;
}

// Only a whole number from 0 up that fits an int counts as a grant, because it is the new balance.
// So 0 is a purchase that used up everything, not a failure. The fixed text "algo normal" is the
// server's refusal, and anything else, even ok, is a failure.
TEST(PurchaseReply, RefusalFailureOrGrant) {
    struct Case {
        std::string text;
        PurchaseReply want;
    } cases[] = {{"", PurchaseReply::Failed},
                 {" \n", PurchaseReply::Failed},
                 {"algo normal", PurchaseReply::Refused},
                 {"algo normal\n", PurchaseReply::Refused},
                 {"ok", PurchaseReply::Failed},  // a grant carries the new balance; other text is no grant
                 {"-5", PurchaseReply::Failed},
                 {"12.5", PurchaseReply::Failed},
                 {"99999999999", PurchaseReply::Failed},
                 {"<html>", PurchaseReply::Failed},
                 {"1", PurchaseReply::Granted},
                 {"0", PurchaseReply::Granted},
                 {"4500\n", PurchaseReply::Granted}};
    for (const auto& c : cases) EXPECT_EQ(ParsePurchaseReply(c.text), c.want) << c.text;
    // Reads the balance from the same text with the same trimming. A refusal gives no value, which
    // keeps it apart from a balance of 0.
    EXPECT_EQ(PurchaseBalance("4500\n"), 4500);
    EXPECT_EQ(PurchaseBalance("0"), 0);
    EXPECT_FALSE(PurchaseBalance("algo normal"));
}
