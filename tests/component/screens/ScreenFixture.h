#pragma once
#include <gtest/gtest.h>

#include "core/profile/Bix.h"
#include "core/ui/TopUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {

// An engine with a profile object and a registered top bar, as the screen services expect.
class ScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The profile reloads the boot scene when it wakes without a top bar.
        world().Create("TopUI").Add<TopUI>();
        GameObject& vore = world().Create("Vore");
        bix = &vore.Add<Bix>();
        Frames(20);  // past the profile's Init, which starts it at "not_init"
        bix->status = "init";
    }
    Bix* bix = nullptr;
};

}  // namespace bix::test
