// The card's ranking replies and the rows they give: lengths, ties and the player's own row.
#include <gtest/gtest.h>

#include "game/catalogue/GameRanking.h"

namespace bix {
namespace {

// One ranking row in the wire layout: score, name, six look slots.
std::string Row(int score, const std::string& name, int look = 1) {
    // The look slots count up from look, so Row(50, "ana") is "50,ana,1,2,3,4,5,6". Six different
    // values let a test notice slots that were swapped.
    std::string r = std::to_string(score) + "," + name;
    for (int i = 0; i < 6; ++i) r += "," + std::to_string(look + i);
    return r;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    // A part may already hold several fields, as Row's result does, so the number of parts is not
    // the number of fields.
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
    return out;
}

TEST(GameRankingTest, WeeklyReplyLengths) {
    // A weekly reply is eight fields for each row, followed by the position and the high score:
    // ten rows make 82 fields. The row count is a whole-number division, so 11 fields still mean
    // one row, with the position at index 8 and the high score at index 9.
    struct Case {
        const char* what;
        std::string reply;
        size_t rows;
        int rank, best;
    } cases[] = {
        {"two fields: no rows", "7,120", 0, 7, 120},
        {"one row", Join({Row(50, "ana"), "3", "20"}), 1, 3, 20},
        {"82 fields: ten rows",
         [] {
             std::vector<std::string> p;
             for (int i = 0; i < 10; ++i) p.push_back(Row(100 - i, "p" + std::to_string(i)));
             p.push_back("12");
             p.push_back("77");
             return Join(p);
         }(),
         10, 12, 77},
        {"a stray field past the rows is ignored by the count", Join({Row(9, "x"), "1", "9", "junk"}), 1, 1,
         9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = GameRanking::ParseSeven(c.reply);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->rows.size(), c.rows);
        EXPECT_EQ(w->rank_pos, c.rank);
        EXPECT_EQ(w->highscore, c.best);
    }
    // Too few fields for a position and a high score, or a position that is not a number, refuses
    // the whole reply, even when its rows are good.
    for (const std::string& bad : std::vector<std::string>{"", "5", Join({Row(9, "x"), "a", "9"})})
        EXPECT_FALSE(GameRanking::ParseSeven(bad)) << bad;
}

TEST(GameRankingTest, WeeklyRowsCleanNamesAndFillTheRecord) {
    // Line breaks are taken out of a name, and "vacio" is replaced by "anonimus". The look values
    // begin at 3 and 10, so the first slot, cuerpo, reads 3 and 10, and the sixth, disfraz, reads
    // 8 and 15.
    auto w = GameRanking::ParseSeven(Join({Row(40, "li\r\nna", 3), Row(30, "vacio", 10), "2", "30"}));
    ASSERT_TRUE(w);
    BixGame g;
    // Starting with ten slots shows that Apply cuts the arrays down to the rows received;
    // otherwise eight blank rows would remain below the two real ones.
    g.ResetTopTen(10);
    GameRanking::Apply(*w, g);
    EXPECT_EQ(g.top10_names, (std::vector<std::string>{"lina", "anonimus"}));
    EXPECT_EQ(g.top10_scores, (std::vector<int>{40, 30}));
    EXPECT_EQ(g.top10_av_color_cuerpo, (std::vector<int>{3, 10}));
    EXPECT_EQ(g.top10_av_disfraz, (std::vector<int>{8, 15}));
    EXPECT_EQ(g.top10_av_cabeza.size(), 2u);
    EXPECT_EQ(g.rank_pos, 2);
    EXPECT_EQ(g.highscore, 30);
}

TEST(GameRankingTest, SummaryReplyAsTheCardReadsIt) {
    // The summary puts seven totals first, then rows of eight fields, then the position, so its
    // shortest form has 7 + 1 = 8 fields. Both times may have fractions, while the counts are
    // whole.
    auto s = GameRanking::ParseSummary("120,30,512.5,44,6,58.25,97,5");
    ASSERT_TRUE(s) << "eight fields: totals, no rows, the position";
    EXPECT_TRUE(s->rows.empty());
    EXPECT_EQ(s->rank_pos, 5);
    BixGame g;
    GameRanking::Apply(*s, g);
    EXPECT_EQ(g.aciertosTotales, 120);
    EXPECT_EQ(g.erroresTotales, 30);
    EXPECT_FLOAT_EQ(g.tiempoTotal, 512.5f);
    EXPECT_EQ(g.highscore, 44);
    EXPECT_EQ(g.best_errores, 6);
    EXPECT_FLOAT_EQ(g.best_tiempo, 58.25f);
    EXPECT_EQ(g.global_highscore, 97);
    EXPECT_EQ(g.rank_pos, 5);
    EXPECT_EQ(g.topTenSize(), 0u);

    // 7 + 3 * 8 + 1 = 32 fields. The position is taken after the last row, so a wrong row count
    // would read part of a row as the position.
    auto three =
        GameRanking::ParseSummary(Join({"1,2,3,4,5,6,7", Row(9, "a"), Row(8, "b"), Row(7, "c"), "2"}));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->rows.size(), 3u);
    EXPECT_EQ(three->rows[2].name, "c");
    EXPECT_EQ(three->rank_pos, 2);
    // Seven fields are one short, because the position is required even when there are no rows.
    for (const char* bad : {"", "1,2,3,4,5,6,7", "1,2,x,4,5,6,7,0", "1,2,3,4,5,6,7,zero"})
        EXPECT_FALSE(GameRanking::ParseSummary(bad)) << bad;
}

BixGame Ranked(std::vector<std::pair<std::string, int>> rows, int rank_pos, int highscore) {
    BixGame g;
    g.ResetTopTen(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        g.top10_names[i] = rows[i].first;
        g.top10_scores[i] = rows[i].second;
        // Hair gets the row's index plus 20, so a test can tell which record a planned row took
        // its look from.
        g.top10_av_pelo[i] = static_cast<int>(i) + 20;
    }
    g.rank_pos = rank_pos;
    g.highscore = highscore;
    return g;
}

// Returns every highlighted index, not just the first, so a plan that marks two rows as the
// player's fails the comparison.
std::vector<int> Highlighted(const GameRanking::Layout& l) {
    std::vector<int> out;
    for (size_t i = 0; i < l.rows.size(); ++i)
        if (l.rows[i].player) out.push_back(static_cast<int>(i));
    return out;
}

TEST(GameRankingTest, PlayersOwnRowWithTies) {
    // A row belongs to the player when both its name and its score match the alias and the high
    // score. If several do, the one at rank_pos wins; positions count from 1, so rank_pos 2 picks
    // index 1. If rank_pos points outside the list, as 14 does with three rows, the first match is
    // taken. With no match at all, a row for the player is added at the end.
    struct Case {
        const char* what;
        BixGame game;
        std::vector<int> highlighted;
        bool appended;
        const char* alias = "me";
    } cases[] = {
        {"found in the list", Ranked({{"ana", 90}, {"me", 80}, {"bo", 70}}, 2, 80), {1}, false},
        {"same alias, other score: only the one with the high score",
         Ranked({{"me", 95}, {"me", 80}, {"bo", 70}}, 2, 80),
         {1},
         false},
        {"a tie on alias and score: the row at the player's position",
         Ranked({{"me", 80}, {"me", 80}, {"bo", 70}}, 2, 80),
         {1},
         false},
        {"a tie and a position outside the list: the first of them",
         Ranked({{"me", 80}, {"me", 80}, {"bo", 70}}, 14, 80),
         {0},
         false},
        {"tied scores of other players change nothing", Ranked({{"ana", 80}, {"bo", 80}}, 9, 80), {2}, true},
        {"not in the list: appended below", Ranked({{"ana", 90}, {"bo", 70}}, 31, 12), {2}, true},
        {"an empty list: only the player", Ranked({}, 0, 0), {0}, true},
        // The list shows an unnamed player as "anonimus": that row is still the player's.
        {"a player without a name is found under the shown name",
         Ranked({{"ana", 90}, {"anonimus", 80}}, 2, 80),
         {1},
         false,
         "vacio"},
        {"a player without a name, not in the list", Ranked({{"ana", 90}}, 7, 3), {1}, true, "vacio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto l = GameRanking::Plan(c.game, c.alias);
        EXPECT_EQ(Highlighted(l), c.highlighted);
        EXPECT_EQ(l.playerAppended, c.appended);
        // The player's row is added only if none was found, so the list never shows the player
        // twice.
        EXPECT_EQ(l.rows.size(), c.game.topTenSize() + (c.appended ? 1 : 0));
        if (c.appended) {
            const auto& own = l.rows.back();
            // The added row shows the real ranking position, not its place in the list: with
            // rank_pos 31 below two rows it reads "31", not "3".
            EXPECT_EQ(own.position, std::to_string(c.game.rank_pos));
            // The alias is turned into a std::string because comparing two const char pointers
            // would compare addresses, not text.
            EXPECT_EQ(own.name, c.alias == std::string("me") ? "me" : "anonimus");
            EXPECT_EQ(own.score, std::to_string(c.game.highscore));
            EXPECT_EQ(own.medal, 3);
            EXPECT_EQ(own.medalScale, 439);
            EXPECT_TRUE(own.ownLook);
        }
    }
}

TEST(GameRankingTest, RowsCarryPositionMedalAndLook) {
    auto l = GameRanking::Plan(Ranked({{"a", 9}, {"b", 8}, {"c", 7}, {"d", 6}, {"e", 5}}, 1, 9), "a");
    // The position is the index plus 1. The first three rows have medals 0 to 2 with a scale that
    // falls by 20 each time; from the fourth on, medal and scale stay at 3 and 439, the values an
    // added player's row has too.
    struct Want {
        const char* position;
        int medal;
        float scale;
    } want[] = {{"1", 0, 495}, {"2", 1, 475}, {"3", 2, 455}, {"4", 3, 439}, {"5", 3, 439}};
    ASSERT_EQ(l.rows.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(l.rows[i].position, want[i].position);
        EXPECT_EQ(l.rows[i].medal, want[i].medal);
        EXPECT_EQ(l.rows[i].medalScale, want[i].scale);
        EXPECT_EQ(l.rows[i].hair, static_cast<int>(i) + 20);
        // Row 0 is the player's here, yet ownLook stays false: a row found in the list uses the
        // look stored with the ranking, and only an added row uses the player's own.
        EXPECT_FALSE(l.rows[i].ownLook);
    }
    EXPECT_EQ(l.rows[3].score, "6");
}

TEST(GameRankingTest, ArraysOfUnequalLengthShowOnlyWholeRows) {
    BixGame g = Ranked({{"a", 9}, {"b", 8}, {"c", 7}}, 4, 1);
    // With one look array down to two entries, the third record is no longer complete. Going by
    // the length of the names alone would read past the end of the shorter array.
    g.top10_av_cabeza.resize(2);
    auto l = GameRanking::Plan(g, "me");
    EXPECT_EQ(l.rows.size(), 3u) << "two whole rows and the player's";
}

}  // namespace
}  // namespace bix
