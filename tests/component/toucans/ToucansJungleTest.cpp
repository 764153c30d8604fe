// Toucans jungle in its game scene: the board's throw timings, the ball's real flight through the
// deflectors into the tapped slot, one tap a throw, the clock holding during the flight, and the
// level-up that grows the board.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "minigames/toucans/ToucansJungle.h"
#include "minigames/toucans/sPoints_MB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"

namespace bix::test {
namespace {

class ToucansJungleTest : public GameFixture {
protected:
    ToucansJungle& Start() {
        Random::InitState(5);
        LoadGame(3);
        ToucansJungle* g = ToucansJungle::_point.get();
        EXPECT_NE(g, nullptr);
        Seconds(0.3);  // the board lays out 0.25 s in
        return *g;
    }
    // Waits until the slots take a tap; false if they never open.
    bool WaitOpen(ToucansJungle& g, double limit = 20) {
        for (int i = 0; i < limit * 60; ++i) {
            auto slots = g.SlotsInUse();
            if (!slots.empty() && slots.front()->clickable) return true;
            Frames(1);
        }
        return false;
    }
    sPoints_MB* Pick(ToucansJungle& g, bool right) {
        const ToucansSlot exit = g.ExpectedExit();
        for (sPoints_MB* s : g.SlotsInUse())
            if ((s->slot == exit) == right) return s;
        return nullptr;
    }
    // Steps until the ball has arrived (the flight timer stops); false past the limit.
    bool WaitArrival(ToucansJungle& g, double limit = 15) {
        Frames(8);  // the throw leaves 0.1 s after the tap
        for (int i = 0; i < limit * 60; ++i) {
            if (!g.flying()) return true;
            Frames(1);
        }
        return false;
    }
};

TEST_F(ToucansJungleTest, FirstThrowOpensAfterTheLeavesFadeAndFliesAtTheStartSpeed) {
    ToucansJungle& g = Start();
    EXPECT_EQ(Prefs::GetInt("j3"), 1);
    Seconds(1.0);  // the first row lays the board out 0.5 s after the start, the throw 0.5 s later
    EXPECT_EQ(g.columns(), 3);
    EXPECT_EQ(g.rows(), 3);
    EXPECT_FLOAT_EQ(g.BixSpeed, ToucansJungleRules::kStartSpeed);
    EXPECT_FLOAT_EQ(g.transform().localScale.x, 0.2f);
    EXPECT_FALSE(g.LiveDeflectors().empty()) << "the route's deflector is on the board";
    EXPECT_FALSE(g.SlotsInUse().front()->clickable) << "not yet: the leaves are still showing";
    ASSERT_TRUE(WaitOpen(g));
    EXPECT_FALSE(g.BixBall->activeSelf()) << "the toucan holds the ball until the throw";

    sPoints_MB* right = Pick(g, true);
    ASSERT_NE(right, nullptr);
    right->OnPointerDown(PointerEvent{});
    // One tap a throw: a second slot tapped at once is not taken.
    sPoints_MB* other = Pick(g, false);
    other->OnPointerDown(PointerEvent{});
    EXPECT_FALSE(other->input);
    Frames(8);
    ASSERT_TRUE(g.BixBall->activeSelf());
    Vector2 v = g.BixBall->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(std::hypot(v.x, v.y), 1.25f * 0.2f, 1e-4) << "1.25 cells a second on a board at 0.2";
    ASSERT_TRUE(WaitArrival(g));
    EXPECT_EQ(g.aciertos, 1) << "caught in the lifesaver";
    EXPECT_FALSE(g.BixBall->activeSelf());
    EXPECT_EQ(g.nivel, 0);
}

TEST_F(ToucansJungleTest, TheEntrySlotIsAlwaysAnErrorAndTheClockHoldsInFlight) {
    ToucansJungle& g = Start();
    // Two hits leave the demo level and start the clock.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(WaitOpen(g));
        Pick(g, true)->OnPointerDown(PointerEvent{});
        ASSERT_TRUE(WaitArrival(g));
    }
    ASSERT_EQ(g.nivel, 1);
    ASSERT_TRUE(g.iniciar);
    ASSERT_TRUE(WaitOpen(g));
    EXPECT_FLOAT_EQ(g.BixSpeed, 1.0f) << "row 1 from the second board on";
    sPoints_MB* entrySlot = g.Slot(g.entrySlot());
    ASSERT_NE(entrySlot, nullptr);
    const float before = g.tiempoRestante;
    entrySlot->OnPointerDown(PointerEvent{});
    Frames(30);
    ASSERT_TRUE(g.flying());
    EXPECT_NEAR(g.tiempoRestante, before, 0.12f) << "only the 0.1 s before the throw is charged";
    ASSERT_TRUE(WaitArrival(g));
    EXPECT_EQ(g.aciertos, 0);
    EXPECT_NEAR(g.tiempoRestante, before - 0.1f - 0.1f, 0.05f) << "the error's 0.1 s, the throw's 0.1 s";
}

TEST_F(ToucansJungleTest, LevelUpGrowsTheBoardAndShrinksItOnScreen) {
    ToucansJungle& g = Start();
    int guard = 0;
    while (g.nivel < 4 && guard++ < 12) {
        ASSERT_TRUE(WaitOpen(g)) << "nivel " << g.nivel;
        Pick(g, true)->OnPointerDown(PointerEvent{});
        ASSERT_TRUE(WaitArrival(g));
    }
    ASSERT_EQ(g.nivel, 4);
    ASSERT_TRUE(WaitOpen(g));
    EXPECT_EQ(g.columns(), 3);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_FLOAT_EQ(g.transform().localScale.x, 0.18f);
    EXPECT_EQ(g.SlotsInUse().size(), 14u);
    EXPECT_FLOAT_EQ(g.BixSpeed, 1.35f);
    int shown = 0;
    for (auto& b : g.boxes) shown += b->activeSelf();
    EXPECT_EQ(shown, 12);
}

TEST_F(ToucansJungleTest, ABallThatNeverArrivesCountsAsAMissAndTheClockRunsAgain) {
    ToucansJungle& g = Start();
    ASSERT_TRUE(WaitOpen(g));
    Pick(g, true)->OnPointerDown(PointerEvent{});
    Frames(8);
    ASSERT_TRUE(g.flying());
    // Stop the ball in mid-air, as if it had slipped past every slot.
    g.BixBall->GetComponent<Rigidbody2D>()->set_velocity({0, 0});
    Seconds(ToucansJungleRules::kLostFlight + 0.5);
    EXPECT_FALSE(g.flying());
    EXPECT_FALSE(g.BixBall->activeSelf());
    EXPECT_EQ(g.aciertos, 0);
    ASSERT_TRUE(WaitOpen(g)) << "the next throw comes";
}

}  // namespace
}  // namespace bix::test
