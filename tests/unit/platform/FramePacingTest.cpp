// How often a window draws: at 60 frames a second, and less often only for small animations once
// nobody touched it for a while; a change of the whole screen never waits.
#include <gtest/gtest.h>

#include "platform/app/Engine.h"

namespace bix::test {
namespace {

TEST(FramePacing, SmallAnimationsSlowDownOnlyOnceNobodyTouches) {
    struct Case {
        double sinceInput;
        bool inPart;
        double framesPerSecond;
    } cases[] = {
        {0, true, 60},     // just touched: every frame
        {1.9, true, 60},   // still within the first seconds
        {2.0, true, 20},   // nobody touched for two seconds: small loops at 20
        {7.9, true, 20},   //
        {8.0, true, 12},   // then at 12
        {600, true, 12},   // and no lower however long it stays untouched
        {0, false, 60},    // a whole-screen change (a page sliding, a panel opening) never waits
        {5, false, 60},    //
        {600, false, 60},  //
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Engine::FrameInterval(c.sinceInput, c.inPart), 1.0 / c.framesPerSecond, 1e-9)
            << c.sinceInput << " s, in part " << c.inPart;
}

}  // namespace
}  // namespace bix::test
