// The prison game from its template: a mission from the lights to the last rescue and the next one,
// taps in the light, wrong taps, a held finger, the time the rescues add and the board that grows.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "minigames/prisonbreak/PB_bix.h"
#include "minigames/prisonbreak/PrisonBreak.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix::test {
namespace {

class PrisonBreakTest : public PhoneGameFixture {
protected:
    PrisonBreak& Make() {
        PrisonBreak& g = MakeGame<PrisonBreak>("Games/8", 3);
        return g;
    }
    // Until the lights are out and the prisoners listen (at most 10 s).
    void UntilDark(PrisonBreak& g) {
        for (int i = 0; i < 600 && !g.Listening(); ++i) Frames(1);
        ASSERT_TRUE(g.Listening());
        Frames(1);  // the prisoners' first look at the screen after the lights went out
    }
    static PB_bix* Find(PrisonBreak& g, bool wanted) {
        for (PB_bix* b : g.Prisoners())
            if (b->correct == wanted && b->ColliderOn()) return b;
        return nullptr;
    }
    static Vector2 On(PB_bix& b) {
        Vector3 at = b.transform().position();
        return WorldView::Current().ToScreen({at.x, at.y + 0.1f, 0});
    }
    void Down(Vector2 p, int id = 5) {
        Input::InjectTouch(id, p, true);
        Frames(1);
    }
    void Up(Vector2 p, int id = 5) {
        Input::InjectTouchEnd(id, p);
        Frames(2);
    }
    void Touch(PB_bix& b) {
        Vector2 p = On(b);
        Down(p);
        Up(p);
    }
};

TEST_F(PrisonBreakTest, AMissionFromTheLightsToTheNextOne) {
    auto& g = Make();
    EXPECT_TRUE(g.Prisoners().empty());
    Seconds(0.7);
    // The first board: three prisoners on one shelf, one of them wanted, all dark.
    ASSERT_EQ(g.Prisoners().size(), 3u);
    EXPECT_EQ(g.secuencia, 1);
    EXPECT_EQ(g.actual_num, 1);
    EXPECT_EQ(g.title->text(), Localization::Get("Juego/Mision") + " 1");
    Seconds(1.0);
    // Lights on: every prisoner shows its colour and cannot be tapped.
    ASSERT_TRUE(g.flashlight->activeSelf());
    PB_bix* wanted = nullptr;
    for (PB_bix* b : g.Prisoners()) {
        EXPECT_FALSE(b->ColliderOn());
        EXPECT_NE(b->to_color[0]->color, Color::black());
        if (b->correct) wanted = b;
    }
    ASSERT_NE(wanted, nullptr);
    EXPECT_EQ(wanted->to_color[0]->color, g.reference_bix[0]->color);
    Touch(*wanted);
    EXPECT_EQ(g.found_thus_far, 0);
    UntilDark(g);
    EXPECT_FALSE(g.flashlight->activeSelf());
    for (PB_bix* b : g.Prisoners()) EXPECT_EQ(b->to_color[0]->color, Color::black());
    // The rescue ends the mission: everybody freezes until the next board.
    Touch(*wanted);
    EXPECT_EQ(g.found_thus_far, 1);
    for (PB_bix* b : g.Prisoners()) EXPECT_FALSE(b->enabled());
    Seconds(1.5);  // 0.62 s to the run, 0.7 s of running, then the next board
    EXPECT_EQ(g.secuencia, 2);
    // The demo level asks for two rescues; the second starts the clock.
    UntilDark(g);
    EXPECT_FALSE(g.iniciar);
    PB_bix* second = Find(g, true);
    ASSERT_NE(second, nullptr);
    Touch(*second);
    EXPECT_EQ(g.nivel, 1);
    EXPECT_TRUE(g.iniciar);
    Seconds(1.5);
    EXPECT_EQ(g.secuencia, 3);
    // Level 1 deals two shelves of three.
    EXPECT_EQ(g.Prisoners().size(), 6u);
    EXPECT_EQ(g.grid.size(), 2u);
}

TEST_F(PrisonBreakTest, WrongTapsAreErrorsAndAHeldFingerTapsOnce) {
    auto& g = Make();
    g.iniciar = true;  // the clock runs, so errors cost time
    UntilDark(g);
    PB_bix* other = Find(g, false);
    ASSERT_NE(other, nullptr);
    const float before = g.tiempoRestante;
    Vector2 p = On(*other);
    Down(p);
    Frames(10);  // held: still one tap
    Up(p);
    // 13 frames of clock went by as well.
    EXPECT_NEAR(g.tiempoRestante, before - 0.75f - 13.0f / 60, 0.02f);
    EXPECT_TRUE(other->ColliderOn());
    // Tapped again, again an error.
    Touch(*other);
    EXPECT_NEAR(g.tiempoRestante, before - 1.5f - 16.0f / 60, 0.02f);
    EXPECT_EQ(g.found_thus_far, 0);
}

TEST_F(PrisonBreakTest, RescuesAddTheMissionsTimeShared) {
    auto& g = Make();
    g.iniciar = true;
    g.nivel = 2;  // two targets on two shelves of four
    g.Balance();
    UntilDark(g);
    ASSERT_EQ(g.actual_num, 2);
    const float prorate = g.acierto_tiempo_prorateo;
    const float before = g.tiempoRestante;
    PB_bix* first = Find(g, true);
    Touch(*first);
    EXPECT_NEAR(g.tiempoRestante, before + prorate / 2 - 3.0f / 60, 0.02f);
    EXPECT_FALSE(first->ColliderOn());  // freed: no second tap in this mission
    Touch(*first);
    EXPECT_EQ(g.found_thus_far, 1);
    Touch(*Find(g, true));
    EXPECT_EQ(g.found_thus_far, 2);
    EXPECT_NEAR(g.tiempoRestante, before + prorate - 9.0f / 60, 0.02f);
}

TEST_F(PrisonBreakTest, PastTheLastLayoutTheBoardKeepsItsSize) {
    auto& g = Make();
    g.nivel = 40;
    g.Balance();
    UntilDark(g);
    EXPECT_EQ(g.lvloo, static_cast<int>(g.grid_info.size()) - 1);
    EXPECT_EQ(g.grid.size(), 0u);  // nothing was built before: past the layouts the board does not grow
    EXPECT_EQ(g.actual_num, 0);
    // A board with nothing to find moves on instead of waiting forever.
    Seconds(1.5);
    EXPECT_EQ(g.secuencia, 2);
}

}  // namespace
}  // namespace bix::test
