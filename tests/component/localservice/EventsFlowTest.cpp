// Events over HTTP: the seeded schedule, joining, attempts and scores, the ranking, the end of an
// event and its prize collected once.
#include "LocalServiceFixture.h"

namespace bix::localservice::testing {
namespace {

class EventsFlow : public LocalServiceTest {
protected:
    struct Event {
        std::vector<std::string> f;  // the 16 fields of a list record
        std::string id() const { return f[8]; }
    };
    std::vector<Event> Running() {
        auto f = Split(Post("/Events/getevents", {}));
        std::vector<Event> out;
        for (size_t i = 0; i + 16 <= f.size() - 1; i += 16)
            out.push_back({{f.begin() + i, f.begin() + i + 16}});
        return out;
    }
    Event Find(const std::string& id) {
        for (auto& e : Running())
            if (e.id() == id) return e;
        ADD_FAILURE() << "event " << id << " is not running";
        return {std::vector<std::string>(16)};
    }
    std::string Player(int zanuis) {
        std::string id = CreateAnonymous("Jugador");
        Post("/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", std::to_string(zanuis)}});
        return id;
    }
    std::string Join(const std::string& id, const std::string& evento, const std::string& tipo,
                     const std::string& fee) {
        return Post("/Events/singup", {{"id", id}, {"evento", evento}, {"tipo", tipo}, {"zanuis", fee}});
    }
    std::string Score(const std::string& id, const std::string& evento, const char* acumulado, int aciertos) {
        return Post("/Events/updateScore", {{"id", id},
                                            {"evento", evento},
                                            {"tipo", "1"},
                                            {"acumulado", acumulado},
                                            {"aciertos", std::to_string(aciertos)}});
    }
    std::string Update(const std::string& id, const std::string& evento, int pos, int activo, int exp,
                       int zanuis, int intentos) {
        return Post("/Events/update", {{"id", id},
                                       {"evento", evento},
                                       {"tipo", "1"},
                                       {"pos", std::to_string(pos)},
                                       {"activo", std::to_string(activo)},
                                       {"exp", std::to_string(exp)},
                                       {"zanuis", std::to_string(zanuis)},
                                       {"intentos", std::to_string(intentos)}});
    }
    // The ranking rows, 10 fields each.
    std::vector<std::vector<std::string>> Rank(const std::string& id, const std::string& evento) {
        auto f = Split(Post("/Events/trank", {{"id", id}, {"evento", evento}, {"tipo", "1"}}));
        std::vector<std::vector<std::string>> rows;
        for (size_t i = 0; i + 10 <= f.size() - 1; i += 10)
            rows.emplace_back(f.begin() + i, f.begin() + i + 10);
        return rows;
    }
};

TEST_F(EventsFlow, ANewWorldHasRunningEndingAndEndedEvents) {
    auto running = Running();
    ASSERT_EQ(running.size(), 4u);
    int tournaments = 0, endingSoon = 0;
    for (const auto& e : running) {
        EXPECT_TRUE(e.f[0] == "True" || e.f[0] == "False");
        tournaments += e.f[0] == "True";
        double fin = std::stod(e.f[3]);
        EXPECT_GT(fin, 0);
        endingSoon += fin <= 1800;
        EXPECT_TRUE(e.f[9] == "True" || e.f[9] == "False");
    }
    EXPECT_EQ(tournaments, 2);
    EXPECT_EQ(endingSoon, 1);
    // The seeded players already compete, and an earlier event has ended with its positions settled.
    EXPECT_GE(Rank("0", running[0].id()).size(), 5u);
    EXPECT_FALSE(Rank("0", "10").empty());
    EXPECT_EQ(Post("/Events/time", {{"evento", "10"}, {"tipo", "1"}}), "0");

    // Time goes on: the schedule keeps events running.
    Advance(5 * 86400.0);
    EXPECT_EQ(Running().size(), 4u);
}

