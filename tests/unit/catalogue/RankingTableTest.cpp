// Per-game ranking rows: shared places, shown names, sound looks and the player's own row.
#include <gtest/gtest.h>

#include "core/catalogue/BixGame.h"
#include "game/catalogue/RankingTable.h"

namespace bix {
namespace {

// Builds entries with a default look, so the plan tests only have to spell out scores and names.
std::vector<RankingEntry> Entries(const std::vector<std::pair<int, std::string>>& rows) {
    std::vector<RankingEntry> out;
    for (const auto& [score, name] : rows) out.push_back({score, name, {}});
    return out;
}

// Reads the places as text because an unranked player's row shows "-" where the others show a
// number.
std::vector<std::string> Places(const RankingPlan& p) {
    std::vector<std::string> out;
    for (const auto& r : p.rows) out.push_back(r.positionText);
    return out;
}

// Equal scores share a place and the next lower score skips the places used up: 90, 90, 80 gives
// 1, 1, 3, the third row being third and not second.
TEST(RankingTableTest, EqualScoresShareAPlace) {
    struct Case {
        std::vector<int> scores, places;
    } cases[] = {
        {{}, {}},
        {{5}, {1}},
        {{90, 90, 80}, {1, 1, 3}},
        {{90, 90, 80, 70, 70, 70, 50}, {1, 1, 3, 4, 4, 4, 7}},
        {{3, 3, 3}, {1, 1, 1}},
        {{10, 9, 8}, {1, 2, 3}},
        {{0, 0}, {1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(RankingTable::SharedPositions(c.scores), c.places);
}

TEST(RankingTableTest, NamesArePlainAndBounded) {
    struct Case {
        const char* raw;
        const char* shown;
    } cases[] = {
        {"ana", "ana"},
        {"vacio", "???"},
        {"anonimus", "???"},
        {"", "???"},
        {"   ", "???"},
        {"li\r\nna\n", "lina"},
        {"tab\there", "tabhere"},
        {"  pad  ", "pad"},
        {"<b>bold</b>", "<b>bold</b>"},  // kept as typed: the rows draw it as plain text
        {"abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrstuvwx"},
        {"ñññññññññññññññññññññññññ", "ññññññññññññññññññññññññ"},  // 24 characters, not 24 bytes
    };
    for (const auto& c : cases) EXPECT_EQ(RankingTable::ShownName(c.raw), c.shown) << c.raw;
}

// The six stored slots spread over the nine fields of the look: 2, 3, 4, 5, 6, 7 lands as 2, 3, 4,
// 5, -1, 6, 7, -1, 0. A slot out of range becomes -1, except the body colour, which falls back to
// 0. The limits are exclusive: a body equal to lim.colours is already outside.
TEST(RankingTableTest, LookSlotsOutsideTheirListsBecomeDrawable) {
    const LookLimits& lim = LookLimits::Stock();
    struct Case {
        const char* what;
        std::array<int, 6> in;
        AvatarLook want;
    } cases[] = {
        {"in range", {2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, -1, 6, 7, -1, 0}},
        {"body past the palette", {lim.colours, 0, 0, 0, 0, 0}, {0, 0, 0, 0, -1, 0, 0, -1, 0}},
        {"negative body", {-5, -1, -1, -1, -1, -1}, {0, -1, -1, -1, -1, -1, -1, -1, 0}},
        {"hair, face and costume past their lists",
         {1, 1, 1, lim.hairs, lim.faces, lim.costumes},
         {1, 1, 1, -1, -1, -1, -1, -1, 0}},
        {"huge values",
         {1 << 30, 1 << 30, -(1 << 30), 1 << 30, 1 << 30, 1 << 30},
         {0, -1, -1, -1, -1, -1, -1, -1, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(RankingTable::SoundLook(c.in), c.want) << c.what;
}

// Each case feeds a reply and the player's name, score and rank to Plan. The player's row must
// match on both name and score; when several match, the rank picks among them, and without a match
// a row is appended. In the "same name, other score" case the row with 70 stays a stranger's, and
// the player's 60 is appended at place 5.
TEST(RankingTableTest, PlanPlacesTheRowsAndThePlayer) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> rows;
        RankingMe me;
        std::vector<std::string> places;
        // Counted in the finished plan, after sorting and appending. In the unsorted case the
        // player arrives last but ends at index 2, behind the two rows with 30.
        int ownRow;  // index of the one highlighted row
        bool appended;
        // Follows the shared place and not the given rank: a player of rank 2 tied for first reads
        // "1". It is empty for an unranked player.
        std::string myPosition;
    } cases[] = {
        {"player among ties",
         {{90, "a"}, {90, "me"}, {80, "b"}},
         {"me", 90, 2},
         {"1", "1", "3"},
         1,
         false,
         "1"},
        {"player at rank 3: no eleventh row",
         {{50, "a"}, {40, "b"}, {30, "me"}},
         {"me", 30, 3},
         {"1", "2", "3"},
         2,
         false,
         "3"},
        {"player outside the ten",
         {{100, "a"},
          {99, "b"},
          {98, "c"},
          {97, "d"},
          {96, "e"},
          {95, "f"},
          {94, "g"},
          {93, "h"},
          {92, "i"},
          {91, "j"}},
         {"me", 20, 14},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "14"},
         10,
         true,
         "14"},
        {"unranked player", {{10, "a"}}, {"me", 0, 0}, {"1", "-"}, 1, true, ""},
        {"same name, other score: not the player",
         {{70, "me"}, {60, "x"}},
         {"me", 60, 5},
         {"1", "2", "5"},
         2,
         true,
         "5"},
        {"two rows match: the one at the player's rank",
         {{40, "me"}, {40, "me"}},
         {"me", 40, 2},
         {"1", "1"},
         1,
         false,
         "1"},
        {"two rows match, rank unknown: the first",
         {{40, "me"}, {40, "me"}},
         {"me", 40, 0},
         {"1", "1"},
         0,
         false,
         "1"},
        {"anonymous player finds the ??? row", {{40, "???"}}, {"vacio", 40, 1}, {"1"}, 0, false, "1"},
        {"unsorted reply is put in order",
         {{10, "a"}, {30, "b"}, {30, "c"}, {20, "me"}},
         {"me", 20, 3},
         {"1", "1", "3", "4"},
         2,
         false,
         "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RankingPlan p = RankingTable::Plan(Entries(c.rows), c.me);
        EXPECT_EQ(Places(p), c.places);
        EXPECT_EQ(p.ownAppended, c.appended);
        EXPECT_EQ(p.myPosition, c.myPosition);
        int owns = 0;
        for (size_t i = 0; i < p.rows.size(); ++i) {
            // Adding up the flags proves that exactly one row is highlighted, which the index
            // check alone would not show if no row were marked.
            owns += p.rows[i].own;
            if (p.rows[i].own) {
                EXPECT_EQ(static_cast<int>(i), c.ownRow);
            }
        }
        EXPECT_EQ(owns, 1);
        // An appended row is last and has ownLook set; a player found inside the list leaves it
        // unset on the last row.
        EXPECT_EQ(p.rows.back().ownLook, c.appended);
    }
}

TEST(RankingTableTest, MedalsAndTheFirstPlaceScale) {
    RankingPlan p =
        RankingTable::Plan(Entries({{9, "a"}, {9, "b"}, {8, "c"}, {7, "d"}, {6, "e"}}), {"e", 6, 5});
    std::vector<int> medals;
    for (const auto& r : p.rows) medals.push_back(r.medal);
    // The medal index is the place minus one, held at 3 from the fourth place on. It follows the
    // shared place, so both leaders get medal 0 and medal 1 goes unused.
    EXPECT_EQ(medals, (std::vector<int>{0, 0, 2, 3, 3}));  // places 1, 1, 3, 4, 5
    EXPECT_FLOAT_EQ(p.rows[0].medalScale, 75.0f / 55.0f);
    EXPECT_FLOAT_EQ(p.rows[1].medalScale, 75.0f / 55.0f);
    EXPECT_FLOAT_EQ(p.rows[2].medalScale, 1.0f);
}

TEST(RankingTableTest, FriendsModeAndLongListsAndRecords) {
    // With the last argument true the plan has no rows, even though the player would match one.
    EXPECT_TRUE(RankingTable::Plan(Entries({{1, "a"}}), {"a", 1, 1}, true).rows.empty());

    std::vector<std::pair<int, std::string>> many;
    for (int i = 0; i < 14; ++i) many.push_back({100 - i, "p" + std::to_string(i)});
    // The list is cut to ten rows. Player p12, with 100 - 12 = 88 points, falls beyond the cut and
    // is appended as the eleventh.
    EXPECT_EQ(RankingTable::Plan(Entries(many), {"p12", 88, 13}).rows.size(), 11u);

    BixGame g;
    // Sizes the record's arrays for two rows, so that the pop_back below leaves the hair array one
    // short. Just the first row is then complete, and the 99999 body colour of the second is not
    // read into an entry.
    g.ResetTopTen(2);
    g.top10_scores = {50, 40};
    g.top10_names = {"vacio", "zoe\n"};
    g.top10_av_color_cuerpo = {1, 99999};
    g.top10_av_pelo.pop_back();  // a record whose arrays disagree gives only the rows they all have
    auto entries = RankingTable::FromRecord(g);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "???");
    EXPECT_EQ(entries[0].look.av_body, 1);
}

}  // namespace
}  // namespace bix
