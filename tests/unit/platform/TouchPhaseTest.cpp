// Finger phases as a frame sees them, whether the window reported the finger between frames or the
// pointer module injected it inside the frame.
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace bix {
namespace {

// Touches are injected into the static Input, and the phase it shows is read between BeginFrame
// and EndFrame. What is injected between frames shows up at the next BeginFrame, which also ages
// the touches already there. Input is shared by the whole process, so it is reset before and after
// each test. Phase reads the first touch, so a test must have one standing when it asks.
class TouchPhaseTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    static TouchPhase Phase() { return Input::touches().at(0).phase; }
};

// The finger goes through Began, Stationary, Moved and Ended in four frames. The move from 10 to
// 20 gives a delta of 10, and the lifted finger is still counted for the frame that shows Ended;
// it is gone in the fifth.
TEST_F(TouchPhaseTest, AFingerReportedBetweenFramesKeepsEachPhaseForOneFrame) {
    Input::InjectTouch(3, {10, 10}, true);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Phase(), TouchPhase::Began);
    Input::EndFrame();
    Input::BeginFrame();
    EXPECT_EQ(Phase(), TouchPhase::Stationary);
    Input::EndFrame();
    Input::InjectTouch(3, {20, 10}, true);
    Input::BeginFrame();
    EXPECT_EQ(Phase(), TouchPhase::Moved);
    EXPECT_EQ(Input::touches()[0].deltaPosition.x, 10);
    Input::EndFrame();
    Input::InjectTouchEnd(3, {20, 10});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    Input::EndFrame();
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A held finger is reported with the same call as a new press, so the id already being down has to
// decide between Moved and Began.
TEST_F(TouchPhaseTest, AFingerMovingFromItsFirstFrameOnShowsMovedNotBeganAgain) {
    Input::InjectTouch(3, {10, 10}, true);
    Input::BeginFrame();
    EXPECT_EQ(Phase(), TouchPhase::Began);
    Input::EndFrame();
    for (float x : {20.0f, 30.0f}) {
        Input::InjectTouch(3, {x, 10}, true);
        Input::BeginFrame();
        EXPECT_EQ(Phase(), TouchPhase::Moved) << x;
        Input::EndFrame();
    }
    Input::InjectTouch(3, {45, 10}, true);  // a last move and the lift between the same frames
    Input::InjectTouchEnd(3, {60, 10});
    Input::BeginFrame();
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    // The move to 45 and the lift at 60 fall into one frame: the end wins over the move, and the
    // position is that of the lift.
    EXPECT_EQ(Input::touches()[0].position.x, 60);
    Input::EndFrame();
}

// The new press arrives before the BeginFrame that would have dropped the ended touch. It must
// replace that touch, not join or revive it, or there would be two touches or a second Ended.
TEST_F(TouchPhaseTest, AFingerIdDownAgainRightAfterItsEndIsANewTouchThatKeepsMoving) {
    Input::InjectTouch(5, {10, 10}, true);
    Input::BeginFrame();
    Input::EndFrame();
    Input::InjectTouchEnd(5, {10, 10});
    Input::BeginFrame();
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    Input::EndFrame();
    Input::InjectTouch(5, {50, 50}, true);  // the same id, a new press
    Input::BeginFrame();
    Input::EndFrame();
    for (float x : {60.0f, 70.0f}) {
        Input::InjectTouch(5, {x, 50}, true);
        Input::BeginFrame();
        ASSERT_EQ(Input::touchCount(), 1) << "the old end is gone, not seen again";
        EXPECT_EQ(Phase(), TouchPhase::Moved);
        Input::EndFrame();
    }
}

// The end is held back for one frame. If both were folded into Ended, code that waits for Began
// would miss a quick tap.
TEST_F(TouchPhaseTest, DownAndUpBetweenTheSameFramesShowsBeganThenEnded) {
    Input::InjectTouch(1, {5, 5}, true);
    Input::InjectTouchEnd(1, {5, 5});
    Input::BeginFrame();
    EXPECT_EQ(Phase(), TouchPhase::Began);
    Input::EndFrame();
    Input::BeginFrame();
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    Input::EndFrame();
}

// A touch injected after BeginFrame can be read at once as Began, and the next BeginFrame must not
// show Began a second time.
TEST_F(TouchPhaseTest, AFingerInjectedInsideAFrameAgesAtTheNextOne) {
    Input::BeginFrame();
    Input::InjectTouch(0, {5, 5}, true);
    EXPECT_EQ(Phase(), TouchPhase::Began);
    Input::EndFrame();
    Input::BeginFrame();
    EXPECT_EQ(Phase(), TouchPhase::Stationary);
    Input::EndFrame();
}

}  // namespace
}  // namespace bix
