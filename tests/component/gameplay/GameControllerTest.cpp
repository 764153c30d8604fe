// The base game: demo level, clock, hits and errors, pauses of the app and the end of the game.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/GameControllerTemplate.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"

namespace bix::test {
namespace {

class GameControllerTest : public GameFixture {
protected:
    // A game with the rows of the sample table: demo 2 hits, then 3 and 4 hits, growing by 1.
    GameControllerClass& Make() {
        world().BeginBatch();  // as a prefab: the fields are set before the game wakes
        GameObject& root = world().Create("Game");
        auto& g = root.Add<GameControllerClass>();
        g.GameID = 3;
        g.GameName = "Sample";
        g.intPrin = "LM";
        g.intPrin2 = "Emo";
        g.intSec = "VS";
        g.intSec2 = "NULL";
        g.proAciertosNecesarios = 1;
        g.proTiempoAcierto = -0.5f;
        g.minProAcierto = 1;
        g.AddNivel(2, 4, 0.5f);
        g.AddNivel(3, 3, 1);
        g.AddNivel(4, 2, 2);
        world().EndBatch();
        Frames(1);
        return g;
    }
};

TEST_F(GameControllerTest, DemoLevelThenClock) {
    auto& g = Make();
    ASSERT_TRUE(g.TOI);
    EXPECT_EQ(g.nivel, 0);
    EXPECT_FALSE(g.iniciar);
    EXPECT_EQ(g.TOI->principales, "LM,Inter");  // "Emo" is uploaded as "Inter"
    EXPECT_EQ(g.TOI->secundarias, "VS,NULL");

    g.Error();  // free in the demo level
    Seconds(5);
    EXPECT_FLOAT_EQ(g.tiempoRestante, 60);
    EXPECT_EQ(g.TOI->errores, 0);

    EXPECT_FALSE(g.Acierto());
    EXPECT_TRUE(g.Acierto());  // completes row 0
    EXPECT_EQ(g.nivel, 1);
    EXPECT_TRUE(g.iniciar);
    EXPECT_EQ(g.aciertos_totales, 0);          // demo hits give no score
    EXPECT_FLOAT_EQ(g.tiempoRestante, 60);     // nor time
    EXPECT_EQ(Prefs::GetInt("Tutorial0"), 1);  // keyed by the stored "gameID" (absent here)

    EXPECT_FALSE(g.Acierto());
    EXPECT_EQ(g.aciertos_totales, 1);
    EXPECT_FLOAT_EQ(g.tiempoRestante, 63);
    EXPECT_FLOAT_EQ(g.TOI->puntos, 1);  // deltaPunto 1 x the record's level 1

    g.Error();
    EXPECT_FLOAT_EQ(g.tiempoRestante, 62);
    EXPECT_EQ(g.TOI->errores, 1);
}

TEST_F(GameControllerTest, GrowthAfterTheLastRow) {
    auto& g = Make();
    struct Step {
        int nivel, hits;
        float perHit;
    };
    // Row 2 is used at levels 2 and 3, then the growth values apply.
    for (Step s : std::vector<Step>{{1, 3, 3}, {2, 4, 2}, {3, 4, 2}, {4, 5, 1.5f}, {5, 6, 1}, {6, 7, 1}}) {
        g.nivel = s.nivel;
        g.SetData();
        EXPECT_EQ(g.HitsNeeded(), s.hits) << s.nivel;
        EXPECT_FLOAT_EQ(g.SecondsPerHit(), s.perHit) << s.nivel;
    }
}

TEST_F(GameControllerTest, ClockEndsTheGameAndTheUploadWaitsForTheRecord) {
    auto& g = Make();
    g.Acierto();
    g.Acierto();
    for (int i = 0; i < 3; ++i) g.Acierto();
    g.Error();
    Ref<ToiSaveControllerScript> toi = g.TOI;
    Ref<GameControllerClass> game(g);
    Seconds(80);
    EXPECT_FALSE(game);  // destroyed at its end
    EXPECT_TRUE(Logged("[FinPartida] zanuis = 5"));
    EXPECT_EQ(Prefs::GetInt("PartidasJugadas"), 1);
}

TEST_F(GameControllerTest, LongFrameIsSkippedInsteadOfEndingTheGame) {
    auto& g = Make();
    g.Acierto();
    g.Acierto();
    g.tiempoRestante = 0.5f;
    engine_->Step(2.0);
    EXPECT_TRUE(Logged("Found a hotfix!"));
    EXPECT_FLOAT_EQ(g.tiempoRestante, 0.5f);
    EXPECT_FALSE(g.ended());
}

TEST_F(GameControllerTest, ReturnsToTheAppCostFromTheThirdWhileTheClockRuns) {
    auto& g = Make();
    engine_->NotifyPause(true);
    engine_->NotifyPause(false);  // demo level: not counted
    g.Acierto();
    g.Acierto();
    float before = g.tiempoRestante;
    for (int i = 0; i < 4; ++i) {
        engine_->NotifyPause(true);
        engine_->NotifyPause(false);
    }
    EXPECT_FLOAT_EQ(before - g.tiempoRestante, 0 + 0 + 1 + 2);
}

TEST_F(GameControllerTest, LeavingBeforeTheEndDropsTheRecord) {
    auto& g = Make();
    Ref<ToiSaveControllerScript> toi = g.TOI;
    Destroy(g.gameObject());
    Frames(1);
    EXPECT_FALSE(toi);
    EXPECT_TRUE(Logged("Destruyo el toy en"));
}

TEST_F(GameControllerTest, AnErrorBelowZeroEndsTheGameNextFrame) {
    auto& g = Make();
    g.Acierto();
    g.Acierto();
    g.tiempoRestante = 0.5f;
    g.Error();  // row 1 costs 1 s
    EXPECT_LT(g.tiempoRestante, 0);
    Ref<GameControllerClass> game(g);
    Frames(1);
    EXPECT_TRUE(Logged("[FinPartida]"));
    EXPECT_FALSE(game);
}

}  // namespace
}  // namespace bix::test

namespace bix::test {
namespace {

TEST_F(GameControllerTest, TheTemplateGameLevelsUpOnEveryHit) {
    world().BeginBatch();
    GameObject& root = world().Create("Template");
    auto& g = root.Add<GameControllerTemplate>();
    world().EndBatch();
    Frames(1);
    EXPECT_EQ(GameControllerTemplate::_GameController.get(), &g);
    for (int level = 1; level <= 4; ++level) {
        EXPECT_TRUE(g.Acierto());
        EXPECT_EQ(g.nivel, level);
    }
    // Past its single row the hits needed stay one: no growth values were given.
    EXPECT_EQ(g.HitsNeeded(), 1);
}

}  // namespace
}  // namespace bix::test
