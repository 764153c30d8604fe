// The statistics hub against a data service that answers canned texts: the order of its requests, a
// failed step resumed by a retry, and one summary per game per visit.
#include <gtest/gtest.h>

#include "component/stats/StatsFixture.h"
#include "stats/hub/TOI.h"

namespace bix::test {
namespace {

class StatsHubTest : public StatsTest {
protected:
    void SetUp() override {
        StatsTest::SetUp();
        AnswerHub("10,20.5,30,-1,0,55.5,100", "0.375,3,12,40", Caps("50"));
        fake.Answer("/UserData/resumenJuego", Summary(4));
    }
    // One value per configured sub-capacity.
    std::string Caps(const std::string& v) {
        std::string s;
        for (size_t i = 0; i < hub_caps(); ++i) s += (i ? "," : "") + v;
        return s;
    }
    static size_t hub_caps() { return 18; }
    // Totals, `rows` ranking rows, the rank.
    static std::string Summary(int rows) {
        std::string s = "5,1,30.5,9,0,12,900";
        for (int i = 0; i < rows; ++i)
            s += "," + std::to_string(900 - i) + ",p" + std::to_string(i) + ",1,2,3,4,5,6";
        return s + ",2";
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& s : fake.seen())
            if (s.path != "/UserData/resumenJuego") out.push_back(s.path);
        return out;
    }
};

TEST_F(StatsHubTest, LoadsIntelligencesGamesThenCapacitiesOneAtATime) {
    hub->BeginVisit();
    ASSERT_TRUE(Until([&] { return hub->state() == TOI::State::Ready; }));
    // The game in development is never asked for.
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"/UserData/getperint", "/Games/gamestats", "/Games/gamestats",
                                        "/Games/gamestats", "/UserData/getpercap"}));
    EXPECT_EQ(hub->percentiles, (std::vector<int>{10, 20, 30, -1, 0, 56, 100}));
    EXPECT_EQ(bix->percentiles, hub->percentiles);  // the profile reads the same seven
    EXPECT_EQ(hub->get_percentil("Nat"), 56);
    EXPECT_EQ(hub->get_percentil("NULL"), -1);
    EXPECT_EQ(hub->percentiles_juegos, (std::vector<int>{38, 38, 38, 101}));
    EXPECT_EQ(hub->get_rankings_ppl(0), 40);
    EXPECT_EQ(bix->tha_games[0].partidasTotales, 3);
    EXPECT_EQ(bix->tha_games[0].aciertosUltima, 12);
    EXPECT_EQ(fake.Forms("/Games/gamestats")[1], "id=7&id_juego=2");
    EXPECT_TRUE(hub->capExists(18));
    EXPECT_FALSE(hub->capExists(19));
    EXPECT_EQ(hub->getCap(3), 50);
    EXPECT_EQ(hub->getCap(19), -1);
    EXPECT_EQ(hub->getFilt(3), 0);
}

TEST_F(StatsHubTest, AFailedStepWaitsForItsRetryAndGoesOnFromThere) {
    fake.Answer("/Games/gamestats", "0.5,1,2,3", 0, true);  // the first game answers, the second gets ""
    hub->BeginVisit();
    ASSERT_TRUE(Until([&] { return hub->state() == TOI::State::Failed; }));
    EXPECT_TRUE(hub->intels);
    EXPECT_FALSE(hub->init2);
    EXPECT_EQ(Paths().back(), "/Games/gamestats");  // the chain stopped: no capacities asked for
    fake.Answer("/Games/gamestats", "0,0,0,5");
    fake.Clear();
    hub->Retry();
    ASSERT_TRUE(Until([&] { return hub->state() == TOI::State::Ready; }));
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"/Games/gamestats", "/Games/gamestats", "/UserData/getpercap"}));
    EXPECT_EQ(fake.Forms("/Games/gamestats")[0], "id=7&id_juego=2");
    EXPECT_EQ(hub->percentiles_juegos, (std::vector<int>{50, 101, 101, 101}));
}

TEST_F(StatsHubTest, OneSummaryPerGamePerVisitAndShortRepliesChangeNothing) {
    hub->BeginVisit();
    hub->SummaryFirst(3);  // game 1 is on its way already; 3 goes before 2
    ASSERT_TRUE(Until([&] { return hub->SummaryOf(2) == TOI::Summary::Ready; }));
    Frames(30);
    EXPECT_EQ(fake.Forms("/UserData/resumenJuego"),
              (std::vector<std::string>{"idUser=7&idJuego=1", "idUser=7&idJuego=3", "idUser=7&idJuego=2"}));
    EXPECT_EQ(bix->tha_games[1].highscore, 9);
    EXPECT_EQ(bix->tha_games[1].rank_pos, 2);
    EXPECT_EQ(bix->tha_games[1].topTenSize(), 4u);

    // The next visit asks again; replies cut short leave the records as they were and read as failed.
    bix->tha_games[1].highscore = 77;
    for (const char* cut : {"5,1,30.5,9,0,12,900,880,p0,1", "5,1,30.5"}) {
        SCOPED_TRACE(cut);
        fake.Answer("/UserData/resumenJuego", cut);
        fake.Clear();
        hub->BeginVisit();
        ASSERT_TRUE(Until([&] {
            for (int id : {1, 2, 3})
                if (hub->SummaryOf(id) != TOI::Summary::Failed) return false;
            return true;
        }));
        EXPECT_EQ(fake.Forms("/UserData/resumenJuego").size(), 3u);
        EXPECT_TRUE(hub->AnySummaryFailed());
        EXPECT_EQ(bix->tha_games[1].highscore, 77);
        EXPECT_EQ(bix->tha_games[1].rank_pos, 2);
        EXPECT_EQ(bix->tha_games[1].topTenSize(), 4u);
    }

    fake.Answer("/UserData/resumenJuego", Summary(1));
    fake.Clear();
    hub->Retry();  // the failed ones go again, once each
    ASSERT_TRUE(Until([&] { return !hub->AnySummaryFailed() && hub->SummaryOf(2) == TOI::Summary::Ready; }));
    Frames(30);
    EXPECT_EQ(fake.Forms("/UserData/resumenJuego").size(), 3u);
    EXPECT_EQ(bix->tha_games[1].topTenSize(), 1u);
}

}  // namespace
}  // namespace bix::test
