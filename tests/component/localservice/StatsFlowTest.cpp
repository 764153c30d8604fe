// Statistics over HTTP on a world of three known players and a two-game catalogue, so every
// percentile and average can be worked out by hand.
#include <fstream>

#include "LocalServiceFixture.h"

namespace bix::localservice::testing {
namespace {

class StatsFlow : public LocalServiceTest {
protected:
    void Configure(LocalServiceOptions& o) override {
        o.populationSize = 0;
        o.catalogPath = (dir_ / "games.json").string();
        std::ofstream(o.catalogPath) << R"([
            {"id": 1, "PriIntel": "VS", "PriIntel2": "NULL", "SecIntel": "NULL", "capacidad1": 1, "capacidad2": 2, "capacidad3": 3},
            {"id": 2, "PriIntel": "Lin", "SecIntel": "VS", "capacidad1": 3, "capacidad2": 4, "capacidad3": 5},
            {"id": 9, "PriIntel": "Mu", "inDev": true, "capacidad1": 6}
        ])";
    }
    std::string Player(const char* nombre, const char* sexo, const char* edad) {
        return Post("/UserData/create", {{"nombre", nombre},
                                         {"edad", edad},
                                         {"pais", "5"},
                                         {"sexo", sexo},
                                         {"profesion", "-1"},
                                         {"estudios", "-1"},
                                         {"mail", "vacio"},
                                         {"pass", "vacio"}});
    }
    void SetUp() override {
        LocalServiceTest::SetUp();
        a = Player("A", "Mujer", "6/1/1990");
        b = Player("B", "Mujer", "6/1/1950");
        c = Player("C", "Hombre", "6/1/1990");
        PostPlay(a, 1, 10);
        PostPlay(b, 1, 20);
        PostPlay(c, 1, 30);
        PostPlay(c, 2, 5);
    }
    std::string a, b, c;
};

TEST_F(StatsFlow, SubCapacitiesAreTheGamesThatTrainThem) {
    // a stands below both others in game 1: 0 %; c above both: 100 %. Sub-capacity 3 is trained by
    // both games; c is alone in game 2, so above everyone there.
    EXPECT_EQ(Post("/UserData/getpercap", {{"id", a}, {"caps", "1,3,4,6"}}), "0,0,-1,-1");
    EXPECT_EQ(Post("/UserData/getpercap", {{"id", b}, {"caps", "1"}}), "50");
    EXPECT_EQ(Post("/UserData/getpercap", {{"id", c}, {"caps", "1,3,4"}}), "100,100,100");
    EXPECT_EQ(Post("/UserData/getpercap", {{"id", c}, {"caps", "1,,3"}}), "");
    EXPECT_EQ(Post("/Games/gamestats", {{"id", b}, {"id_juego", "1"}}), "0.5,1,20,3");
}

TEST_F(StatsFlow, IntelligencesAreTheWeightedGamesThatTrainThem) {
    // Lin, LM, VS, Mu, Cin, Nat, Emo. a and b play only game 1 (VS); c leads game 1 and is alone in
    // game 2 (Lin, and VS as secondary). The game in development (Mu) never counts.
    EXPECT_EQ(Post("/UserData/getperint", {{"id", a}}), "-1,-1,0,-1,-1,-1,-1");
    EXPECT_EQ(Post("/UserData/getperint", {{"id", b}}), "-1,-1,50,-1,-1,-1,-1");
    EXPECT_EQ(Post("/UserData/getperint", {{"id", c}}), "100,-1,100,-1,-1,-1,-1");
    EXPECT_EQ(Post("/UserData/getperint", {{"id", "999"}}), "");
    EXPECT_EQ(Post("/UserData/getperint", {}), "");
}

