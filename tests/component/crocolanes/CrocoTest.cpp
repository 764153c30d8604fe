// The crocodile game from its template: the lanes slide in and alternate their obstacles, a pass
// scores its interval, a collision stops both lanes, a tap switches sides and a hold dives.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "minigames/crocolanes/CrocoBix.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace bix::test {
namespace {

class CrocoTest : public PhoneGameFixture {
protected:
    CrocoBix& Make() {
        CrocoBix& g = MakeGame<CrocoBix>("Games/10", 2);
        return g;
    }
    static int Falling(CrocodileLane& l) {
        int n = 0;
        for (auto* pool : {&l.obstacles, &l.obstacles_barrel})
            for (auto& o : *pool) n += o->activeSelf();
        return n;
    }
    static Vector2 OnHalf(bool right) {
        return WorldView::Current().ToScreen({right ? 0.3f : -0.3f, -0.3f, 0});
    }
};

TEST_F(CrocoTest, LanesTakeTurnsFromTwoSecondsOn) {
    auto& g = Make();
    EXPECT_FALSE(g.lane1->global);
    EXPECT_TRUE(g.lane2->active_lane);
    Seconds(1.9);
    EXPECT_EQ(Falling(*g.lane1) + Falling(*g.lane2), 0);
    Seconds(0.2);
    EXPECT_EQ(Falling(*g.lane1), 1);
    EXPECT_EQ(Falling(*g.lane2), 0);
    Seconds(1.4);
    EXPECT_EQ(Falling(*g.lane2), 1);
}

// One obstacle of the left lane, placed by hand on the crocodile's side at `y`.
GameObject& Place(CrocodileLane& l, float y, bool barrel, float x) {
    GameObject& o = *(barrel ? l.obstacles_barrel : l.obstacles)[0];
    o.SetActive(true);
    o.transform().localPosition = {x, y, 0};
    o.GetComponent<Rigidbody2D>()->set_velocity({0, -l.obs_speed});
    o.GetComponent<CrocoObstacle>()->time_hit = 0.9f;
    return o;
}

TEST_F(CrocoTest, APassAddsItsIntervalAndACollisionStopsBothLanes) {
    auto& g = Make();
    g.spawner = 100;  // only the obstacles placed here
    Seconds(0.7);     // the lanes in place
    CrocodileLane& l = *g.lane1;
    GameObject& by = Place(l, -0.9f, false, 0.14f);  // the other side, already level with it
    const float before = g.tiempoRestante;
    Seconds(0.4);
    EXPECT_FALSE(by.activeSelf());
    EXPECT_NEAR(g.tiempoRestante, before + 0.9f, 1e-3);  // in the demo level too, without a clock
    EXPECT_EQ(g.aciertos, 1);
    GameObject& hit = Place(l, -0.5f, false, -0.14f);
    GameObject& other = Place(*g.lane2, 0.5f, false, 0.14f);
    Seconds(0.2);
    EXPECT_TRUE(l.isError);
    EXPECT_FALSE(hit.GetComponent<CrocoObstacle>()->collidable);
    // Both lanes stand still for 0.55 s.
    const float y = other.transform().localPosition.y;
    Seconds(0.3);
    EXPECT_NEAR(other.transform().localPosition.y, y, 1e-4);
    EXPECT_FALSE(l.isError);  // its input came back after 0.25 s
    Seconds(0.4);
    EXPECT_LT(other.transform().localPosition.y, y - 0.05f);
    // The colliding one falls on and never scores; the other lane's still does.
    Seconds(1.5);
    EXPECT_FALSE(hit.activeSelf());
    EXPECT_FALSE(other.activeSelf());
    EXPECT_EQ(g.aciertos, 2);
}

TEST_F(CrocoTest, AHeldFingerDivesUnderABarrelAndAShortTapSwitchesSides) {
    auto& g = Make();
    g.spawner = 100;
    Seconds(0.7);
    CrocodileLane& l = *g.lane1;
    Input::InjectTouch(3, OnHalf(false), true);
    Seconds(0.3);
    EXPECT_LT(l.croco->transform().localScale.y, 0.75f);  // under water
    GameObject& barrel = Place(l, -0.55f, true, 0);
    Seconds(0.5);
    EXPECT_TRUE(barrel.GetComponent<CrocoObstacle>()->collidable);
    Input::InjectTouchEnd(3, OnHalf(false));
    Seconds(0.3);
    // Released after more than 0.2 s: it surfaces where it was.
    EXPECT_GT(l.croco->transform().localScale.y, 0.85f);
    EXPECT_NEAR(l.croco->transform().localPosition.x, -0.14f, 1e-3);
    // A touch on the other half does not move this crocodile; a short one on its own half does.
    Input::InjectTouch(4, OnHalf(true), true);
    Frames(1);
    Input::InjectTouchEnd(4, OnHalf(true));
    Seconds(0.3);
    EXPECT_NEAR(l.croco->transform().localPosition.x, -0.14f, 1e-3);
    EXPECT_NEAR(g.lane2->croco->transform().localPosition.x, 0.14f, 1e-3);
    Input::InjectTouch(5, OnHalf(false), true);
    Frames(1);
    Input::InjectTouchEnd(5, OnHalf(false));
    Seconds(0.3);
    EXPECT_NEAR(l.croco->transform().localPosition.x, 0.14f, 1e-3);
    EXPECT_GT(l.croco->transform().localScale.x, 0);  // it swam right: it faces right
    Input::InjectTouch(6, OnHalf(false), true);
    Frames(1);
    Input::InjectTouchEnd(6, OnHalf(false));
    Seconds(0.3);
    EXPECT_NEAR(l.croco->transform().localPosition.x, -0.14f, 1e-3);
    EXPECT_LT(l.croco->transform().localScale.x, 0);  // and back left, facing left
}
}  // namespace
}  // namespace bix::test
