// The end of a game in a real game scene: reward, title, grant, figures, bursts and the event clock.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "core/catalogue/BixGame.h"
#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/GameServices.h"
#include "game/gameplay/NScoreScreen.h"
#include "game/gameplay/NumberAnim.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"

namespace bix::test {
namespace {

class ScoreScreenTest : public GameFixture {
protected:
    // Plays game 2 to its end with this score and these errors.
    void Finish(int score, int errors = 0) {
        auto& g = *GameControllerClass::_game;
        while (g.nivel < 1) g.Acierto();
        g.aciertos_totales = score;
        g.TOI->errores = errors;
        g.tiempoRestante = 0.001f;
        Frames(1);
    }
    NScoreScreen& Screen() { return *NScoreScreen::_score; }
    std::string Text(const char* path) {
        Transform* t = Screen().transform().Find(path);
        return t ? t->gameObject().GetComponent<Label>()->text() : "<none>";
    }
};

TEST_F(ScoreScreenTest, RewardTitleAndGrantByScore) {
    struct Case {
        int score;
        const char* title;
        int zanuis;
        const char* exp;
        bool confetti;
        int coins;
    } cases[] = {
        {0, "Global/gameOver_0", 1, "+0", false, 1},
        {15, "Global/gameOver_2", 15, "+1", true, 15},
        {60, "Global/gameOver_5", 50, "+1", true, 15},
    };
    Bix& b = MakeProfile();
    for (auto& c : cases) {
        SCOPED_TRACE(c.score);
        GameServices::FindGame(2)->highscore = 1000;  // no record here
        int zanuis = b.zanuis, exp = b.exp;
        LoadGame(2);
        Finish(c.score);
        ASSERT_TRUE(Screen().filled());
        EXPECT_EQ(Screen().titleTerm(), c.title);
        EXPECT_EQ(b.zanuis - zanuis, c.zanuis);
        EXPECT_EQ(b.exp - exp, c.exp[1] - '0');
        EXPECT_EQ(Text("Canvas/Panel/Rewards/Exp"), c.exp);
        EXPECT_EQ(Text("Canvas/Panel/Rewards/Zanuis"), "+" + std::to_string(c.zanuis));
        EXPECT_EQ(Screen().trigger(), "GAME");
        Frames(150);  // the timeline's events: figures, confetti, coins
        EXPECT_EQ(Screen().confetti->activeSelf(), c.confetti);
        EXPECT_EQ(Screen().coinsThrown(), c.coins);
    }
}

TEST_F(ScoreScreenTest, FiguresCountToPrecisionSpeedAndTime) {
    MakeProfile();
    LoadGame(2);
    auto& g = *GameControllerClass::_game;
    while (g.nivel < 1) g.Acierto();
    Frames(60 * 5);  // five seconds played
    g.aciertos_totales = 7;
    g.TOI->errores = 3;
    g.tiempoRestante = 0.001f;
    Frames(1);
    Frames(180);
    EXPECT_EQ(Text("Canvas/Panel/Figures/Precision/Value"), "70%");
    EXPECT_EQ(Text("Canvas/Panel/Figures/Time/Value"), "5 s");
    EXPECT_EQ(Text("Canvas/Panel/Figures/Speed/Value"), "0.5 s");
}

TEST_F(ScoreScreenTest, TopBarShortcutsAreOffUntilAButtonLeaves) {
    MakeProfile();
    // The bar's currency and experience shortcuts, as the menu scene builds them.
    Transform& bar = world().Create("Bar", &TopUI::_ui->transform()).transform();
    TapArea* shortcuts[] = {&world().Create("Carrots", &bar).Add<TapArea>(),
                            &world().Create("Exp", &bar).Add<TapArea>()};
    LoadGame(2);
    Finish(3);
    ASSERT_TRUE(Screen().filled());
    for (TapArea* a : shortcuts) EXPECT_FALSE(a->enabled()) << "they would leave the screen behind";
    Frames(150);
    for (TapArea* a : shortcuts) EXPECT_FALSE(a->enabled()) << "still off once the bar is back";
    Screen().GoRetry();
    for (TapArea* a : shortcuts) EXPECT_TRUE(a->enabled());
}

TEST_F(ScoreScreenTest, ARecordNeedsMoreThanTheOldBestAndReloadsOnlyAfterTheUpload) {
    MakeProfile();
    BixGame* record = GameServices::FindGame(2);
    ASSERT_NE(record, nullptr);
    record->highscore = 5;
    LoadGame(2);
    Finish(5);
    EXPECT_FALSE(Screen().highscoreMet());
    EXPECT_EQ(record->highscore, 5);

    LoadGame(2);
    Finish(6);
    EXPECT_TRUE(Screen().highscoreMet());
    EXPECT_EQ(Screen().titleTerm(), "Global/gameOver_highscore");
    EXPECT_EQ(record->highscore, 6);
    // The reload would bring back the old best if it went before the result.
    EXPECT_FALSE(Sent("resumen 2"));
    Frames(150);
    EXPECT_EQ(Text("Canvas/Panel/Figures/Best/Value"), "6");
}

TEST_F(ScoreScreenTest, EventClockCountsDownAndStopsAtZero) {
    struct Case {
        float stored;
        float played;
        const char* shown;
        bool counting;
    } cases[] = {{600, 60, "0:09:00", true}, {30, 61, "0:00:00", false}};
    MakeProfile();
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored);
        LoadGame(2, false, kEventGameScene);
        // Stored once the previous screen has gone: it keeps the stored time left current while it shows.
        Prefs::SetFloat("trestante", c.stored);
        Prefs::SetInt("intentos", 2);
        auto& g = *GameControllerClass::_game;
        EXPECT_TRUE(g.iniciar);  // no demo level in events
        g.TOI->tiempo = c.played;
        g.tiempoRestante = 0.001f;
        Frames(1);
        EXPECT_EQ(Screen().trigger(), "TORNEO");
        EXPECT_EQ(Screen().zanuisWon(), 0);
        // Up to the frame of the highscore figure's event.
        for (int i = 0; i < 120 && Text("Canvas/Panel/Figures/Best/Value").find(':') == std::string::npos;
             ++i)
            Frames(1);
        EXPECT_EQ(Text("Canvas/Panel/Figures/Best/Value"), c.shown);
        EXPECT_EQ(Screen().recalcularTiempo, c.counting);
        Frames(120);
        float left = Prefs::GetFloat("trestante");
        EXPECT_GE(left, 0);
        if (c.counting) {
            EXPECT_LT(left, c.stored - c.played);
        }
        EXPECT_EQ(Text("Canvas/Panel/Figures/Precision/Value"), "2");  // attempts left
    }
}

}  // namespace
}  // namespace bix::test
