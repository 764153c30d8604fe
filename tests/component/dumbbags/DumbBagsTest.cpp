// The bag-ordering game from its template: deliveries, taps in and out of order, the demo level, the
// colour draw, the layouts by level and the bag count that must fit its layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/dumbbags/BixBag.h"
#include "minigames/dumbbags/DumbBags.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Drives the real game prefab through simulated time. The helpers find bags by the number they
// carry and whether their collider is on, so the tests don't depend on which seat a delivery
// happened to use.
class DumbBagsTest : public GameFixture {
protected:
    // The fixed seed makes the draws repeat from run to run. Only one frame passes, so no delivery
    // has been dealt yet and a test can still change `tuning` or `nivel` before the first one
    // reads them.
    DumbBags& Make() {
        Random::InitState(11);
        GameObject* root = Prefabs::Instantiate("Games/17");
        EXPECT_NE(root, nullptr);
        auto* g = root->GetComponent<DumbBags>();
        Frames(1);
        return *g;
    }
    // Runs until the delivery's bags stand and can be tapped.
    void UntilStanding(DumbBags& g) {
        // Steps frame by frame because the wait differs between a first delivery and a later one.
        // Numbers alone are not enough: they are there while the bags still sit, so the first
        // bag's collider decides. The 400 frames keep a stalled game from hanging the test.
        for (int i = 0; i < 400; ++i) {
            auto shown = g.ShownBags();
            if (!g.numbers.empty() && !shown.empty() && shown.front()->colliderOn()) return;
            Frames(1);
        }
        FAIL() << "no delivery stood up";
    }
    // Skips bags with the collider off, which covers those already tapped, and gives null when no
    // tappable bag carries the number.
    BixBag* BagWith(DumbBags& g, int no) {
        for (BixBag* b : g.ShownBags())
            if (b->no == no && b->colliderOn()) return b;
        return nullptr;
    }
    // Any tappable bag that is not next in order. With distinct numbers it is null once a single
    // bag is left, so it needs at least two standing.
    BixBag* WrongBag(DumbBags& g) {
        for (BixBag* b : g.ShownBags())
            if (b->no != g.numbers.front() && b->colliderOn()) return b;
        return nullptr;
    }
    // Looks the bag up again for each tap, since a right tap removes the front number and the next
    // one becomes due.
    void Clear(DumbBags& g) {
        UntilStanding(g);
        while (!g.numbers.empty()) BagWith(g, g.numbers.front())->Tap();
    }
    // Each colour channel may differ from the base colour by 0.04, plus a little for float
    // rounding; alpha must match exactly.
    static bool Near(const Color& a, const Color& b) {
        return std::fabs(a.r - b.r) <= 0.0401f && std::fabs(a.g - b.g) <= 0.0401f &&
               std::fabs(a.b - b.b) <= 0.0401f && a.a == b.a;
    }
    void ExpectDelivery(DumbBags& g) {
        auto shown = g.ShownBags();
        ASSERT_EQ(static_cast<int>(shown.size()), g.bix_amount);
        ASSERT_EQ(g.numbers.size(), shown.size());
        const auto& layout = g.LayoutBags();
        std::vector<int> onBags;
        for (BixBag* b : shown) {
            // Shown bags must come from the current layout, not just from the full set of 16.
            EXPECT_TRUE(std::any_of(layout.begin(), layout.end(), [&](auto& r) { return r.get() == b; }));
            EXPECT_EQ(b->number_txt->text(), std::to_string(b->no));
            EXPECT_TRUE(Near(b->svgs[0]->color, g.redDelivery() ? g.red : g.green));
            onBags.push_back(b->no);
        }
        std::vector<int> sorted = onBags;
        DumbBagsRules::Order(sorted, g.redDelivery());
        EXPECT_EQ(g.numbers, sorted);  // every bag's number, in the colour's order
    }
};

TEST_F(DumbBagsTest, FirstDeliveryIsTwoGreenBagsThatStandUpAfterASecond) {
    auto& g = Make();
    EXPECT_EQ(g.bags.size(), 16u);
    EXPECT_TRUE(g.ShownBags().empty());
    Seconds(1.0);
    EXPECT_EQ(g.bix_amount, 2);
    EXPECT_EQ(g.HitsNeeded(), 4);  // two deliveries a level
    EXPECT_TRUE(g.Truck->IsInState("Delivery"));
    Seconds(0.6);
    ExpectDelivery(g);
    EXPECT_FALSE(g.redDelivery());
    EXPECT_FLOAT_EQ(g.Grid->localScale.x, 1.2f);
    EXPECT_FLOAT_EQ(g.Grid->localPosition.y, 0.166f);
    BixBag* first = g.ShownBags().front();
    EXPECT_FALSE(first->colliderOn());
    first->Tap();  // sitting bags do not answer
    EXPECT_EQ(g.numbers.size(), 2u);
    Seconds(1.0);
    EXPECT_TRUE(first->colliderOn());
    EXPECT_EQ(g.red_times, 3);
    EXPECT_EQ(g.green_times, 3);
}

