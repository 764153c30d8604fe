// A new player's road through the data service: created, first data, a posted play, and the play
// read back in the summary, the top lists, the best score and the statistics.
#include "LocalServiceFixture.h"

namespace bix::localservice::testing {
namespace {

class GameSummaryFlow : public LocalServiceTest {
protected:
    static constexpr int kGame = 3;
    std::vector<std::string> Summary(const std::string& id) {
        return Split(Post("/UserData/resumenJuego", {{"idUser", id}, {"idJuego", std::to_string(kGame)}}));
    }
};

TEST_F(GameSummaryFlow, APostedPlayFeedsTotalsTopTenAndRank) {
    std::string id = CreateAnonymous("Campeona");
    ASSERT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}})).size(), 13u);

    // Before any play: no totals, the seeded top ten, no rank.
    auto before = Summary(id);
    ASSERT_EQ(before.size(), 88u);
    EXPECT_EQ((std::vector<std::string>(before.begin(), before.begin() + 6)),
              (std::vector<std::string>{"0", "0", "0", "0", "0", "0"}));
    int seededBest = std::stoi(before[6]);
    EXPECT_GT(seededBest, 0);
    EXPECT_EQ(std::stoi(before[7]), seededBest);  // the first row holds the best of all players
    EXPECT_EQ(before[87], "0");

    ASSERT_EQ(PostPlay(id, kGame, seededBest + 40, 3, 80.5), "correcto");
    ASSERT_EQ(PostPlay(id, kGame, 5, 9, 61), "correcto");

    auto after = Summary(id);
    ASSERT_EQ(after.size(), 88u);
    EXPECT_EQ(std::stoi(after[0]), seededBest + 45);  // hits of both plays
    EXPECT_EQ(after[1], "12");
    EXPECT_EQ(after[2], "141.5");
    EXPECT_EQ(std::stoi(after[3]), seededBest + 40);  // best game: its score, errors and time
    EXPECT_EQ(after[4], "3");
    EXPECT_EQ(after[5], "80.5");
    EXPECT_EQ(std::stoi(after[6]), seededBest + 40);
    EXPECT_EQ(std::stoi(after[7]), seededBest + 40);  // top row: the player, with name and look
    EXPECT_EQ(after[8], "Campeona");
    EXPECT_EQ(after[9], "0");
    EXPECT_EQ(after[87], "1");
    // The old leader moved down one row.
    EXPECT_EQ(after[15], before[7]);
    EXPECT_EQ(after[16], before[8]);

    EXPECT_EQ(Post("/Games/best", {{"idUser", id}, {"idJuego", std::to_string(kGame)}}),
              std::to_string(seededBest + 40));

    auto stats = Split(Post("/Games/gamestats", {{"id", id}, {"id_juego", std::to_string(kGame)}}));
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[0], "1");  // above every other player
    EXPECT_EQ(stats[1], "2");
    EXPECT_EQ(stats[2], "5");           // the last game's hits
    EXPECT_GT(std::stoi(stats[3]), 1);  // the seeded players and the player (counted by hand in StatsFlow)
}

TEST_F(GameSummaryFlow, RankCountsPlayersNotPlaysAndTiesGoToTheFirst) {
    std::string a = CreateAnonymous("A"), b = CreateAnonymous("B");
    auto top = std::stoi(Summary(a)[6]);
    PostPlay(a, kGame, top + 10);
    Advance(5);
    PostPlay(b, kGame, top + 10);  // same score later
    PostPlay(a, kGame, top + 2);   // a worse play does not add a second row

    auto s = Summary(b);
    EXPECT_EQ(s[8], "A");
    EXPECT_EQ(s[16], "B");
    EXPECT_EQ(s[87], "2");
    EXPECT_EQ(Summary(a)[87], "1");
}

TEST_F(GameSummaryFlow, WeeklyListOnlyCountsTheLastSevenDays) {
    std::string id = CreateAnonymous("Semana");
    auto seven = [&] {
        return Split(Post("/Games/seven", {{"idUser", id}, {"idJuego", std::to_string(kGame)}}));
    };

    auto empty = seven();
    ASSERT_GE(empty.size(), 2u);
    EXPECT_EQ((empty.size() - 2) % 8, 0u);
    EXPECT_EQ(empty[empty.size() - 2], "0");  // not ranked this week
    EXPECT_EQ(empty.back(), "0");

    PostPlay(id, kGame, 500);
    auto week = seven();
    ASSERT_GE(week.size(), 10u);
    EXPECT_EQ(week[0], "500");
    EXPECT_EQ(week[1], "Semana");
    EXPECT_EQ(week[week.size() - 2], "1");
    EXPECT_EQ(week.back(), "500");

    Advance(8 * 86400.0);
    auto later = seven();
    EXPECT_NE(later[0], "500");
    EXPECT_EQ(later[later.size() - 2], "0");
    // All time still has it.
    EXPECT_EQ(Summary(id)[87], "1");
}

TEST_F(GameSummaryFlow, GameWithoutPlayersGivesTotalsAndRankOnly) {
    std::string id = CreateAnonymous();
    auto s = Split(Post("/UserData/resumenJuego", {{"idUser", id}, {"idJuego", "777"}}));
    EXPECT_EQ(s, (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "0", "0"}));
    auto w = Split(Post("/Games/seven", {{"idUser", id}, {"idJuego", "777"}}));
    EXPECT_EQ(w, (std::vector<std::string>{"0", "0"}));
    auto g = Split(Post("/Games/gamestats", {{"id", id}, {"id_juego", "777"}}));
    EXPECT_EQ(g, (std::vector<std::string>{"0", "0", "0", "0"}));
}

TEST_F(GameSummaryFlow, ANameWithCommasAndBreaksKeepsTheLayout) {
    std::string id = CreateAnonymous("Ana, la\r\nmejor");
    PostPlay(id, kGame, 900);
    auto s = Summary(id);
    ASSERT_EQ(s.size(), 88u);
    EXPECT_EQ(s[8], "Ana lamejor");
}

}  // namespace
}  // namespace bix::localservice::testing
