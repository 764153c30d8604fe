// The drinks bar in play from its template: arrivals, the three wishes of a customer, the closing
// window of a drink, the carrot check, the patience timer and the errors.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/drinkbix/Bixstomer.h"
#include "minigames/drinkbix/DrinkBix.h"
#include "minigames/drinkbix/DrinkTools.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

class DrinkBixTest : public GameFixture {
protected:
    DrinkBix& Load(uint64_t seed = 11) {
        Random::InitState(seed);
        LoadGame(18);
        auto* g = world().FindObjectOfType<DrinkBix>();
        EXPECT_NE(g, nullptr);
        return *g;
    }
    // Past the demo level, so the clock runs and errors cost time.
    void OnTheClock(DrinkBix& g, int nivel = 1) {
        g.nivel = nivel;
        g.iniciar = true;
        g.SetData();
    }
    Bixstomer* Shown(DrinkBix& g) {
        for (auto& c : g.customers)
            if (c && c->gameObject().activeSelf()) return c.get();
        return nullptr;
    }
    int ShownCount(DrinkBix& g) { return g.CustomersShown(); }
    void PickTool(DrinkBix& g, int tool) {
        Transform* t = g.transform().Find("Tool" + std::to_string(tool));
        ASSERT_NE(t, nullptr);
        t->gameObject().GetComponent<DrinkTools>()->Select();
    }
    // A customer with its drink filled `after` seconds ago.
    Bixstomer& Filled(DrinkBix& g, float after = 0) {
        Bixstomer* c = Shown(g);
        EXPECT_NE(c, nullptr);
        PickTool(g, c->cup);
        c->Tap();
        EXPECT_EQ(c->state, 1);
        if (after > 0) Seconds(after);
        return *c;
    }
    // A customer waiting for carrots, with the carrot tool in hand.
    Bixstomer& WantsCarrots(DrinkBix& g) {
        Bixstomer& c = Filled(g, 0);
        Seconds(c.wait_time + 0.05);
        c.Tap();
        EXPECT_EQ(c.state, 2);
        PickTool(g, 2);
        return c;
    }
    int Errors(DrinkBix& g) { return g.TOI ? g.TOI->errores : -1; }
};

TEST_F(DrinkBixTest, StartsWithOneCustomerAndTheSmallCupInHand) {
    DrinkBix& g = Load();
    Frames(2);
    EXPECT_EQ(DrinkBix::_s.get(), &g);
    EXPECT_EQ(Prefs::GetInt("j18"), 1);
    EXPECT_FLOAT_EQ(g.multiplier, 1);
    EXPECT_EQ(g.tool, 0);
    EXPECT_TRUE(g.transform().Find("Tool0")->gameObject().GetComponent<DrinkTools>()->selected());
    EXPECT_EQ(g.customers.size(), 6u);
    EXPECT_EQ(g.HitsNeeded(), 4);
    EXPECT_FLOAT_EQ(g.SecondsPerError(), 0.35f);
    // The demo level keeps a single customer at the bar however long it waits.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ShownCount(g), 1);
        Seconds(1);
    }
    Bixstomer* c = Shown(g);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->state, 0);
    EXPECT_TRUE((c->cup == 0 ? c->smallCup : c->bigCup)->activeSelf());
    EXPECT_FALSE((c->cup == 0 ? c->bigCup : c->smallCup)->activeSelf());
    EXPECT_EQ(c->no_text->text(), std::to_string(c->no_carrots));
    EXPECT_FLOAT_EQ(c->number_time, c->no_carrots + 5.0f);
}

TEST_F(DrinkBixTest, ToolButtonsSelectOneAtATime) {
    DrinkBix& g = Load();
    Frames(2);
    auto tool = [&](int n) {
        return g.transform().Find("Tool" + std::to_string(n))->gameObject().GetComponent<DrinkTools>();
    };
    for (int pick : {2, 1, 0, 2}) {
        tool(pick)->Select();
        EXPECT_EQ(g.tool, pick);
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(tool(n)->selected(), n == pick);
            EXPECT_EQ(tool(n)->animator->GetBool("ON"), n == pick);
            EXPECT_EQ(tool(n)->animator->GetBool("OFF"), n != pick);
        }
    }
}