TEST_F(DumbBagsTest, TapsInOrderClearTheDeliveryAndTheDemoLevel) {
    auto& g = Make();
    UntilStanding(g);
    const float start = g.tiempoRestante;
    BixBag* wrong = WrongBag(g);
    ASSERT_NE(wrong, nullptr);
    // The wrong tap must leave both the bag and the list of numbers as they were, so the same
    // delivery can still be cleared below.
    wrong->Tap();
    // The demo level has no clock, but a wrong tap still costs its seconds.
    EXPECT_FLOAT_EQ(g.tiempoRestante, start - 2);
    EXPECT_EQ(g.TOI->errores, 0);
    EXPECT_TRUE(wrong->colliderOn());
    EXPECT_EQ(g.numbers.size(), 2u);

    BixBag* right = BagWith(g, g.numbers.front());
    right->Tap();
    EXPECT_FALSE(right->colliderOn());
    EXPECT_EQ(g.numbers.size(), 1u);
    EXPECT_EQ(g.aciertos, 1);
    EXPECT_FLOAT_EQ(g.tiempoRestante, start - 2);  // no time gained before the clock runs
    BagWith(g, g.numbers.front())->Tap();
    EXPECT_TRUE(g.numbers.empty());
    Seconds(0.5);
    EXPECT_TRUE(g.numbers.empty());
    Seconds(0.1);  // the next delivery 0.55 s after the last bag
    EXPECT_EQ(g.bix_amount, 2);
    // Two deliveries of two bags make the four hits that end the demo level.
    Clear(g);
    EXPECT_EQ(g.nivel, 1);
    EXPECT_TRUE(g.iniciar);

    // With the clock running, hits add their share and errors take their level's seconds.
    UntilStanding(g);
    float before = g.tiempoRestante;
    WrongBag(g)->Tap();
    EXPECT_FLOAT_EQ(g.tiempoRestante, before - 2.1f);
    EXPECT_EQ(g.TOI->errores, 1);
    before = g.tiempoRestante;
    BagWith(g, g.numbers.front())->Tap();
    // The demo level's four hits are not in this total.
    EXPECT_EQ(g.aciertos_totales, 1);
    EXPECT_FLOAT_EQ(g.tiempoRestante, before + 1.75f);  // 3.5 s a delivery of two
}

TEST_F(DumbBagsTest, FromTheSwitchLevelRedDeliveriesComeAndTheWeightsBalance) {
    auto& g = Make();
    // Set before the first delivery is dealt, so red can be drawn from the start.
    g.tuning.lvl_to_switch = 0;
    int reds = 0, greens = 0;
    for (int d = 0; d < 12; ++d) {
        // Read before waiting, because the colour is drawn during the wait. A red delivery moves
        // one from `red_times` to `green_times`, so 3 and 3 become 2 and 4; a green one moves it
        // back, and the sum stays 6.
        int redBefore = g.red_times;
        UntilStanding(g);
        ExpectDelivery(g);
        (g.redDelivery() ? reds : greens) += 1;
        EXPECT_EQ(g.red_times + g.green_times, 6);
        EXPECT_EQ(g.red_times, redBefore + (g.redDelivery() ? -1 : 1));
        while (!g.numbers.empty()) BagWith(g, g.numbers.front())->Tap();
    }
    EXPECT_GT(reds, 0);
    EXPECT_GT(greens, 0);
}

TEST_F(DumbBagsTest, LayoutAndBagCountByLevel) {
    // The amounts follow 2 + nivel / per_lvl in whole numbers, capped at the layout's size: 13 / 2
    // gives 6 + 2 = 8, while 11 / 1 gives 13 and is cut to 12. The layout itself goes by level,
    // not by the number of bags.
    struct Case {
        int nivel, per_lvl, amount;
        size_t layoutSize;
        float scale;
    } cases[] = {{3, 2, 3, 6, 1.12f},
                 {6, 2, 5, 12, 1.05f},
                 {13, 2, 8, 16, 1},
                 {5, 1, 6, 6, 1.12f},  // seven would not fit: every number must find a bag
                 {11, 1, 12, 12, 1.05f}};
    for (const auto& c : cases) {
        auto& g = Make();
        g.tuning.cobayas_per_lvl = c.per_lvl;
        g.tuning.lvl_to_negative = 10;
        g.nivel = c.nivel;
        UntilStanding(g);
        EXPECT_EQ(g.bix_amount, c.amount) << c.nivel;
        EXPECT_EQ(g.LayoutBags().size(), c.layoutSize) << c.nivel;
        EXPECT_FLOAT_EQ(g.Grid->localScale.x, c.scale) << c.nivel;
        ExpectDelivery(g);
        BagRange r = DumbBagsRules::Range(c.nivel, g.tuning);
        // With the threshold at 10, only the cases at levels 11 and 13 may reach below zero.
        EXPECT_EQ(r.lo < 0, c.nivel >= 10);
        for (int n : g.numbers) {
            EXPECT_GE(n, r.lo);
            EXPECT_LT(n, r.hi);
        }
        // A set drops duplicates, so equal sizes mean no number was dealt twice.
        EXPECT_EQ(std::set<int>(g.numbers.begin(), g.numbers.end()).size(), g.numbers.size());
        int before = g.nivel;
        while (!g.numbers.empty()) BagWith(g, g.numbers.front())->Tap();  // the delivery can be cleared
        EXPECT_EQ(g.nivel, before);
        // Removes this case's game before the next `Make` puts another one in the same world.
        Destroy(g.gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace bix::test
