// The menu drawn with its still bottom composed once (the games page, the page under the card and its
// dim) must show exactly the pictures of drawing everything: each frame of the page standing, the
// card opening over it and the card standing open is drawn both ways and compared.
#include "MenuFixture.h"
#include "game/catalogue/MindarooGames.h"
#include "platform/render/Renderer.h"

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

}  // namespace
}  // namespace bix::test
