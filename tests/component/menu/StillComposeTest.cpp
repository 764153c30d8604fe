// The menu drawn with its still bottom composed once (the games page, the page under the card and its
// dim) must show exactly the pictures of drawing everything: each frame of the page standing, the
// card opening over it and the card standing open is drawn both ways and compared.
#include "MenuFixture.h"
#include "game/catalogue/MindarooGames.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace bix::test {
namespace {

class StillComposeTest : public MenuTest {
protected:
    StillComposeTest() { drawEveryFrame_ = true; }
    // Steps n frames, then draws each as it stands twice: composing its still bottom, and drawing
    // everything. (Both after the frame: what the end of a frame changes shows in both.)
    void Compare(int n) {
        Renderer& r = *Renderer::Get();
        for (int i = 0; i < n; ++i) {
            Frames(1);
            engine_->DrawNow();
            auto composed = r.ReadFrame();
            composedFrames += r.lastComposed() > 0;
            r.composeStill = false;
            engine_->DrawNow();
            differing += composed != r.ReadFrame();
            r.composeStill = true;
            ++frames;
        }
    }
    int frames = 0, differing = 0, composedFrames = 0;
};

TEST_F(StillComposeTest, TheGamesPageAndItsCardLookTheSameComposedOrDrawn) {
    Open(2, 3, 0);
    Compare(90);  // the page coming in and standing
    MindarooGames::_ctrl->OpenGame(1);
    Compare(150);  // the card opening, its list arriving, the card standing
    EXPECT_EQ(differing, 0) << "of " << frames << " frames";
    EXPECT_GT(composedFrames, 60) << "the still page and the page under the card came from the texture";
}

// As in a window: the menu rests when nothing changes and redraws only what changed. Every frame the
// screen must show what drawing the world whole shows: the home page with its mascot breathing and its
// idle moves, the games page with its thumbnails drifting, the card opening and closing over it.
class RedrawMenuTest : public MenuTest {
protected:
    RedrawMenuTest() {
        drawEveryFrame_ = true;
        restWhenStill_ = true;
    }
    // Steps n frames; the renderer compares each frame it leaves on screen with the world drawn whole.
    void Compare(int n) {
        Renderer& r = *Renderer::Get();
        r.verifyRedraws = true;
        const long all = static_cast<long>(Screen::width()) * Screen::height();
        for (int i = 0; i < n; ++i) {
            uint64_t before = engine_->framesDrawn();
            Frames(1);
            ++frames;
            if (engine_->framesDrawn() == before) {
                ++rested;
                continue;
            }
            if (r.lastRedrawn() < all) ++partial;
            redrawn += static_cast<double>(r.lastRedrawn()) / static_cast<double>(all);
        }
        differing = r.redrawMismatches();
        EXPECT_GE(r.redrawsVerified(), frames - 5) << "nearly every frame was compared";
    }
    int frames = 0, differing = 0, rested = 0, partial = 0;
    double redrawn = 0;  // screens' worth of pixels drawn
};

TEST_F(RedrawMenuTest, TheHomePageRedrawnInPartLooksAsDrawnWhole) {
    Open(2, 2, 0);
    Compare(60);  // the page coming in
    EXPECT_EQ(differing, 0);
    frames = rested = partial = 0;
    redrawn = 0;
    Compare(600);  // the mascot breathing, waving and looking about for ten seconds, the gift wobbling
    EXPECT_EQ(differing, 0) << "of " << frames << " frames";
    EXPECT_GT(partial, 400) << "the breathing mascot and the wobbling gift redraw their own rectangles";
    EXPECT_LT(redrawn, frames / 3) << "far less than the whole screen each frame";
}

TEST_F(RedrawMenuTest, TheGamesPageAndItsCardRedrawnInPartLookAsDrawnWhole) {
    Open(2, 3, 0);
    Compare(240);
    MindarooGames::_ctrl->OpenGame(1);
    Compare(150);
    pop::_pop->ClosePop();
    Compare(60);
    EXPECT_EQ(differing, 0) << "of " << frames << " frames";
    EXPECT_GT(partial, 60) << "the drifting thumbnails redraw their own rectangles";
}

}  // namespace
}  // namespace bix::test
