/*
 * Runs the gallery's motion prefab frame by frame and counts what its parts do to each other: a
 * physics ball changes a lamp's colour at the gate, and the heart's animation events restart the
 * ring's tween. A trigger then sends the heart into another state and back.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Shape.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

// The gallery's moving parts work together: physics in UI units, animation events calling tweens by name.
class GalleryMotionTest : public EngineTest {};

TEST_F(GalleryMotionTest, BallLightsTheGateAndEachBeatRestartsTheRing) {
    GameObject* root = Prefabs::Instantiate("Gallery/Motion");
    ASSERT_TRUE(root);
    auto* lamp = world().Find("Motion/Trigger/Gate")->GetComponent<Shape>();
    auto* ring = world().Find("Motion/Animator/Heart/Ring")->GetComponent<TweenScale>();
    auto* heart = world().Find("Motion/Animator/Heart")->GetComponent<Animator>();
    ASSERT_TRUE(lamp && ring && heart && heart->controller());

    // Lamp changes are counted on edges against its resting colour, so a crossing that lasts
    // several frames counts once. Restarts are counted from the heart's own events.
    int lit = 0, dark = 0, restarts = 0;
    bool wasLit = false;
    Subscription s = heart->onEvent.Subscribe(
        [&](const AnimEvent& e, const std::string&) { restarts += e.method == "Restart"; });
    for (int f = 0; f < 192; ++f) {  // 3.2 s: the ball crosses the gate twice
        Frames(1);
        bool isLit = lamp->color != Color::FromHex("#D9CCF2");
        if (isLit && !wasLit) ++lit;
        if (!isLit && wasLit) ++dark;
        wasLit = isLit;
    }
    EXPECT_EQ(lit, 2);
    EXPECT_EQ(dark, 2);
    // The fifth beat would fall at 3.32 s, past the 3.2 s run.
    EXPECT_EQ(restarts, 4);  // beats at 0.12, 0.92, 1.72 and 2.52 s
    EXPECT_TRUE(ring->isPlaying() || ring->tweenFactor() == 1);

    heart->SetTrigger("BOOP");
    Frames(6);
    EXPECT_TRUE(heart->IsInState("Boop"));
    Frames(24);
    EXPECT_TRUE(heart->IsInState("Beat"));
}

}  // namespace
}  // namespace bix::test
