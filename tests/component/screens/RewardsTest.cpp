// The reward burst's pool and flight, the level-up notice's one payment and the reward button.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "core/ui/AddRewards.h"
#include "core/ui/LvlUpnotif.h"
#include "core/ui/ObjExplosion.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Checks the reward burst and two things that set it off, the level-up notice and the reward
// button. The fixture gives the burst a single template icon; SetExplosion takes an amount and a
// kind, fills the pool and shows the object, which hides itself again once the icons have landed.
// The notice and the button are not handed the burst, and their payments are read from the
// profile. Long runs of frames let one burst finish before the next begins.
class RewardsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        world().BeginBatch();
        burstGo = &world().Create("ObjExplosion");
        burst = &burstGo->Add<ObjExplosion>();
        GameObject& icon = ObjExplosion::MakeIcon(&burstGo->transform(), "ui/coin.svg", {0.17f, 0.17f});
        burst->ini = icon;
        world().EndBatch();
        Frames(1);
    }
    // Empty slots are skipped, so the result is the number of icons in flight and not the pool
    // size.
    int Active() const {
        int n = 0;
        for (auto& g : burst->pool)
            if (g && g->activeSelf()) ++n;
        return n;
    }
    GameObject* burstGo = nullptr;
    ObjExplosion* burst = nullptr;
};

TEST_F(RewardsTest, EmptyBurstStaysHidden) {
    EXPECT_FALSE(burstGo->activeSelf());
    // An amount of 0 neither shows the object nor adds to the pool.
    burst->SetExplosion(0, 1);
    EXPECT_FALSE(burstGo->activeSelf());
    EXPECT_TRUE(burst->pool.empty());
}

TEST_F(RewardsTest, PoolGrowsToTheLargestBurstAndIsReused) {
    // The steps share one burst. The pool grows from 10 to 72 and then stays at 72 for bursts of
    // 10 and 3, with the surplus icons left inactive.
    struct Step {
        int amount;
        size_t pool;
        int active;
    } steps[] = {{10, 10, 10}, {72, 72, 72}, {10, 72, 10}, {3, 72, 3}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.amount);
        burst->SetExplosion(s.amount, 1);
        EXPECT_EQ(burst->pool.size(), s.pool);
        EXPECT_EQ(Active(), s.active);
        for (size_t i = 1; i < burst->pool.size(); ++i)
            EXPECT_FLOAT_EQ(burst->pool[i]->transform().localScale.x, ObjExplosion::kIconScale);
        Frames(600);  // every icon lands
        EXPECT_FALSE(burstGo->activeSelf());
        EXPECT_EQ(Active(), 0);
    }
}

TEST_F(RewardsTest, KindChoosesGraphicAndEndPoint) {
    // Kind 0 ends in the middle, 2 on the left and 1 on the right. Kind 5 has no graphic of its
    // own and falls back to that of 1.
    struct Case {
        int type;
        const char* graphic;
        Vector2 end;
    } cases[] = {{0, "ui/heart.svg", {0, 1}},
                 {2, "ui/star.svg", {-0.35f, 1}},
                 {1, "ui/coin.svg", {0.35f, 1}},
                 {5, "ui/coin.svg", {0.35f, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        burst->SetExplosion(4, c.type);
        EXPECT_EQ(burst->end_point, c.end);
        EXPECT_EQ(burst->pool[0]->GetComponent<Sprite>()->path(), c.graphic);
        Frames(600);
    }
}

TEST_F(RewardsTest, IconsLandOnTheirCounterAndRefreshTheBar) {
    bix->zanuis = 40;
    // This overload takes the starting point first and moves the burst object itself there.
    burst->SetExplosion(Vector3(0, -0.4f, 0), 15, 1);
    EXPECT_NEAR(burstGo->transform().position().y, -0.4f, 1e-5);
    Frames(20);
    EXPECT_EQ(Active(), 15);  // free flight before the pull
    Frames(600);
    EXPECT_EQ(Active(), 0);
    EXPECT_FALSE(burst->enabled());
}

TEST_F(RewardsTest, LevelUpNoticePaysOnceAndThrowsCoinsOnClose) {
    // The level reaches the notice through Prefs: it shows the 9 and sets the key to 0 once it has
    // paid.
    Prefs::SetInt("lvlup_pop", 9);
    bix->zanuis = 100;
    GameObject* notice = Prefabs::Instantiate("Notifs/LvlUp_exp");
    ASSERT_NE(notice, nullptr);
    Frames(2);
    auto* n = notice->GetComponent<LvlUpnotif>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->level_no->text(), "9");
    // The payment of 500 on top of 100 is made by the second frame; the 30 frames that follow must
    // not add another.
    EXPECT_EQ(bix->zanuis, 600);
    EXPECT_EQ(Prefs::GetInt("lvlup_pop", -1), 0);  // the menu's check will not open it again
    Frames(30);
    EXPECT_EQ(bix->zanuis, 600);
    // Destroying the notice counts as closing it and starts the burst, which heads for the end
    // point of kind 1.
    Destroy(*notice);
    Frames(1);
    EXPECT_TRUE(burstGo->activeSelf());
    EXPECT_EQ(burst->amount, 20);
    EXPECT_EQ(burst->end_point, Vector2(0.35f, 1));
}

TEST_F(RewardsTest, RewardButtonTable) {
    // Both rows start from 100 and 0. The first kind adds 50 to zanuis and throws a burst; xp adds
    // 25 to exp, leaves zanuis alone and throws none.
    struct Case {
        Premios kind;
        int zanuis, exp;
        bool burst;
    } cases[] = {{Premios::zanuis, 150, 0, true}, {Premios::xp, 100, 25, false}};
    for (const auto& c : cases) {
        bix->zanuis = 100;
        bix->exp = 0;
        auto& button = world().Create("Collect").Add<AddRewards>();
        button.premio = c.kind;
        button.valor = c.kind == Premios::xp ? 25 : 50;
        button.Enviar();
        EXPECT_EQ(bix->zanuis, c.zanuis);
        EXPECT_EQ(bix->exp, c.exp);
        EXPECT_EQ(burstGo->activeSelf(), c.burst);
        // The burst has to land and hide its object first, or the xp row, which expects no burst,
        // would still see this one active.
        Frames(600);
    }
}

}  // namespace
}  // namespace bix::test