TEST_F(DrinkBixTest, AServedCustomerIsThreeHitsWithTheirTimeBonuses) {
    DrinkBix& g = Load();
    Frames(2);
    OnTheClock(g, 2);
    Bixstomer* c = Shown(g);
    ASSERT_NE(c, nullptr);
    const float extra = c->extra_time;
    const int wanted = c->no_carrots;
    float t0 = g.tiempoRestante;

    PickTool(g, c->cup);
    c->Tap();
    EXPECT_EQ(g.aciertos_totales, 1);
    EXPECT_NEAR(g.tiempoRestante, t0 + 0.9f, 1e-4);

    Seconds(c->wait_time + 0.05);
    t0 = g.tiempoRestante;
    c->Tap();
    EXPECT_EQ(c->state, 2);
    EXPECT_EQ(g.aciertos_totales, 2);
    EXPECT_NEAR(g.tiempoRestante, t0 + extra, 0.01);  // one frame of clock may pass
    EXPECT_FALSE(c->smallCup->activeSelf());
    EXPECT_FALSE(c->bigCup->activeSelf());

    PickTool(g, 2);
    for (int i = 0; i < wanted; ++i) c->Tap();
    t0 = g.tiempoRestante;
    Seconds(0.4);
    EXPECT_EQ(c->state, 3);
    EXPECT_EQ(g.aciertos_totales, 3);
    EXPECT_NEAR(g.tiempoRestante, t0 - 0.4f + 0.15f * wanted, 0.03);
    EXPECT_EQ(Errors(g), 0);
    Seconds(1.7);
    EXPECT_FALSE(c->gameObject().activeSelf());  // the seat is free again
}

TEST_F(DrinkBixTest, DemoHitsBankNoTime) {
    DrinkBix& g = Load();
    Frames(2);
    const float t0 = g.tiempoRestante;
    Bixstomer& c = Filled(g, 0);
    EXPECT_EQ(g.aciertos, 1);
    EXPECT_FLOAT_EQ(g.tiempoRestante, t0);
    Seconds(c.wait_time + 0.05);
    c.Tap();
    EXPECT_EQ(g.aciertos, 2);
    EXPECT_FLOAT_EQ(g.tiempoRestante, t0);
}

TEST_F(DrinkBixTest, ClosingWindowOfASmallDrink) {
    struct Case {
        float tapAt;
        int stateAfter;
        int hits, errors;
    } cases[] = {{2.6f, 1, 1, 0}, {2.75f, 2, 2, 0}, {4.4f, 2, 2, 0}, {4.5f, 3, 1, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.tapAt);
        DrinkBix& g = Load();
        Frames(2);
        OnTheClock(g);
        Bixstomer* c = Shown(g);
        ASSERT_NE(c, nullptr);
        PickTool(g, c->cup);
        c->Tap();
        // The wish drawn was random: make it the small drink the case is about.
        c->cup = 0;
        c->wait_time = 2.7f;
        c->overtime = 4.45f;
        Seconds(k.tapAt);
        c->Tap();
        EXPECT_EQ(c->state, k.stateAfter);
        EXPECT_EQ(g.aciertos_totales, k.hits);
        EXPECT_EQ(Errors(g), k.errors);
        if (k.errors) {
            Seconds(0.75);
            EXPECT_FALSE(c->gameObject().activeSelf());  // a spoiled drink leaves after 0.72 s
        }
    }
}

TEST_F(DrinkBixTest, WrongToolsAreErrors) {
    DrinkBix& g = Load();
    Frames(2);
    OnTheClock(g);
    Bixstomer* c = Shown(g);
    ASSERT_NE(c, nullptr);
    const float t0 = g.tiempoRestante;
    for (int wrong : {1 - c->cup, 2}) {
        PickTool(g, wrong);
        c->Tap();
        EXPECT_EQ(c->state, 0);
    }
    EXPECT_EQ(Errors(g), 2);
    EXPECT_NEAR(g.tiempoRestante, t0 - 2 * 0.35f, 1e-4);
    EXPECT_EQ(g.aciertos_totales, 0);

    // A drink being prepared takes any tool, and only once it is ready.
    PickTool(g, c->cup);
    c->Tap();
    PickTool(g, 2);
    c->Tap();
    EXPECT_EQ(c->state, 1);
    Seconds(c->wait_time + 0.05);
    c->Tap();
    EXPECT_EQ(c->state, 2);

    // Carrots only with the carrot tool.
    PickTool(g, 0);
    c->Tap();
    EXPECT_EQ(Errors(g), 3);
    EXPECT_EQ(c->carrots, 0);
}

TEST_F(DrinkBixTest, CarrotCheckWaitsForTheLastTapAndOneTooManyIsAnError) {
    struct Case {
        int extra;  // carrots beyond the wish
        int hits, errors;
    } cases[] = {{0, 3, 0}, {1, 2, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.extra);
        DrinkBix& g = Load();
        Frames(2);
        OnTheClock(g);
        Bixstomer& c = WantsCarrots(g);
        for (int i = 0; i < c.no_carrots + k.extra; ++i) {
            c.Tap();
            Seconds(0.25);  // faster than the check
            EXPECT_EQ(c.state, 2);
        }
        EXPECT_EQ(c.carrots, c.no_carrots + k.extra);
        Seconds(0.15);
        EXPECT_EQ(c.state, 3);
        EXPECT_EQ(g.aciertos_totales, k.hits);
        EXPECT_EQ(Errors(g), k.errors);
        const Color want = k.errors ? c.red : c.green;
        EXPECT_EQ(c.timer_top_svg->color, want);
        Seconds(1.7);
        EXPECT_FALSE(c.gameObject().activeSelf());
    }
}