TEST_F(EventsFlow, JoinPlayRankEndAndCollectOnce) {
    std::string id = Player(120);
    Event t = Find("20");  // the three-day tournament, best attempt counts
    ASSERT_EQ(t.f[0], "True");
    ASSERT_EQ(t.f[9], "False");
    const std::string fee = t.f[2], attempts = t.f[4];

    EXPECT_EQ(Join(id, "20", "1", fee), "correcto");
    EXPECT_EQ(Join(id, "20", "1", fee), "");  // once
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}}))[1], std::to_string(120 - std::stoi(fee)));

    auto open = Split(Post("/Events/hevents", {{"id", id}, {"activo", "1"}}));
    ASSERT_EQ(open.size(), 9u);
    EXPECT_EQ((std::vector<std::string>(open.begin(), open.begin() + 8)),
              (std::vector<std::string>{"20", "True", "0", "0", "0", "0", attempts, t.f[1]}));
    EXPECT_EQ(Post("/Events/hevents", {{"id", id}, {"activo", "0"}}), "vacio");

    // One attempt: the game start reports the attempts left, the end the score.
    EXPECT_EQ(Update(id, "20", 0, 1, 0, 0, std::stoi(attempts) - 1), "correcto");
    EXPECT_EQ(Score(id, "20", "False", 150), "correcto");
    EXPECT_EQ(Score(id, "20", "False", 90), "correcto");  // a worse attempt keeps the best
    auto rows = Rank(id, "20");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][1], id);
    EXPECT_EQ(rows[0][2], "Jugador");
    EXPECT_EQ(rows[0][3], "150");
    double left = std::stod(Post("/Events/time", {{"evento", "20"}, {"tipo", "1"}}));
    EXPECT_NEAR(left, 1.5 * 86400, 5);
    EXPECT_EQ(Split(Post("/Events/check", {{"id", id}}))[0], "hay");

    // The event ends: it leaves the list, waits to be collected and takes no more scores.
    Advance(left + 60);
    for (const auto& e : Running()) EXPECT_NE(e.id(), "20");
    EXPECT_EQ(Post("/Events/check", {{"id", id}}), "recoger");
    EXPECT_EQ(Score(id, "20", "False", 500), "");
    EXPECT_EQ(Split(Post("/Events/hevents", {{"id", id}, {"activo", "1"}}))[0], "20");
    EXPECT_EQ(Rank(id, "20")[0][1], id);

    EXPECT_EQ(Post("/Events/premios", {{"evento", "20"}, {"tipo", "1"}, {"query", "exp4,premio4,idAtuendo"}}),
              "80,500,1");
    // The close settles the result from the service's own records: what the client claims is not read.
    EXPECT_EQ(Update(id, "20", 1, 0, 80, 500, std::stoi(attempts) - 1), "correcto,1,80,500");

    // Collected: only in the history now, with what was paid; nothing left to collect.
    EXPECT_EQ(Post("/Events/hevents", {{"id", id}, {"activo", "1"}}), "vacio");
    auto history = Split(Post("/Events/hevents", {{"id", id}, {"activo", "0"}}));
    ASSERT_EQ(history.size(), 9u);
    EXPECT_EQ((std::vector<std::string>{history[0], history[3], history[4], history[5]}),
              (std::vector<std::string>{"20", "1", "500", "80"}));
    EXPECT_NE(Post("/Events/check", {{"id", id}}), "recoger");
    EXPECT_EQ(Update(id, "20", 1, 1, 80, 500, 0), "correcto");  // a late report cannot reopen it
    EXPECT_EQ(Post("/Events/hevents", {{"id", id}, {"activo", "1"}}), "vacio");
    // The prize went into the stored balance once: closing again answers the same and pays nothing.
    const std::string paid = std::to_string(120 - std::stoi(fee) + 500);
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}}))[1], paid);
    EXPECT_EQ(Update(id, "20", 1, 0, 80, 500, 0), "correcto,1,80,500");
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}}))[1], paid);
}

TEST_F(EventsFlow, StandingAndPrizeComeFromTheServiceRecords) {
    std::string id = Player(500);
    Event c = Find("22");  // the two-day challenge: 0, 15, 30, 45 correct answers for the stars
    ASSERT_EQ(c.f[0], "False");
    ASSERT_EQ(Join(id, "22", "0", c.f[2]), "correcto");
    const int attempts = std::stoi(c.f[4]);
    // The reports cannot raise the attempts, and no more scores are taken than the event allows.
    EXPECT_EQ(Update(id, "22", 4, 1, 999, 99999, attempts + 5), "correcto");
    EXPECT_EQ(Split(Post("/Events/hevents", {{"id", id}, {"activo", "1"}}))[6], std::to_string(attempts));
    EXPECT_EQ(Update(id, "22", 0, 1, 0, 0, attempts - 1), "correcto");
    EXPECT_EQ(Split(Post("/Events/hevents", {{"id", id}, {"activo", "1"}}))[6], std::to_string(attempts - 1));
    for (int i = 0; i < attempts; ++i) EXPECT_EQ(Score(id, "22", "False", 16 + i), "correcto");
    EXPECT_EQ(Score(id, "22", "False", 44), "");
    // While it runs nothing can be settled or paid, whatever the client reports.
    EXPECT_EQ(Update(id, "22", 4, 0, 999, 99999, 0), "");
    auto open = Split(Post("/Events/hevents", {{"id", id}, {"activo", "1"}}));
    EXPECT_EQ((std::vector<std::string>{open[2], open[3], open[4], open[5]}),
              (std::vector<std::string>{std::to_string(16 + attempts - 1), "0", "0", "0"}));

    // Ended: the open participation carries the stars the service counts and their prize.
    Advance(std::stod(c.f[3]) + 10);
    open = Split(Post("/Events/hevents", {{"id", id}, {"activo", "1"}}));
    ASSERT_GE(open.size(), 9u);
    // 18 correct answers: more than 15, not more than 30: two stars, tiers 1 and 2 (25 + 50, 5 + 10).
    EXPECT_EQ((std::vector<std::string>{open[0], open[3], open[4], open[5]}),
              (std::vector<std::string>{"22", "2", "75", "15"}));
    EXPECT_EQ(Update(id, "22", 4, 0, 999, 99999, 0), "correcto,2,15,75");
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}}))[1],
              std::to_string(500 - std::stoi(c.f[2]) + 75));
    EXPECT_EQ(Post("/Events/update", {{"id", id},
                                      {"evento", "4242"},
                                      {"tipo", "0"},
                                      {"pos", "0"},
                                      {"activo", "0"},
                                      {"exp", "0"},
                                      {"zanuis", "0"},
                                      {"intentos", "0"}}),
              "");
}