TEST_F(StatsFlow, PopulationAveragesOverASlice) {
    // Nat, Emo, VS, LM, Cin, Mu, Lin. Women: VS of a 0 and b 50.
    // An intelligence nobody in the slice has data for is -1, never an invented 0.
    EXPECT_EQ(Post("/Globales/avgint", {{"media", "sexo"}, {"valor", "0"}}), "-1,-1,25,-1,-1,-1,-1");
    // c: VS from game 1 (weight 2, 100) and game 2 (weight 1, 100); Lin from game 2.
    EXPECT_EQ(Post("/Globales/avgint", {{"media", "sexo"}, {"valor", "1"}}), "-1,-1,100,-1,-1,-1,100");
    EXPECT_EQ(Post("/Globales/avgint", {{"media", "sexo"}, {"valor", "2"}}), "-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(Post("/Globales/avgcap", {{"caps", "1,4"}, {"media", "sexo"}, {"valor", "0"}}), "25,-1");
    EXPECT_EQ(Post("/Globales/avgperjuego", {{"media", "pais"}, {"valor", "5"}, {"idJuego", "1"}}), "0.5");
    EXPECT_EQ(Post("/Globales/avgperjuego", {{"media", "pais"}, {"valor", "6"}, {"idJuego", "1"}}), "-1");
    EXPECT_EQ(Post("/Globales/avgperjuego", {{"media", "pais"}, {"valor", "5"}, {"idJuego", "2"}}), "1");
    // Age range 6 is 65 and over: only b, born in 1950.
    EXPECT_EQ(Post("/Globales/avgperjuego", {{"media", "edad"}, {"valor", "6"}, {"idJuego", "1"}}), "0.5");
    for (Form bad : {Form{{"media", "nombre"}, {"valor", "0"}}, Form{{"media", "sexo"}, {"valor", "3"}},
                     Form{{"media", "edad"}, {"valor", "7"}}, Form{{"media", "sexo"}},
                     Form{{"media", "1=1; DROP TABLE players"}, {"valor", "0"}}})
        EXPECT_EQ(Post("/Globales/avgint", bad), "");
}

TEST_F(StatsFlow, WeeklyEvolutionPlacesEachWeeksPlays) {
    auto evo = [&](const std::string& path, Form f, int semana, int resta) {
        f.insert(f.end(),
                 {{"idUser", c}, {"semana", std::to_string(semana)}, {"restaMes", std::to_string(resta)}});
        return Post(path, f);
    };
    EXPECT_EQ(evo("/Evo/ints", {{"inte", "VS"}}, 3, 0), "100");     // this week
    EXPECT_EQ(evo("/Evo/ints", {{"inte", "VS"}}, 2, 0), "-1");      // the week before: no play
    EXPECT_EQ(evo("/Evo/ints", {{"inte", "Inter"}}, 3, 0), "-1");   // Emo, under its evolution name
    EXPECT_EQ(evo("/Evo/juegos", {{"idJuego", "1"}}, 3, 0), "1");   // game 1, by its id as everywhere
    EXPECT_EQ(evo("/Evo/juegos", {{"idJuego", "2"}}, 3, 0), "1");   // c is alone in game 2
    EXPECT_EQ(evo("/Evo/juegos", {{"idJuego", "1"}}, 2, 0), "-1");  // no play that week: not a 0 scored
    EXPECT_EQ(evo("/Evo/juegos", {{"idJuego", "7"}}, 3, 0), "-1");  // a game c never played
    EXPECT_EQ(Post("/Evo/juegos", {{"idJuego", "1"}, {"idUser", a}, {"semana", "3"}, {"restaMes", "0"}}),
              "0");  // played and beaten by everyone: a real 0
    EXPECT_EQ(evo("/Evo/caps", {{"caps", "1,4,6"}}, 3, 0), "100");
    EXPECT_EQ(evo("/Evo/ints", {{"inte", "XX"}}, 3, 0), "");
    EXPECT_EQ(evo("/Evo/ints", {{"inte", "VS"}}, 4, 0), "");

    Advance(7 * 86400.0);
    EXPECT_EQ(evo("/Evo/ints", {{"inte", "VS"}}, 2, 0), "100");
    EXPECT_EQ(evo("/Evo/ints", {{"inte", "VS"}}, 3, 0), "-1");
    Advance(28 * 86400.0);
    EXPECT_EQ(evo("/Evo/ints", {{"inte", "VS"}}, 2, 1), "100");  // a month later it is a month back
}

TEST_F(StatsFlow, MoodAnswersAndTheirShares) {
    auto feel = [&](int pack, int valor) {
        return Post(
            "/UserData/setfeels",
            {{"id", a}, {"pack", std::to_string(pack)}, {"emocion", "0"}, {"valor", std::to_string(valor)}});
    };
    EXPECT_EQ(Post("/Globales/getfeels", {{"id", a}, {"pack", "1"}, {"tiempo", "1"}}), "0,");
    EXPECT_EQ(feel(1, -1), "correcto");
    Advance(86400);
    EXPECT_EQ(feel(1, 1), "correcto");
    Advance(86400);
    EXPECT_EQ(feel(1, 1), "correcto");
    EXPECT_EQ(feel(3, -1), "correcto");
    EXPECT_EQ(feel(2, 0), "");
    EXPECT_EQ(feel(4, 1), "");
    EXPECT_EQ(Post("/Globales/getfeels", {{"id", a}, {"pack", "1"}, {"tiempo", "1"}}), "-1,1,1,");
    EXPECT_EQ(Post("/Globales/getfeels", {{"id", a}, {"pack", "3"}, {"tiempo", "1"}}), "-1,");
    EXPECT_EQ(Post("/Evo/evofeels", {{"idUser", a}, {"pack", "1"}, {"semana", "3"}, {"restaMes", "0"}}),
              "-1,1,1,");
    EXPECT_EQ(Post("/Evo/evofeels", {{"idUser", a}, {"pack", "1"}, {"semana", "2"}, {"restaMes", "0"}}),
              "0,");
    // The player card shows the last answer.
    auto card = Split(Post("/Fichas/Rest", {{"idUser", a}}));
    ASSERT_EQ(card.size(), 7u);
    EXPECT_EQ(card[5], "3");
    EXPECT_EQ(card[6], "-1");
}

TEST_F(StatsFlow, PlayerCardSummary) {
    PostPlay(c, 2, 7, 3, 60);
    PostPlay(c, 2, 9, 1, 64.5);
    // A harvested bean counts (drawn, planted, ripe, its prize opened); clearing an empty pot does not.
    const std::string tier = Post("/Presents/tirada", {{"user", c}});
    Post("/Presents/cosecha",
         {{"consulta", "1"}, {"user", c}, {"semilla", std::to_string(std::stoi(tier) + 1)}});
    Advance(32400);
    Post("/Presents/premio", {{"user", c}});
    Post("/Presents/cosecha", {{"consulta", "2"}, {"user", c}, {"semilla", "0"}});
    Post("/Presents/cosecha", {{"consulta", "2"}, {"user", c}, {"semilla", "0"}});
    auto card = Split(Post("/Fichas/Rest", {{"idUser", c}}));
    ASSERT_EQ(card.size(), 7u);
    EXPECT_EQ(card[0], "2");  // most played
    // hits 30 + 5 + 7 + 9 = 51, errors 2 + 2 + 3 + 1 = 8
    EXPECT_EQ(card[1], "86.44");  // 51 of 59 answers right
    EXPECT_EQ(card[2], "275.5");  // 75.5 + 75.5 + 60 + 64.5
    EXPECT_EQ(card[3], "4");
    EXPECT_EQ(card[4], "1");
    EXPECT_EQ(card[5], "0");  // no mood answer yet
    auto fresh = Split(Post("/Fichas/Rest", {{"idUser", CreateAnonymous()}}));
    EXPECT_EQ(fresh, (std::vector<std::string>{"-1", "0", "0", "0", "0", "0", "0"}));
}

// The seeded world of the game (300 players, the game's catalogue): every value of every filter
// dimension has players whose averages look like a population's, and the plays reach back over every
// week the evolution charts show.
class PopulationStats : public LocalServiceTest {
protected:
    void Configure(LocalServiceOptions& o) override { o.populationSize = 300; }
};

TEST_F(PopulationStats, EveryFilterValueHasBelievableAverages) {
    struct Dim {
        const char* media;
        int values;
    };
    int lowest = 100, highest = 0;
    for (Dim d : {Dim{"edad", 7}, Dim{"profesion", 53}, Dim{"pais", 60}, Dim{"estudios", 8}, Dim{"sexo", 3}})
        for (int v = 0; v < d.values; ++v) {
            const Form slice{{"media", d.media}, {"valor", std::to_string(v)}};
            const auto avg = Split(Post("/Globales/avgint", slice));
            ASSERT_EQ(avg.size(), 7u) << d.media << " " << v;
            for (const std::string& a : avg) {
                const double x = std::stod(a);
                EXPECT_GE(x, 10) << d.media << " " << v;
                EXPECT_LE(x, 90) << d.media << " " << v;
                lowest = std::min(lowest, static_cast<int>(x));
                highest = std::max(highest, static_cast<int>(x));
            }
        }
    // Averages that differ from slice to slice, not one number everywhere.
    EXPECT_GT(highest - lowest, 10);
    for (int v = 0; v < 7; ++v) {
        const double game = std::stod(Post(
            "/Globales/avgperjuego", {{"media", "edad"}, {"valor", std::to_string(v)}, {"idJuego", "1"}}));
        EXPECT_GT(game, 0.1) << v;
        EXPECT_LT(game, 0.9) << v;
    }
}

TEST_F(PopulationStats, SeededPlaysReachBackOverEveryChartedWeek) {
    for (int resta = 0; resta <= 4; ++resta)
        for (int semana = 0; semana <= 3; ++semana) {
            bool any = false;
            for (int player = 1; player <= 5 && !any; ++player)
                any = std::stod(Post("/Evo/ints", {{"inte", "VS"},
                                                   {"idUser", std::to_string(player)},
                                                   {"semana", std::to_string(semana)},
                                                   {"restaMes", std::to_string(resta)}})) >= 0;
            EXPECT_TRUE(any) << "week " << semana << " of month " << resta << " back";
        }
}

}  // namespace
}  // namespace bix::localservice::testing
