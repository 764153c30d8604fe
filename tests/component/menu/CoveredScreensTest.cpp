// Screens where an opaque page covers the menu (the loading screen over the games page and the game
// card as a game launches, the credits' sky over the settings and the home page) must look exactly
// as drawing everything draws them, with what the page hides left out: each frame of the card
// opening, the launch and the game's first frames, and of the settings and the credits opening and
// closing, is drawn both ways and compared, headless frames drawn whole and a window's redrawn in part.
#include <functional>

#include "MenuFixture.h"
#include "accounts/settings/ReleaseCredits.h"
#include "game/catalogue/MindarooGames.h"
#include "platform/render/Renderer.h"

namespace bix::test {
namespace {

class CoveredScreensTest : public MenuTest {
protected:
    CoveredScreensTest() { drawEveryFrame_ = true; }
    // Steps n frames, then draws each as it stands three times: leaving out what covers hide, with
    // the still bottom composed and without, and drawing everything.
    void Compare(int n) {
        Renderer& r = *Renderer::Get();
        for (int i = 0; i < n; ++i) {
            Frames(1);
            engine_->DrawNow();
            auto composed = r.ReadFrame();
            r.composeStill = false;
            engine_->DrawNow();
            auto drawn = r.ReadFrame();
            skipped += r.lastCovered();
            coveredFrames += r.lastCovered() > 0;
            r.occlude = false;
            engine_->DrawNow();
            auto everything = r.ReadFrame();
            differing += composed != everything || drawn != everything;
            r.occlude = r.composeStill = true;
            ++frames;
        }
    }
    // The games page, a game's card opening over it, Play: the loading screen until the game shows.
    void Launch(const std::function<void(int)>& step) {
        Open(2, 3, 0);
        step(90);
        MindarooGames::_ctrl->OpenGame(1);
        step(90);
        ASSERT_TRUE(Tap("UI Root/Pop/GameCardPanel/Buttons/Play"));
        ASSERT_TRUE(Find("UI Root/LoadingGame"));
        step(150);
    }
    // The settings over the home page, the credits rolling over them, both closed again.
    void Credits(const std::function<void(int)>& step) {
        Open(2, 2, 0);
        step(60);
        ASSERT_TRUE(Tap("UI Root/Menu/Home/HomePage/Profile/Settings"));
        step(60);
        GameObject* settings = Find("UI Root/Pop/Settings");
        ReleaseCredits* credits = settings ? settings->GetComponent<ReleaseCredits>() : nullptr;
        ASSERT_TRUE(credits);
        credits->CLICK();
        const long before = skipped;
        step(180);  // the sky comes in, the roll rises
        rolling = skipped - before;
        credits->CloseCredits();
        step(60);
    }
    int frames = 0, differing = 0, coveredFrames = 0;
    long skipped = 0, rolling = 0;
};

TEST_F(CoveredScreensTest, TheLoadingScreenOverTheMenuLooksAsDrawingEverything) {
    Launch([this](int n) { Compare(n); });
    EXPECT_EQ(differing, 0) << "of " << frames << " frames";
    EXPECT_GT(coveredFrames, 50) << "the loading screen hid what was left of the menu while it stood";
    EXPECT_GT(skipped, coveredFrames * 40L) << "the dock, the top bar and the card under it";
}

TEST_F(CoveredScreensTest, TheCreditsOverTheMenuLookAsDrawingEverything) {
    Credits([this](int n) { Compare(n); });
    EXPECT_EQ(differing, 0) << "of " << frames << " frames";
    EXPECT_GT(rolling, 150L * 30)
        << "the home page and the settings under the sky, some thirty items a frame";
}

// As in a window: frames redrawn in part or resting, each compared with the world drawn whole.
class CoveredScreensInAWindowTest : public CoveredScreensTest {
protected:
    CoveredScreensInAWindowTest() { restWhenStill_ = true; }
    void Step(int n) {
        Renderer& r = *Renderer::Get();
        r.verifyRedraws = true;
        for (int i = 0; i < n; ++i) {
            uint64_t drawn = engine_->framesDrawn();
            Frames(1);
            ++frames;
            if (engine_->framesDrawn() == drawn) continue;
            skipped += r.lastCovered();
            coveredFrames += r.lastCovered() > 0;
        }
    }
};

TEST_F(CoveredScreensInAWindowTest, TheLoadingScreenOverTheMenuRedrawnInPartLooksAsDrawnWhole) {
    Launch([this](int n) { Step(n); });
    Renderer& r = *Renderer::Get();
    EXPECT_EQ(r.redrawMismatches(), 0) << "of " << r.redrawsVerified() << " frames compared";
    EXPECT_GE(r.redrawsVerified(), frames - 10) << "nearly every frame was compared";
    EXPECT_GT(coveredFrames, 0) << "the loading screen's frames left the menu under it out";
}

TEST_F(CoveredScreensInAWindowTest, TheCreditsOverTheMenuRedrawnInPartLookAsDrawnWhole) {
    Credits([this](int n) { Step(n); });
    Renderer& r = *Renderer::Get();
    EXPECT_EQ(r.redrawMismatches(), 0) << "of " << r.redrawsVerified() << " frames compared";
    EXPECT_GE(r.redrawsVerified(), frames - 10) << "nearly every frame was compared";
    EXPECT_GT(rolling, 0) << "the rolling lines' rectangles left the page under the sky out";
}

}  // namespace
}  // namespace bix::test
