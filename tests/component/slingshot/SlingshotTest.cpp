// The surf dodger from its template: a tap (not while paused) and the islands turn the rider, a stone that
// touches it costs time and one that flies past does not, the rescue pickup waits where it is until
// collected, the shield comes after a qualifying level-up and keeps the rider safe for a while, and nothing
// counts once the clock has run out.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "minigames/slingshot/Slingshot.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace bix::test {
namespace {

class SlingshotTest : public PhoneGameFixture {
protected:
    // The game past its first moments, with the launchers and the crocodile quiet, so each test
    // places the stones it needs.
    _ControllerTirachinas& Make() {
        auto& g = MakeGame<_ControllerTirachinas>("Games/11", 3);
        Frames(2);  // Init: the row in force, the launcher loop and the rescue dispenser
        g.disparar = false;
        for (auto& b : g.L_Balas) b->SetActive(false);
        if (auto* croc = world().FindObjectOfType<CocodriloController>()) croc->gameObject().SetActive(false);
        return g;
    }
    static Vector3 At(_ControllerTirachinas& g) { return g.pj->transform().position(); }
    // Leaves the demo level with three rescues, so the clock runs (the counting itself is the base
    // type's), and lets the level's row be read.
    void ToLevelOne(_ControllerTirachinas& g) {
        for (int i = 0; i < 3; ++i) g.Salvado();
        Frames(2);
        ASSERT_EQ(g.nivel, 1);
        ASSERT_TRUE(g.iniciar);
    }
    // A stone from the left at height y, flying right.
    _BalaController& Shoot(_ControllerTirachinas& g, float y, int which = 0) {
        auto* c = g.L_Balas[static_cast<size_t>(which)]->GetComponent<_BalaController>();
        c->speed = 1;
        c->SetBala({-0.45f, y, 0}, true, g.xLimit);
        return *c;
    }
    void TapSea() {
        const Vector2 p = WorldView::Current().ToScreen({0.3f, -0.9f, 0});
        Input::InjectTouch(5, p, true);
        Frames(1);
        Input::InjectTouchEnd(5, p);
        Frames(1);
    }
};

TEST_F(SlingshotTest, ATapAndEachIslandTurnTheRider) {
    auto& g = Make();
    ASSERT_EQ(g.speedPJ, 1);
    const float y0 = At(g).y;
    Seconds(0.5);
    EXPECT_GT(At(g).y, y0 + 0.1f);  // riding up
    Time::set_timeScale(0);         // paused: a tap turns nothing
    TapSea();
    Time::set_timeScale(1);
    EXPECT_EQ(g.speedPJ, 1);
    TapSea();
    EXPECT_EQ(g.speedPJ, -1);
    EXPECT_LT(g.pj->transform().localScale.x, 0);         // faces down
    EXPECT_LT(g.TablaSurf->transform().localScale.y, 0);  // and so does its board
    // Riding down it reaches the lower island and turns up there, then turns down at the upper one.
    const float v = g.enunciado.velocidadPj;
    Seconds((At(g).y - g.minY) / v + 0.1f);
    EXPECT_EQ(g.speedPJ, 1);
    EXPECT_GE(At(g).y, g.minY - 0.02f);
    EXPECT_GT(g.pj->transform().localScale.x, 0);
    Seconds((g.maxY - g.minY) / v);
    EXPECT_EQ(g.speedPJ, -1);
    EXPECT_LE(At(g).y, g.maxY + 0.02f);
}

TEST_F(SlingshotTest, AStoneOnTheRiderCostsItsSecondsAndOneThatFliesPastCostsNothing) {
    auto& g = Make();
    ToLevelOne(g);
    g.moverPj = false;  // the rider holds still where it is
    g.L_monedas[0]->SetActive(false);
    const float perError = g.Scriptable[1].tiempoError;
    ASSERT_GT(perError, 0);

    float before = g.tiempoRestante;
    _BalaController& past = Shoot(g, At(g).y + 0.4f);
    Seconds(1.5);
    EXPECT_FALSE(past.gameObject().activeSelf()) << "out at its limit";
    EXPECT_NEAR(g.tiempoRestante, before - 1.5f, 0.05f);

    before = g.tiempoRestante;
    _BalaController& hit = Shoot(g, At(g).y, 1);
    Seconds(1);
    EXPECT_FALSE(hit.gameObject().activeSelf());
    EXPECT_FALSE(hit.player);
    EXPECT_NEAR(g.tiempoRestante, before - 1 - perError, 0.05f);
}

TEST_F(SlingshotTest, TheRescueWaitsWhereItIsAndCountsWhenTheRiderPassesThrough) {
    auto& g = Make();
    GameObject& p = *g.L_monedas[0];
    auto* m = p.GetComponent<MOnedasController>();
    ASSERT_FALSE(m->collected()) << "the dispenser brought it at once";
    g.moverPj = false;
    const Vector3 placed = p.transform().position();
    Seconds(2.2);  // four checks of the dispenser, the next one 0.3 s away
    EXPECT_NEAR(p.transform().position().y, placed.y, 1e-4) << "one not collected stays put";
    // Brought onto the rider it counts, hides, and comes back at the next check.
    ASSERT_EQ(g.aciertos, 0);
    p.transform().set_position(At(g));
    Frames(1);
    EXPECT_EQ(g.aciertos, 1);
    EXPECT_TRUE(m->collected());
    EXPECT_FALSE(p.transform().GetChild(0)->gameObject().activeSelf());
    Seconds(0.6);
    EXPECT_FALSE(m->collected());
    EXPECT_TRUE(p.transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(SlingshotTest, AShieldComesOnceAfterAQualifyingLevelUpAndKeepsTheRiderSafeForAWhile) {
    auto& g = Make();
    g.L_monedas[0]->SetActive(false);
    ToLevelOne(g);
    for (int i = 0; i < 6; ++i) {  // levels 1 and 2: their row brings no shield
        g.Salvado();
        Frames(2);
    }
    ASSERT_EQ(g.nivel, 3);
    // Level 3's row allows shields; its level-up (from a level of 3, 6, 9 ...) brings one at once.
    for (int i = 0; i < 3; ++i) {
        g.Salvado();
        Frames(2);
    }
    EXPECT_FALSE(g.escudo->enabled()) << "no shield before the qualifying level-up";
    g.Salvado();
    EXPECT_EQ(g.nivel, 4);
    EXPECT_TRUE(g.escudo->enabled()) << "the shield flies in";
    EXPECT_FALSE(g.lvlIncrease);
    Seconds(1);
    const Vector3 flying = g.escudo->transform().position();
    g.Salvado();  // no second one while it flies, nor for this level-up
    EXPECT_NEAR(g.escudo->transform().position().x, flying.x, 0.02f);

    // The rider waits where the shield's path crosses its lane.
    g.moverPj = false;
    g.pj->transform().set_position({0, -0.03f, 0});
    Seconds(2);
    EXPECT_TRUE(g.escudoPuesto->activeSelf());
    EXPECT_FALSE(g.escudo->enabled()) << "sent home";
    EXPECT_EQ(g.pj->layer, _ControllerTirachinas::kShieldedLayer);
    float before = g.tiempoRestante;
    Shoot(g, At(g).y);
    Seconds(1);
    EXPECT_NEAR(g.tiempoRestante, before - 1, 0.05f) << "a stone passes through the shielded rider";

    Seconds(g.enunciado.cadenciaEscudo);
    EXPECT_FALSE(g.escudoPuesto->activeSelf());
    EXPECT_EQ(g.pj->layer, _ControllerTirachinas::kRiderLayer);
    before = g.tiempoRestante;
    Shoot(g, At(g).y, 1);
    Seconds(1);
    EXPECT_LT(g.tiempoRestante, before - 1.5f) << "and hits again once the shield is gone";
}

TEST_F(SlingshotTest, WhenTheClockRunsOutTheGameGoesAndItsSeaStaysForTheScoreScreen) {
    auto& g = Make();
    ToLevelOne(g);
    Ref<_ControllerTirachinas> game(g);
    Ref<GameObject> sea = g.BG;
    g.tiempoRestante = 0.1f;
    Seconds(0.3);
    EXPECT_FALSE(game);
    ASSERT_TRUE(sea);
    TapSea();  // a tap on the sea left behind turns nothing
    EXPECT_FALSE(_ControllerTirachinas::_GameController);
}

}  // namespace
}  // namespace bix::test
