// The orbit game from its template: the first board, cannons by colours, a shot's cost and its fate
// (a hit, another colour, the top of the field), a held finger, an empty cannon and the board's end.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "minigames/orbit/OrbitCannon.h"
#include "minigames/orbit/OrbitGame.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Screen.h"

namespace bix::test {
namespace {

class OrbitTest : public PhoneGameFixture {
protected:
    OrbitGame& Make() {
        OrbitGame& g = MakeGame<OrbitGame>("Games/6", 4);
        Seconds(0.6);  // the first board
        return g;
    }
    void Press(OrbitCannon& c, int id = 7) {
        Input::InjectTouch(id, WorldView::Current().ToScreen(c.transform().position()), true);
        Frames(1);
    }
    void Lift(int id = 7) {
        Input::InjectTouchEnd(id, {0, 0});
        Frames(2);
    }
    static int InFlight(OrbitGame& g) {
        int n = 0;
        for (auto& b : g.Bullets) n += b->activeSelf();
        return n;
    }
    // Puts one planet straight above the cannon and stops the orbit, so a shot meets it.
    static GameObject& Above(OrbitGame& g, OrbitCannon& c, const std::string& slot) {
        g.rotate_speed = 0;
        GameObject* p = nullptr;
        for (auto& q : g.PlanetsON)
            if (q->name == slot) p = q.get();
        EXPECT_NE(p, nullptr);
        for (auto& q : g.PlanetsON)
            if (q.get() != p) q->transform().set_position({0.9f, 2, 0});  // out of the way
        p->transform().set_position({c.transform().position().x, 0.2f, 0});
        return *p;
    }
};

TEST_F(OrbitTest, FirstBoardIsRowZeroWithTheCentreCannon) {
    auto& g = Make();
    EXPECT_EQ(g.custom_lvl, 0);
    EXPECT_EQ(g.PlanetsON.size(), 5u);
    for (auto& p : g.PlanetsON) EXPECT_EQ(p->name, "Blue");
    EXPECT_FALSE(g.CannonL->gameObject().activeSelf());
    EXPECT_FALSE(g.CannonR->gameObject().activeSelf());
    ASSERT_TRUE(g.CannonC->gameObject().activeSelf());
    EXPECT_EQ(g.CannonC->color, 0);
    EXPECT_EQ(g.CannonC->bullet_num, 10);
    EXPECT_FLOAT_EQ(std::abs(g.rotate_speed), 50);
    EXPECT_EQ(g.next_lvl, 5);
    // Three different looks.
    EXPECT_NE(g.blue, g.green);
    EXPECT_NE(g.green, g.red);
    EXPECT_NE(g.blue, g.red);
}

TEST_F(OrbitTest, AHitWhitensTheShotIntoThePlanetAndCostsOneShot) {
    auto& g = Make();
    OrbitCannon& c = *g.CannonC;
    GameObject& target = Above(g, c, "Blue");
    Press(c);
    Lift();
    EXPECT_EQ(c.bullet_num, 9);
    Seconds(0.6);
    EXPECT_EQ(target.name, "White");
    EXPECT_FALSE(target.activeSelf());
    EXPECT_EQ(g.aciertos, 1);
    EXPECT_EQ(InFlight(g), 0);
}

TEST_F(OrbitTest, AShotPastTheTopIsAnErrorAndAHeldFingerFiresOnce) {
    auto& g = Make();
    g.iniciar = true;
    OrbitCannon& c = *g.CannonC;
    g.rotate_speed = 0;
    for (auto& q : g.PlanetsON) q->transform().set_position({0.9f, 2, 0});
    const float before = g.tiempoRestante;
    Press(c);
    Frames(20);  // held: nothing more
    EXPECT_EQ(c.bullet_num, 9);
    Lift();
    Seconds(0.6);
    EXPECT_EQ(InFlight(g), 0);
    EXPECT_LT(g.tiempoRestante, before - 0.5f);  // the error's half second and the clock
    // Two fingers down at once fire two shots.
    Press(c, 7);
    Press(c, 8);
    EXPECT_EQ(c.bullet_num, 8);  // the second finger began while the first was held: no shot
    Lift(7);
    Lift(8);
    Input::InjectTouch(7, WorldView::Current().ToScreen(c.transform().position()), true);
    Input::InjectTouch(8, WorldView::Current().ToScreen(c.transform().position()), true);
    Frames(1);
    EXPECT_EQ(c.bullet_num, 6);
    Lift(7);
    Lift(8);
}

TEST_F(OrbitTest, AnEmptyCannonOnlyClicksAndTheBoardIsLost) {
    auto& g = Make();
    OrbitCannon& c = *g.CannonC;
    c.bullet_num = 1;
    g.rotate_speed = 0;
    for (auto& q : g.PlanetsON) q->transform().set_position({0.9f, 2, 0});
    Press(c);
    Lift();
    EXPECT_EQ(c.bullet_num, 0);
    Press(c);
    Lift();
    EXPECT_EQ(InFlight(g), 1);  // the empty cannon fired nothing
    // The shot leaves the top; no cannon can hit the planets left: a new board half a second later.
    Seconds(1.2);
    EXPECT_EQ(c.bullet_num, 10);
    for (auto& p : g.PlanetsON) EXPECT_EQ(p->name, "Blue");
}

TEST_F(OrbitTest, WithoutAFreeShotATapCostsNothing) {
    auto& g = Make();
    OrbitCannon& c = *g.CannonC;
    for (auto& b : g.Bullets) {
        b->SetActive(true);
        b->transform().set_position({0.5f, -0.5f, 0});  // in flight, clear of the planets
    }
    Frames(1);
    EXPECT_EQ(InFlight(g), static_cast<int>(g.Bullets.size()));  // shots pass through each other
    Press(c);
    Lift();
    EXPECT_EQ(c.bullet_num, 10);
}

TEST_F(OrbitTest, ClearingTheBoardPraisesAndDealsTheNext) {
    auto& g = Make();
    OrbitCannon& c = *g.CannonC;
    while (true) {
        GameObject* left = nullptr;
        for (auto& p : g.PlanetsON)
            if (p->activeSelf() && p->name == "Blue") left = p.get();
        if (!left) break;
        Above(g, c, "Blue");
        Press(c);
        Lift();
        Seconds(0.5);
    }
    EXPECT_GT(g.feedback_text->transform().localScale.x, 0.5f);
    Seconds(0.6);
    EXPECT_EQ(g.PlanetsON.size(), 5u);  // the demo level's hits do not count towards the row's mark
    EXPECT_EQ(g.custom_lvl, 0);
}

}  // namespace
}  // namespace bix::test