TEST_F(DrinkBixTest, PatienceTimerTurnsRedUnlessACarrotCame) {
    for (bool carrot : {false, true}) {
        SCOPED_TRACE(carrot);
        DrinkBix& g = Load();
        Frames(2);
        OnTheClock(g);
        Bixstomer& c = WantsCarrots(g);
        const float patience = c.number_time;
        EXPECT_EQ(c.timer_top_svg->color, c.green);
        if (carrot) c.Tap();
        Seconds(0.62 * patience + 0.1);
        EXPECT_EQ(c.timer_top_svg->color, carrot ? c.green : c.red);
        EXPECT_EQ(c.timer_svg->color, carrot ? c.light_green : c.light_red);
        EXPECT_EQ(c.state, 2);
        // At the end of the patience the customer leaves unhappy.
        Seconds(0.38 * patience);
        EXPECT_EQ(c.state, 3);
        EXPECT_EQ(Errors(g), 1);
        Seconds(1.5);
        EXPECT_FALSE(c.gameObject().activeSelf());
    }
}

TEST_F(DrinkBixTest, ACheckDueAfterThePatienceRanOutCountsNothing) {
    DrinkBix& g = Load();
    Frames(2);
    OnTheClock(g);
    Bixstomer& c = WantsCarrots(g);
    c.number_time = 0.2f;
    for (int i = 0; i < c.no_carrots; ++i) c.Tap();
    Seconds(0.5);
    EXPECT_EQ(c.state, 3);
    EXPECT_EQ(Errors(g), 1);
    EXPECT_EQ(g.aciertos_totales, 2);  // the cup and the closed drink, not the late carrots
}

TEST_F(DrinkBixTest, AHappyCustomerLeavesAndTheSeatCanBeTakenAgain) {
    DrinkBix& g = Load();
    Frames(2);
    Bixstomer& c = WantsCarrots(g);
    for (int i = 0; i < c.no_carrots; ++i) c.Tap();
    Seconds(0.35 + 1.62);  // the happy animation's end hides the customer first
    EXPECT_FALSE(c.gameObject().activeSelf());
    c.gameObject().SetActive(true);  // a new customer on the same seat
    EXPECT_EQ(c.state, 0);
    Seconds(0.3);
    EXPECT_TRUE(c.gameObject().activeSelf());  // the old customer's hide is not pending any more
}

TEST_F(DrinkBixTest, MoreCustomersAndFasterArrivalsAsTheLevelRises) {
    DrinkBix& g = Load();
    Frames(2);
    OnTheClock(g, 5);
    Seconds(1.3);  // the next arrival check (1.25 s after the first customer) reads the new level
    EXPECT_EQ(g.max_customers, 4);
    EXPECT_NEAR(g.new_customer_time, 3.4f, 1e-5);
    EXPECT_EQ(g.HitsNeeded(), 12);
    EXPECT_NEAR(g.SecondsPerError(), 0.5f, 1e-5);
    EXPECT_EQ(ShownCount(g), 2);
    Seconds(3.4);
    EXPECT_EQ(ShownCount(g), 3);
    Seconds(3.4);
    EXPECT_EQ(ShownCount(g), 4);
    Seconds(3.4);
    EXPECT_EQ(ShownCount(g), 4);  // the bar is full for this level

    // Far beyond the seats: every seat fills and the arrivals go on without a stall.
    OnTheClock(g, 30);
    g.tiempoRestante = 500;
    Seconds(0.6 + 4 * 1.3);
    EXPECT_EQ(ShownCount(g), 6);
    EXPECT_NEAR(g.multiplier, 0.35f, 1e-5);
    Seconds(1);
    EXPECT_TRUE(g.IsInvoking("Next"));
}

TEST_F(DrinkBixTest, TapsWaitWhilePaused) {
    DrinkBix& g = Load();
    Frames(2);
    Bixstomer* c = Shown(g);
    ASSERT_NE(c, nullptr);
    PickTool(g, c->cup);
    Time::set_timeScale(0);
    c->Tap();
    PickTool(g, 2);
    EXPECT_EQ(c->state, 0);
    EXPECT_EQ(g.tool, c->cup);
    Time::set_timeScale(1);
    c->Tap();
    EXPECT_EQ(c->state, 1);
}

}  // namespace
}  // namespace bix::test
