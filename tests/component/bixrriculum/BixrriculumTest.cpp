// The job-candidate game from its template: the first card, swipes judged right and wrong, the timeout,
// the shrinking card and hit times, the worker that never repeats and the odds after a non-fitting row.
#include <gtest/gtest.h>

#include <algorithm>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/bixrriculum/BixrriculumVitae.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix::test {
namespace {

class BixrriculumTest : public GameFixture {
protected:
    BixrriculumVitae& Make() {
        Random::InitState(5);
        GameObject* root = Prefabs::Instantiate("Games/14");
        EXPECT_NE(root, nullptr);
        auto* g = root->GetComponent<BixrriculumVitae>();
        Frames(1);
        return *g;
    }
    static bool Fits(BixrriculumVitae& g) {
        return BixrriculumRules::Fits(g.current_worker, g.current_adjective);
    }
    // Judges the card right (or wrong) and waits for the next one.
    void Judge(BixrriculumVitae& g, bool right) {
        ASSERT_TRUE(g.swipeable);
        g.Swipe(Fits(g) == right ? 1 : 0);
        Seconds(0.26);
    }
};

TEST_F(BixrriculumTest, FirstCardShowsAWorkerAndItsAdjectiveForSevenSeconds) {
    auto& g = Make();
    ASSERT_EQ(g.profiles.size(), 4u);
    EXPECT_EQ(g.bg_colors.size(), 5u);
    EXPECT_EQ(Prefs::GetInt("j14"), 1);
    EXPECT_EQ(BixrriculumVitae::_c.get(), &g);
    EXPECT_TRUE(g.swipeable);
    EXPECT_FLOAT_EQ(g.cardSeconds(), 7);
    EXPECT_FLOAT_EQ(g.timer->duration, 7);
    EXPECT_TRUE(g.timer->isPlaying());
    EXPECT_FLOAT_EQ(g.HitSecondsRow0(), 1.9f);
    EXPECT_EQ(g.svg_worker->path(), g.current_worker.svg);
    EXPECT_TRUE(std::find_if(g.bg_colors.begin(), g.bg_colors.end(),
                             [&](const Color& c) { return c == g.bg->color; }) != g.bg_colors.end());
    // The card reads the translation, maybe in its feminine form.
    const std::string text = Localization::Get("Juego/" + g.current_adjective);
    EXPECT_NE(text, g.current_adjective);
    EXPECT_TRUE(g.cv->text() == text || g.cv->text() == BixrriculumRules::Gendered(text, 100))
        << g.cv->text();
    EXPECT_FALSE(g.iniciar);
}

TEST_F(BixrriculumTest, ARightJudgementEndsTheDemoAndShrinksTheTimes) {
    auto& g = Make();
    const bool fits = Fits(g);
    g.Swipe(fits ? 1 : 0);
    EXPECT_FALSE(g.swipeable);
    EXPECT_EQ(g.nivel, 1);
    EXPECT_TRUE(g.iniciar);
    EXPECT_FLOAT_EQ(g.duration, 7 - 0.025f);
    EXPECT_FLOAT_EQ(g.HitSecondsRow0(), 1.9f - 0.0065f);
    EXPECT_EQ(g.no_hit, fits ? 0 : 1);
    EXPECT_TRUE((fits ? g.right_feedback_plus : g.left_feedback_plus)->activeSelf());
    EXPECT_FALSE((fits ? g.right_feedback_error : g.left_feedback_error)->activeSelf());
    EXPECT_TRUE(g.tween_worker->isPlaying());
    EXPECT_FLOAT_EQ(g.tween_worker->to.x, fits ? 1.2f : -1.2f);
    EXPECT_TRUE((fits ? g.yes : g.no)->isPlaying());

    g.Swipe(1);  // between cards nothing is judged
    EXPECT_EQ(g.aciertos, 0);
    Seconds(0.2);
    EXPECT_FALSE(g.swipeable);
    Seconds(0.06);
    ASSERT_TRUE(g.swipeable);
    EXPECT_FLOAT_EQ(g.cardSeconds(), 7 - 0.025f);
    EXPECT_FLOAT_EQ(g.tween_worker->gameObject().transform().localPosition.x, 0);

    // A wrong one costs the error seconds and leaves the card time alone.
    const float before = g.tiempoRestante;
    const bool fits2 = Fits(g);
    g.Swipe(fits2 ? 0 : 1);
    EXPECT_NEAR(g.tiempoRestante, before - 2.9f, 1e-4);
    EXPECT_EQ(g.TOI->errores, 1);
    EXPECT_TRUE((fits2 ? g.left_feedback_error : g.right_feedback_error)->activeSelf());
    EXPECT_FLOAT_EQ(g.duration, 7 - 0.025f);
    EXPECT_FLOAT_EQ(g.HitSecondsRow0(), 1.9f - 0.0065f);
}

TEST_F(BixrriculumTest, ACardNotSwipedInTimeIsAnErrorAndKeepsTheRow) {
    auto& g = Make();
    g.Swipe(Fits(g) ? 1 : 0);  // past the demo, so errors cost time
    Seconds(0.26);
    // A fitting card that runs out leaves the non-fitting row as it was.
    g.no_hit = 3;
    while (!Fits(g)) g.Next();
    const float before = g.tiempoRestante;
    Seconds(6.9);
    EXPECT_TRUE(g.swipeable);
    Seconds(0.1);
    EXPECT_FALSE(g.swipeable);
    EXPECT_EQ(g.TOI->errores, 1);
    EXPECT_NEAR(g.tiempoRestante, before - 7 - 2.9f, 0.05);
    EXPECT_EQ(g.no_hit, 3);
    EXPECT_FLOAT_EQ(g.duration, 7 - 0.025f);
    Seconds(0.26);
    EXPECT_TRUE(g.swipeable);
}

TEST_F(BixrriculumTest, HitsShortenCardsAndHitSecondsToTheirFloors) {
    auto& g = Make();
    int prev = g.prev_worker;
    for (int n = 1; n <= 240; ++n) {
        Judge(g, true);
        ASSERT_NE(g.prev_worker, prev) << "the same worker twice, card " << n;
        prev = g.prev_worker;
        if (n == 40 || n == 150 || n == 240) {
            EXPECT_NEAR(g.cardSeconds(), std::max(1.3f, 7 - 0.025f * n), 1e-3) << n;
            EXPECT_NEAR(g.HitSecondsRow0(), std::max(1.0f, 1.9f - 0.0065f * n), 1e-3) << n;
        }
    }
    EXPECT_EQ(g.aciertos_totales, 239);  // the demo hit does not count
    EXPECT_FALSE(g.ended());
}

TEST_F(BixrriculumTest, TenNonFittingCardsInARowBringAFittingOne) {
    auto& g = Make();
    for (int i = 0; i < 60; ++i) {
        g.no_hit = 10;
        g.Next();
        EXPECT_TRUE(Fits(g)) << g.current_adjective;
    }
    // Swiping a non-fitting card adds to the row; a fitting one resets it.
    g.no_hit = 2;
    while (Fits(g)) g.Next();
    g.Swipe(0);
    EXPECT_EQ(g.no_hit, 3);
    Seconds(0.26);
    while (!Fits(g)) g.Next();
    g.Swipe(0);
    EXPECT_EQ(g.no_hit, 0);
}

TEST_F(BixrriculumTest, SwipesOfTheInputLayerReachTheCardUntilTheClockRunsOut) {
    auto& g = Make();
    Ref<BixrriculumVitae> game(g);
    const bool fits = Fits(g);
    Input::SetSwipe(fits ? 1 : -1);
    Frames(1);
    EXPECT_FALSE(g.swipeable);
    EXPECT_EQ(g.nivel, 1);
    EXPECT_FLOAT_EQ(g.tween_worker->to.x, fits ? 1.2f : -1.2f);
    Seconds(0.26);
    ASSERT_TRUE(g.swipeable);
    // The clock runs out with a card on screen: the game closes and its pending timeout goes with it.
    g.tiempoRestante = 0.1f;
    Frames(10);
    EXPECT_FALSE(game);
    Input::SetSwipe(1);
    Seconds(8);
}

TEST_F(BixrriculumTest, NoWorkersDealsNoCard) {
    Random::InitState(5);
    GameObject& go = world().Create("Empty", nullptr);
    auto& g = go.Add<BixrriculumVitae>();
    Frames(2);
    EXPECT_FALSE(g.swipeable);
    g.Swipe(1);
    EXPECT_EQ(g.aciertos, 0);
    Seconds(8);
    EXPECT_EQ(g.aciertos, 0);
}

}  // namespace
}  // namespace bix::test
