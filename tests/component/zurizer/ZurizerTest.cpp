// Zurizer in its game scene: the first board, digging the mirror egg and an empty hole, a missed hole
// that can be dug again, and the axis turning for the next board.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "minigames/zurizer/DigHole.h"
#include "minigames/zurizer/Zurizer.h"
#include "platform/anim/TweenRotation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Loads the game scene, then digs holes by sending them pointer events. Each planted pair joins a
// shown egg (flag) to the hole that mirrors it across the axis (correct); digging the mirror is a
// hit, and other open holes are misses. A dig takes effect only after a delay, so tests step about
// 0.55 s before reading its result.
class ZurizerTest : public GameFixture {
protected:
    Zurizer& Start() {
        Random::InitState(4);
        LoadGame(4);
        Zurizer* g = Zurizer::_egg.get();
        EXPECT_NE(g, nullptr);
        Frames(6);  // the first board is planted 0.05 s in
        return *g;
    }
    void Dig(DigHole& h) { h.OnPointerDown(PointerEvent{}); }
    // An active hole that can be dug and hides no mirror egg; null if there is none.
    DigHole* Empty(Zurizer& g) {
        for (auto& h : g.eggs)
            if (h->gameObject().activeSelf() && h->interactable && h->error) return h.get();
        return nullptr;
    }
};

TEST_F(ZurizerTest, FirstBoardShowsItsEggsOnOneSideOfAHorizontalAxis) {
    Zurizer& g = Start();
    EXPECT_EQ(Prefs::GetInt("j4"), 1);
    EXPECT_TRUE(g.horizontal);
    ASSERT_EQ(g.planted().size(), 2u);
    int active = 0;
    for (auto& h : g.eggs) active += h->gameObject().activeSelf();
    EXPECT_EQ(active, 16) << "level 0 uses the middle 4 x 4";
    for (const ZurizerPair& p : g.planted()) {
        DigHole* flag = g.Hole(p.flag);
        DigHole* mirror = g.Hole(p.correct);
        EXPECT_FALSE(flag->interactable) << "a shown egg cannot be dug";
        EXPECT_FALSE(mirror->error);
        EXPECT_EQ(flag->egg->path(), mirror->egg->path());
        EXPECT_EQ(mirror->symmetrical.get(), flag);
    }
    EXPECT_EQ(g.HitsNeeded(), 2);
}

TEST_F(ZurizerTest, AMissCostsTimeAndTheHoleCanBeDugAgain) {
    Zurizer& g = Start();
    g.iniciar = true;  // as past the demo level
    g.nivel = 1;
    // Applies the balance for the level just set by hand, before the miss is charged.
    g.BalanceLevel();
    DigHole* hole = Empty(g);
    ASSERT_NE(hole, nullptr);
    const float before = g.tiempoRestante;
    Dig(*hole);
    EXPECT_FALSE(hole->interactable);
    Dig(*hole);  // a second tap while it is being dug is not taken
    Seconds(0.55);
    EXPECT_TRUE(hole->revealed);
    // 0.55 s of clock plus the 0.55 s penalty: 1.1 s less than before.
    EXPECT_NEAR(g.tiempoRestante, before - 0.55f - 0.55f, 0.05f) << "0.55 s a miss at level 1, and the clock";
    Seconds(1.3);
    EXPECT_TRUE(hole->interactable);
    EXPECT_FALSE(hole->revealed);
    Dig(*hole);
    Seconds(0.55);
    // 0.55 + 1.3 + 0.55 = 2.4 s of clock and two penalties, 3.5 s in all; the ignored second tap
    // adds nothing.
    EXPECT_NEAR(g.tiempoRestante, before - 2.4f - 1.1f, 0.08f) << "a miss again";
}

TEST_F(ZurizerTest, FindingEveryMirrorEggTurnsTheAxisAndPlantsTheNextBoard) {
    Zurizer& g = Start();
    // A copy, because planting the next board replaces the pairs.
    const auto first = g.planted();
    for (const ZurizerPair& p : first) Dig(*g.Hole(p.correct));
    Seconds(0.55);
    EXPECT_EQ(g.nivel, 1) << "two eggs of one board pass the demo level";
    EXPECT_TRUE(g.iniciar);
    EXPECT_EQ(g.eggs_left, 0);
    Seconds(0.45);
    EXPECT_FALSE(g.horizontal) << "the next board has the other axis";
    EXPECT_EQ(g.HitsNeeded(), 6) << "level 1: two eggs, three boards";
    ASSERT_EQ(g.planted().size(), 2u);
    for (const ZurizerPair& p : g.planted())
        EXPECT_EQ(p.flag.row, p.correct.row) << "mirrored across a column";
    Seconds(0.5);
    const float z = g.symmetry->transform().localEulerAngles.z;
    // The quarter turn may be reported as 90 or -90, so only its size is compared.
    EXPECT_NEAR(std::fabs(z), 90, 0.01f);
}

}  // namespace
}  // namespace bix::test