TEST_F(EventsFlow, ANameWithACommaDoesNotShiftTheRanking) {
    std::string id = CreateAnonymous("Ana, la 1");
    Post("/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", "500"}});
    ASSERT_EQ(Join(id, "20", "1", "50"), "correcto");
    ASSERT_EQ(Score(id, "20", "False", 100000), "correcto");
    auto rows = Rank(id, "20");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][1], id);
    EXPECT_EQ(rows[0][2], "Ana la 1");
    EXPECT_EQ(rows[0][3], "100000");
    for (const auto& row : rows) EXPECT_NO_THROW((void)std::stoi(row[0])) << row[0];
}

TEST_F(EventsFlow, JoiningNeedsTheFeeAndARunningEvent) {
    std::string poor = Player(5);
    EXPECT_EQ(Join(poor, "20", "1", "50"), "");
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", poor}}))[1], "5");
    std::string rich = Player(1000);
    EXPECT_EQ(Join(rich, "10", "1", "50"), "");  // ended
    EXPECT_EQ(Join(rich, "999", "1", "50"), "");
    EXPECT_EQ(Score(rich, "20", "False", 10), "");  // not joined
}

TEST_F(EventsFlow, AccumulatingEventsAddAttemptsUp) {
    std::string id = Player(500);
    Event t = Find("21");
    ASSERT_EQ(t.f[9], "True");
    ASSERT_EQ(Join(id, "21", "1", t.f[2]), "correcto");
    Score(id, "21", "True", 10);
    Score(id, "21", "true", 7);
    auto open = Split(Post("/Events/hevents", {{"id", id}, {"activo", "1"}}));
    EXPECT_EQ(open[2], "17");
}

TEST_F(EventsFlow, ChallengeThresholdsAndPrizeExpressions) {
    EXPECT_EQ(Post("/Events/getretoinfo", {{"idEvento", "22"}}), "0,15,30,45");
    EXPECT_EQ(Post("/Events/getretoinfo", {{"idEvento", "4242"}}), "");
    struct Case {
        const char* query;
        const char* reply;
    };
    // Challenge 22 pays 25, 50, 100, 250 zanuis and 5, 10, 20, 50 experience by tier.
    const Case cases[] = {
        {"exp1,premio1,0", "5,25,0"},
        {"SUM(exp2+exp1),SUM(premio2+premio1),0", "15,75,0"},
        {"SUM(exp3+exp2+exp1),SUM(premio3+premio2+premio1),0", "35,175,0"},
        {"SUM(exp4+exp3+exp2+exp1),SUM(premio4+premio3+premio2+premio1),0", "85,425,0"},
        {"", "0,0,0"},
        {"exp4,premio4,0", "50,250,0"},
        {"exp4,premio4,idAtuendo", "50,250,0"},  // no object in this event
        // Anything else is refused, whatever SQL it holds.
        {"exp1,premio1,0; DROP TABLE players", ""},
        {"SUM(exp4),SUM(premio4),0", ""},
        {"zanuis,exp,0", ""},
        {"EXP1,PREMIO1,0", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Post("/Events/premios", {{"evento", "22"}, {"tipo", "0"}, {"query", c.query}}), c.reply)
            << c.query;
    // The world is still there.
    EXPECT_FALSE(CreateAnonymous().empty());
}

}  // namespace
}  // namespace bix::localservice::testing
