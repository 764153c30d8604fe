// Food bar in its game scene: animals arriving, decisions, the patience running out, the game's own
// clock and time bar, and its pause button.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/NScoreScreen.h"
#include "game/gameplay/NTimeBar.h"
#include "minigames/foodbar/Feedlark_pause.h"
#include "minigames/foodbar/FoodBar.h"
#include "minigames/foodbar/FoodBar_button.h"
#include "minigames/foodbar/Foodstuff_bar.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/text/UnicodeText.h"

namespace bix::test {
namespace {

// Plays the real food bar scene, loaded as game 20, by pressing its Feed and Discard buttons and
// letting time pass. Start stops just after the first animal's buttons open, and Button reads the
// plate to find the right or wrong answer, so the tests don't depend on which food was drawn. The
// first right decision leaves the demo level and starts the clock. After a decision a test must
// wait about 1.2 s before the next one counts: 0.7 s for the animal and 0.5 s for its buttons.
class FoodBarTest : public GameFixture {
protected:
    FoodBar& Start() {
        // Seeded before loading, so that the scene's first draws repeat as well.
        Random::InitState(9);
        LoadGame(20);
        FoodBar* g = FoodBar::_GameController.get();
        EXPECT_NE(g, nullptr);
        Seconds(0.95);  // the first animal at 0.4 s, its buttons 0.5 s later
        return *g;
    }
    // Calls the button's handler directly, so the pointer position plays no part. The name must be
    // that of a child of the game's root.
    void Tap(FoodBar& g, const char* button) {
        g.transform().Find(button)->gameObject().GetComponent<FoodBar_button>()->OnPointerDown(
            PointerEvent{});
    }
    // The button that is right, or wrong, for the food on the plate.
    const char* Button(FoodBar& g, bool right) { return g.food_plate->liked() == right ? "Feed" : "Discard"; }
    Animator& Anim(FoodBar& g, const char* path) {
        return *g.transform().Find(path)->gameObject().GetComponent<Animator>();
    }
};

TEST_F(FoodBarTest, AnAnimalComesWithAFoodAndTheButtonsWaitHalfASecond) {
    Random::InitState(9);
    // Loaded by hand because Start would run past the half second in which the buttons are still
    // shut.
    LoadGame(20);
    FoodBar& g = *FoodBar::_GameController;
    EXPECT_EQ(Prefs::GetInt("j20"), 1);
    // Falls between the animal's arrival at 0.4 s and the opening of its buttons at 0.9 s.
    Seconds(0.45);
    // An assert, since the value is used as an index on the next line.
    ASSERT_GE(g.previous_animal, 0);
    const AnimalCustomer& a = g.customer[g.previous_animal];
    EXPECT_EQ(g.current_customer.name, a.name);
    EXPECT_EQ(g.animal_label->text(), Localization::Get("Juego/" + a.name));
    EXPECT_EQ(g.animal_svg_rend->path(), a.svg_animal);
    EXPECT_EQ(g.animal_svg_portrait->path(), a.svg_portrait);
    EXPECT_EQ(g.animal_svg_bg->color, a.BG_color);
    EXPECT_EQ(g.food_plate->text->text(),
              "# " + UnicodeText::ToUpper(Localization::Get(g.FoodTerm(g.food_plate->id))));
    EXPECT_EQ(g.food_plate->liked(), FoodBarRules::Likes(a.food_like, g.food_plate->id));
    EXPECT_FLOAT_EQ(g.patience_time, 6);  // level 0
    EXPECT_TRUE(g.freeze_patience);
    Tap(g, "Feed");  // too early: ignored
    // One right decision is enough to leave the demo level, so an accepted hit would show up in
    // nivel.
    EXPECT_EQ(g.aciertos + g.nivel, 0);
    Seconds(0.5);
    EXPECT_FALSE(g.freeze_patience);
    EXPECT_TRUE(Anim(g, "Feed").IsInState("On"));
    EXPECT_TRUE(Anim(g, "Animal").IsInState("Idle") || Anim(g, "Animal").IsInState("Intro"));
}

TEST_F(FoodBarTest, RightDecisionLeavesTheDemoThenEachHitAddsTime) {
    FoodBar& g = Start();
    int first = g.previous_animal;
    Tap(g, Button(g, true));
    EXPECT_EQ(g.nivel, 1);
    EXPECT_TRUE(g.iniciar);
    EXPECT_TRUE(g.freeze_patience);
    // The decision holds the bar at one colour, green for a hit, until the next animal lets the
    // colour follow the clock again.
    EXPECT_FALSE(g.time_update_color);
    EXPECT_EQ(g.barColor(), NTimeBar::_bar->green);
    EXPECT_EQ(g.timebar_fill->color, NTimeBar::_bar->green);
    // A second tap before the next animal is ignored.
    Tap(g, Button(g, true));
    // The game is already at level 1, where a hit scores, so a second tap that got through would
    // make this 1.
    EXPECT_EQ(g.aciertos_totales, 0);
    EXPECT_EQ(g.nivel, 1);
    // The next animal comes 0.7 s after the decision: still the old one at 0.6 s, a new one 0.1 s
    // later.
    Seconds(0.6);
    EXPECT_EQ(g.previous_animal, first);
    Seconds(0.1);
    EXPECT_NE(g.previous_animal, first);  // never the same animal twice in a row
    EXPECT_TRUE(g.time_update_color);
    // Patience loses 0.1 s per level: 6 - 0.1 = 5.9 at level 1.
    EXPECT_NEAR(g.patience_time, 5.9f, 1e-4);
    EXPECT_NEAR(g.SecondsPerHit(), 3.65f, 1e-4);
    Seconds(0.5);
    float before = g.tiempoRestante;
    Tap(g, Button(g, true));
    EXPECT_EQ(g.aciertos_totales, 1);
    EXPECT_NEAR(g.tiempoRestante, before + 3.65f, 1e-3);
    Frames(1);
    EXPECT_EQ(g.likes->text(), "1 likes");
}

TEST_F(FoodBarTest, WrongDecisionCostsTimeOnceTheClockRuns) {
    FoodBar& g = Start();
    Tap(g, Button(g, true));  // out of the demo level
    Seconds(1.2);
    float before = g.tiempoRestante;
    Tap(g, Button(g, false));
    // The penalty at level 1 is 3.5 + 0.05 = 3.55 s. No frame runs between the two readings, so it
    // is the whole difference.
    EXPECT_NEAR(g.tiempoRestante, before - 3.55f, 1e-3);
    EXPECT_EQ(g.aciertos_totales, 0);
    EXPECT_EQ(g.barColor(), NTimeBar::_bar->red);
    EXPECT_FALSE(g.time_update_color);
    EXPECT_TRUE(g.freeze_patience);
    // The animators need frames to act on the decision before their states can be read.
    Frames(2);
    EXPECT_TRUE(Anim(g, "Animal").IsInState("Error"));
    EXPECT_TRUE(Anim(g, "Feed").IsInState("Off") || Anim(g, "Feed").IsInState("Boop"));
}

TEST_F(FoodBarTest, EmptyPatienceIsAnErrorAndTheNextAnimalComes) {
    FoodBar& g = Start();
    Tap(g, Button(g, true));
    Seconds(1.2);
    int animal = g.previous_animal;
    float bar = g.patience_bar->transform().localScale.x;
    Seconds(2);
    EXPECT_LT(g.patience_bar->transform().localScale.x, bar);
    // Bar width and position both follow the share of patience left. After 2 s of 5.9 that is
    // about 0.66, giving a scale near 0.86 and an x near -0.16, so the bar moves left as it
    // shrinks.
    float f = g.patience_timer / g.patience_time;
    EXPECT_NEAR(g.patience_bar->transform().localScale.x, 1.3f * f, 0.03f);
    EXPECT_NEAR(g.patience_bar->transform().localPosition.x, -0.47f + 0.47f * f, 0.02f);
    float before = g.tiempoRestante;
    // Together with the 2 s above, this uses up the whole patience.
    Seconds(3.9);  // 5.9 s of patience at level 1
    EXPECT_TRUE(g.freeze_patience);
    // Running out refills the timer at once, and it stays frozen there until the next animal's
    // buttons open.
    EXPECT_FLOAT_EQ(g.patience_timer, g.patience_time);
    // The clock loses the 3.9 s that passed plus the 3.55 s error; using 3.5 leaves a little room
    // for frame timing.
    EXPECT_LT(g.tiempoRestante, before - 3.9f - 3.5f);
    EXPECT_EQ(g.barColor(), NTimeBar::_bar->red);
    Seconds(0.7);
    EXPECT_NE(g.previous_animal, animal);
}

TEST_F(FoodBarTest, PatienceAndRowFollowTheLevel) {
    FoodBar& g = Start();
    // Level 29 gives 6 - 2.9 = 3.1 s of patience. Level 46 would give 1.4 s, but the value stops
    // at 1.45. The time per hit fits 3.7 - 0.05 x level and stays at 2.25 from level 29.
    struct Case {
        int nivel;
        float patience, hit;
    } cases[] = {{29, 3.1f, 2.25f}, {46, 1.45f, 2.25f}, {60, 1.45f, 2.25f}};
    for (auto& c : cases) {
        g.nivel = c.nivel;
        g.LevelSet();
        EXPECT_NEAR(g.patience_time, c.patience, 1e-4) << c.nivel;
        EXPECT_FLOAT_EQ(g.patience_timer, g.patience_time);
        EXPECT_NEAR(g.SecondsPerHit(), c.hit, 1e-4) << c.nivel;
        EXPECT_NEAR(g.SecondsPerError(), 3.5f + 0.05f * c.nivel, 1e-4);
    }
}

TEST_F(FoodBarTest, ClockLabelAndTimeBar) {
    FoodBar& g = Start();
    Tap(g, Button(g, true));
    EXPECT_FALSE(NTimeBar::_bar->slidIn());  // the game shows its own clock
    // The label rounds up to whole seconds, so 59.2 reads 01:00. The bar is the time left over 60,
    // capped at 1, so 75 s still shows it full.
    struct Case {
        float left;
        const char* label;
        float p;
    } cases[] = {{75, "01:15", 1}, {59.2f, "01:00", 59.2f / 60}, {30, "00:30", 0.5f}, {6, "00:06", 0.1f}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        g.tiempoRestante = c.left;  // the label and bar read it before this frame's clock step
        Frames(1);
        EXPECT_EQ(g.time->text(), c.label);
        Transform& bar = g.timebar->transform();
        EXPECT_NEAR(bar.localScale.x, c.p, 1e-3);
        // The bar shifts left as it shrinks: at half time its x is -0.1797.
        EXPECT_NEAR(bar.localPosition.x, -0.3594f + 0.3594f * c.p, 1e-3);
    }
    // The colour ramp runs again with the next animal: red in the last quarter.
    Seconds(1);
    EXPECT_TRUE(g.time_update_color);
    Frames(1);
    // About 5 s of 60 are left by now, well inside the last quarter.
    EXPECT_EQ(g.barColor(), NTimeBar::_bar->red);
}

TEST_F(FoodBarTest, TheClockRunsOutToTheScoreScreen) {
    FoodBar& g = Start();
    Tap(g, Button(g, true));
    Seconds(1.2);
    Tap(g, Button(g, true));
    // Copied because the game object is gone by the time the score screen is checked.
    const int hits = g.aciertos_totales;
    EXPECT_EQ(hits, 1);
    g.tiempoRestante = 0.5f;
    Seconds(1);
    // The static reference reads as empty once the game has been destroyed.
    EXPECT_FALSE(FoodBar::_GameController);
    ASSERT_TRUE(NScoreScreen::_score);
    EXPECT_TRUE(NScoreScreen::_score->filled());
    EXPECT_EQ(NScoreScreen::_score->score_text->text(), std::to_string(hits));
}

TEST_F(FoodBarTest, PauseButtonTogglesTheBarsPause) {
    FoodBar& g = Start();
    auto* pause = g.transform().Find("Pause")->gameObject().GetComponent<Feedlark_pause>();
    ASSERT_NE(pause, nullptr);
    pause->OnPointerDown(PointerEvent{});
    // The bar's state is read one frame after each press.
    Frames(1);
    EXPECT_TRUE(NTimeBar::_bar->paused());
    pause->OnPointerDown(PointerEvent{});
    Frames(1);
    EXPECT_FALSE(NTimeBar::_bar->paused());
}

}  // namespace
}  // namespace bix::test
