// The top bar on the real widgets: countdown and counters for the profile's state, and the roll.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "core/ui/NumberLabel_anim.h"
#include "platform/anim/TweenScale.h"
#include "platform/render/Label.h"
#include "platform/render/UIRoot.h"
#include "scenes/ScreenServices.h"

namespace bix::test {
namespace {

class TopUITest : public ScreenTest {
protected:
    // Calls EngineTest::SetUp directly, so this fixture builds its own small world. The bar comes
    // first and the profile's Bix after it, inside one batch, and bix is then given known values:
    // three lives at most and 1800 seconds to recharge each.
    void SetUp() override {
        EngineTest::SetUp();
        world().BeginBatch();
        GameObject& ui = world().Create("UI Root");
        ui.Add<UIRoot>();
        bar = &ScreenServices::TopBar(ui.transform()).GetComponentInChildren<TopUI>(true)->gameObject();
        top = bar->GetComponent<TopUI>();
        GameObject& vore = world().Create("Vore");
        bix = &vore.Add<Bix>();
        world().EndBatch();
        Frames(20);  // past the profile's Init, which starts it at "not_init"
        bix->status = "init";
        bix->max = 3;
        bix->recharge_time = 1800;
        Frames(1);
    }
    std::string Time() { return top->NoTime->text(); }
    GameObject* bar = nullptr;
    TopUI* top = nullptr;
};

// A running shield takes the label over from the lives. Otherwise next_vida holds the seconds
// until all lives are back, and the label shows only the wait for the nearest one: with 1 of 3
// lives and 2405 left, one full recharge of 1800 comes off, leaving 605, "10m5s". With none left,
// 3605 loses two recharges and shows "5s".
TEST_F(TopUITest, CountdownTable) {
    struct Case {
        const char* name;
        float shield;
        int vidas;
        float next_vida;
        const char* time;
        bool shieldIcon;
        // Null where the shield icon replaces the counter, whose text is then not checked.
        const char* count;
    } cases[] = {
        {"shield hours", 3725, 1, 1000, "1h 2m", true, nullptr},
        {"shield seconds", 9, 3, 0, "9s", true, nullptr},
        {"life just spent", 0, 2, 1800, "30m0s", false, "2"},
        {"next life in 12m5s", 0, 2, 725, "12m5s", false, "2"},
        {"two missing", 0, 1, 2405, "10m5s", false, "1"},
        {"none left", 0, 0, 3605, "5s", false, "0"},
        {"full", 0, 3, 0, "MAX", false, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bix->shield = c.shield;
        bix->vidas = c.vidas;
        bix->next_vida = c.next_vida;
        top->UpdateUI();
        EXPECT_EQ(Time(), c.time);
        EXPECT_EQ(top->shield->activeSelf(), c.shieldIcon);
        EXPECT_EQ(top->NoGame->enabled(), !c.shieldIcon);
        if (c.count) {
            EXPECT_EQ(top->NoGame->text(), c.count);
        }
    }
}

TEST_F(TopUITest, NotReadyShowsError) {
    bix->status = "not_init";
    top->UpdateUI();
    EXPECT_EQ(Time(), "ERROR");
    bix->status = "init";
    bix->vidas = 3;
    // No UpdateUI call here: 40 frames at 60 a second outlast one half-second poll, so the label
    // must recover by itself from the error state.
    Frames(40);  // the half-second chain keeps polling
    EXPECT_EQ(Time(), "MAX");
}

TEST_F(TopUITest, CountdownFollowsTheProfileTwiceASecond) {
    bix->vidas = 2;
    bix->next_vida = 65;
    top->UpdateUI();
    EXPECT_EQ(Time(), "1m5s");
    bix->next_vida = 64;
    // One frame more than half a second, enough for exactly one poll to pick up the new value.
    Frames(31);
    EXPECT_EQ(Time(), "1m4s");
}

TEST_F(TopUITest, LevelAndExperience) {
    bix->level = 3;
    bix->used_exp = 7;
    bix->lvl_up_exp = 10;
    top->UpdateUI();
    EXPECT_EQ(top->NoLevel->text(), "3");
    EXPECT_EQ(top->NoEXP->text(), "7/10");
    // The bar moves to its width over time, so the check waits a second before expecting 7/10 of
    // fill_maxW.
    Frames(60);
    EXPECT_NEAR(top->fillBar->value().x, top->fill_maxW * 0.7f, 1e-4);
}

// The speed is the distance over the roll's time: (160 - 100) / 2 = 30 a second. After 60 frames
// the value is near 130; after 130 frames, past the two seconds, it must have stopped at 160
// without overshooting.
TEST_F(TopUITest, ZanuisRollEndsExactlyOnTarget) {
    NumberLabel_anim& roll = *top->carrots;
    roll.current = 100;
    roll.time = 2;
    bix->zanuis = 160;
    top->UpdateUI();
    EXPECT_FLOAT_EQ(roll.speed, 30);
    Frames(60);
    EXPECT_NEAR(roll.current, 130, 1.0);
    Frames(70);
    EXPECT_FLOAT_EQ(roll.current, 160);
    EXPECT_EQ(roll.tmp->text(), "160");
}

// Halves round to the even neighbour, so 12.5 gives "12" and 13.5 gives "14". English groups
// thousands with commas, the other languages tried here with points, and 999 is too short for a
// separator.
TEST(NumberLabelText, SeparatorsByLanguage) {
    struct Case {
        double v;
        const char* language;
        const char* text;
    } cases[] = {{1234567, "English", "1,234,567"}, {1234567, "Spanish", "1.234.567"},
                 {1234567, "Polski", "1.234.567"},  {12.5, "English", "12"},
                 {13.5, "English", "14"},           {999, "Italiano", "999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberLabel_anim::Text(c.v, c.language), c.text);
    }
}

}  // namespace
}  // namespace bix::test
