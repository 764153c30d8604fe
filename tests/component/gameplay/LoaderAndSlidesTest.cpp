// The game loader's reading of the launch keys, and the how-to-play slides' pace, Play and swipes.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "game/catalogue/NTutorial.h"
#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/GameLoader.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Label.h"

namespace bix::test {
namespace {

// Each case loads a whole scene on the fixture's headless engine and steps virtual frames until
// the loader or the slides reach the state to check. The loader cases write gameID and REPLAY
// before the load, because the loader takes its orders from those keys, and then look at
// GameLoader::_gl. The slide cases call LoadGame(2, true), which stores REPLAY as 0 so that the
// slides appear, and drive the NTutorial in the scene by its timer, by clicks or by swipes.
class LoaderTest : public GameFixture {};

TEST_F(LoaderTest, LaunchKeysChooseTheGameAndTheSlides) {
    // A stored 0 falls back to game 1 and -2 opens game 2, both behind slides; REPLAY 1 starts the
    // stored game at once.
    struct Case {
        int stored;
        int replay;
        int game;
        bool slides;
    } cases[] = {{0, 0, 1, true}, {-2, 0, 2, true}, {2, 1, 2, false}, {1, 1, 1, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::SetInt("gameID", c.stored);
        Prefs::SetInt("REPLAY", c.replay);
        SceneManager::LoadScene(kGameScene);
        Frames(3);
        ASSERT_TRUE(GameLoader::_gl);
        EXPECT_EQ(GameLoader::_gl->tha_game, c.game);
        ASSERT_TRUE(GameLoader::_gl->current_game);
        EXPECT_EQ(GameLoader::_gl->current_game->name, std::to_string(c.game));
        // The game waits behind its slides, or plays at once after a Retry.
        EXPECT_EQ(GameLoader::_gl->current_game->activeSelf(), !c.slides);
        EXPECT_EQ(world().Find("Intro") != nullptr, c.slides);
        // REPLAY serves a single load: even the cases that stored 1 find 0 here, so a later load
        // shows the slides again.
        EXPECT_EQ(Prefs::GetInt("REPLAY"), 0);
        EXPECT_FALSE(GameLoader::_gl->gameObject().activeSelf());  // the loader is done
    }
}

TEST_F(LoaderTest, UnknownGameLoadsNothing) {
    Prefs::SetInt("gameID", 77);
    SceneManager::LoadScene(kGameScene);
    Frames(3);
    EXPECT_FALSE(GameControllerClass::_game);
    EXPECT_TRUE(Logged("No hay juego Games/77"));
    // The player is taken back to the games page instead of being left on an empty scene.
    EXPECT_EQ(SceneManager::activeIndex(), kMenuScene);
}

class SlidesTest : public GameFixture {
protected:
    NTutorial& Slides() {
        auto* t = world().FindObjectOfType<NTutorial>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    bool PlayShown() { return Slides().btnPlay_tween->gameObject().activeSelf(); }
};

TEST_F(SlidesTest, EachSlideStaysItsWaitThenPlayShows) {
    LoadGame(2, true);
    NTutorial& s = Slides();
    // Drops the advance that the load scheduled with the scene's own waits, so the 4 s below count
    // from here.
    s.CancelInvoke();
    s.wait_times = {4, 6};  // slide 2 and later use the last wait
    s.Invoke("NEXT", 4);
    Seconds(3.9);
    EXPECT_EQ(s.currentSlide(), 0);
    Seconds(0.2);
    EXPECT_EQ(s.currentSlide(), 1);
    EXPECT_FALSE(PlayShown());
    // 3.9 + 0.2 + 5.8 = 9.9 s, just short of the second advance at 4 + 6 = 10 s.
    Seconds(5.8);
    EXPECT_EQ(s.currentSlide(), 1);
    Seconds(0.3);
    EXPECT_EQ(s.currentSlide(), 2);
    EXPECT_TRUE(PlayShown());
    // Reaches 17.2 s, past the 16 s at which another 6 s wait would have ended.
    Seconds(7);
    EXPECT_EQ(s.currentSlide(), 2);  // the last one stays
    EXPECT_EQ(s.SlideTerm(1), "Juego/Tuto1_2");
}

TEST_F(SlidesTest, PlayChargesOnceAndStartsTheGame) {
    Bix& b = MakeProfile(3, 2, 0);
    LoadGame(2, true);
    NTutorial& s = Slides();
    Ref<GameObject> game = GameLoader::_gl->current_game;
    s.PLAY();
    // No frame runs between the two calls; a second charge would leave 0 lives instead of 1.
    s.PLAY();
    EXPECT_EQ(b.vidas, 1);
    EXPECT_TRUE(game->activeSelf());
    Frames(1);
    EXPECT_EQ(world().Find("Intro"), nullptr);
    EXPECT_TRUE(Sent("event Juego Juego=Tower count Event=Tutorial_jugar"));
}

TEST_F(SlidesTest, SwipesMoveOnlyWhileTheTextFades) {
    LoadGame(2, true);
    NTutorial& s = Slides();
    Seconds(1);  // the first text has faded in
    ASSERT_FALSE(s.fading());
    Input::SetSwipe(-1);
    Frames(1);
    EXPECT_EQ(s.currentSlide(), 0);
    s.NEXT_click();
    ASSERT_TRUE(s.fading());
    // NEXT_click went to slide 1 and started a fade, so this swipe is accepted and leads to slide
    // 2.
    Input::SetSwipe(-1);
    Frames(1);
    EXPECT_EQ(s.currentSlide(), 2);
    Input::SetSwipe(1);
    Frames(1);
    EXPECT_EQ(s.currentSlide(), 1);
}

TEST_F(SlidesTest, TextFadesToTheNextTerm) {
    LoadGame(2, true);
    NTutorial& s = Slides();
    Seconds(1);
    EXPECT_FLOAT_EQ(s.text->color.a, 1);
    std::string first = s.text->text();
    s.NEXT_click();
    Seconds(0.1);
    EXPECT_LT(s.text->color.a, 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(s.text->color.a, 1);
    EXPECT_NE(s.text->text(), first);
}

TEST_F(SlidesTest, SingleSlideShowsPlayAtTheFirstAdvance) {
    LoadGame(2, true);
    NTutorial& s = Slides();
    // Slide 0 is now also the last, so NEXT shows Play and hides both arrows instead of moving on.
    s.num_of_slides = 1;
    s.CancelInvoke();
    s.NEXT();
    EXPECT_TRUE(PlayShown());
    EXPECT_FALSE(s.next_btn->activeSelf());
    EXPECT_FALSE(s.prev_btn->activeSelf());
    EXPECT_EQ(s.currentSlide(), 0);
}

}  // namespace
}  // namespace bix::test
