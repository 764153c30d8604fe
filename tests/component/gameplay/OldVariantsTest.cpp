// A game whose resources still carry the first bar, slides, start button, count-in and score screen.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/GO321.h"
#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/GameLoader.h"
#include "game/gameplay/ScoreScreen.h"
#include "game/gameplay/TimeBar.h"
#include "game/gameplay/Tutorial.h"
#include "game/gameplay/Tutorial_StartGame.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Builds a game with id 90 in code and plays it from slides to score screen. The two builders are
// registered during static initialisation, through the comma expressions that set kGame and
// kIntro, so they are in place before a test loads the scene. Control then passes along a chain:
// the start button removes the slides and sets off GO321, the count-in wakes the game and the
// bar's labels, TimeBar follows the controller's clock and hits, and ScoreScreen::OnEnd closes the
// game. The tests reach these parts through their static pointers, which are set only while the
// parts exist.
constexpr int kOldGame = 90;

// Returns the new object by reference, so a builder can create it and add its component in one
// expression.
GameObject& Child(GameObject& parent, const char* name) {
    return World::Get().Create(name, &parent.transform());
}

// The game: a bare controller, waiting behind its slides.
const bool kGame = (Prefabs::Register("Games/90",
                                      [](GameObject& root) {
                                          root.name = "90";
                                          auto& g = root.Add<GameControllerClass>();
                                          g.GameID = kOldGame;
                                          g.GameName = "Old";
                                      }),
                    true);

// Its intro: two slides ending in the start button, the count-in, the bar and the score screen.
const bool kIntro = (Prefabs::Register("Intro/90",
                                       [](GameObject& root) {
                                           GameObject& slides = Child(root, "Slides");
                                           auto& t = slides.Add<Tutorial>();
                                           t.num_of_slides = 2;
                                           // Thirty seconds is far longer than the tests spend on
                                           // the slides, so these move by NEXT_click alone and not
                                           // by their timer.
                                           t.wait_times = {30, 30};
                                           t.text = Ref<Label>(&Child(slides, "Text").Add<Label>());
                                           t.progress_text =
                                               Ref<Label>(&Child(slides, "Progress").Add<Label>());
                                           // The slides name themselves as the object to delete,
                                           // so the whole branch goes and not just the component.
                                           t.toDelete = Ref<GameObject>(&slides);

                                           GameObject& count = Child(root, "321");
                                           count.Add<Label>();
                                           auto& go = count.Add<GO321>();
                                           go.cam = Ref<Camera>(&Child(count, "Cam").Add<Camera>());
                                           go.cam->gameObject().SetActive(false);
                                           // Copied once, while the intro is being built: the
                                           // count-in gets the game that the loader holds at this
                                           // moment, or none when there is no loader.
                                           if (GameLoader::_gl)
                                               go.actual_game = GameLoader::_gl->current_game;

                                           GameObject& bar = Child(root, "Bar");
                                           auto& b = bar.Add<TimeBar>();
                                           // The full clock for the front bar: with the 600 wide
                                           // back bar below, each second left is worth 10 units of
                                           // width.
                                           b.timeRef = 60;
                                           GameObject& time = Child(bar, "Time");
                                           b.time_ui = Ref<Label>(&time.Add<Label>());
                                           GameObject& score = Child(bar, "Score");
                                           b.score_ui = Ref<Label>(&score.Add<Label>());
                                           auto& back = Child(bar, "Back").Add<Sprite>();
                                           back.size = {600, 40};
                                           b.BackBar = Ref<Sprite>(&back);
                                           b.FrontBar = Ref<Sprite>(&Child(bar, "Front").Add<Sprite>());
                                           b.pause_ui = Ref<GameObject>(&Child(bar, "Pause"));
                                           // The count-in is wired to these two only now because
                                           // they did not exist when it was built. Both start
                                           // hidden and appear together with the game when the
                                           // count ends.
                                           go.actual_time = Ref<GameObject>(&time);
                                           go.actual_score = Ref<GameObject>(&score);
                                           time.SetActive(false);
                                           score.SetActive(false);

                                           // Placed under Slides and not under the root, so the
                                           // button belongs to the branch that its own click
                                           // removes.
                                           GameObject& start = Child(slides, "Start");
                                           auto& s = start.Add<Tutorial_StartGame>();
                                           s.Tutorial = Ref<GameObject>(&slides);

                                           GameObject& end = Child(root, "Score");
                                           auto& sc = end.Add<ScoreScreen>();
                                           sc.score_text = Ref<Label>(&Child(end, "S").Add<Label>());
                                           sc.highscore_text = Ref<Label>(&Child(end, "H").Add<Label>());
                                           sc.confetti = Ref<GameObject>(&Child(end, "Confetti"));
                                           // Hidden at first, as is the camera below, so that a
                                           // test can tell whether OnEnd switched it on. The
                                           // confetti comes only with a new record.
                                           sc.confetti->SetActive(false);
                                           sc.cam = Ref<GameObject>(&Child(end, "Cam"));
                                           sc.cam->Add<Camera>();
                                           sc.cam->SetActive(false);
                                       }),
                     true);

class OldVariantsTest : public GameFixture {
protected:
    // This and the next helpers dereference a static without a check, so call them only while that
    // part exists. Once the score screen has ended the game, test the static itself, as the first
    // case does.
    GO321& Count() { return *GO321::_go; }
    std::string CountText() { return Count().GetComponent<Label>()->text(); }
    GameControllerClass& Game() { return *GameControllerClass::_game; }
    TimeBar& Bar() { return *TimeBar::_bar; }
    // Lets the shown clock catch up with the game's.
    void Settle(float clock) {
        // With iniciar off the game's clock stands still while the label catches up. The clock is
        // stored again before the last frame, so the text is worked out from exactly the wanted
        // value.
        Game().iniciar = false;
        Game().tiempoRestante = clock;
        Frames(200);
        Game().tiempoRestante = clock;
        Frames(1);
    }
};

TEST_F(OldVariantsTest, SlidesCountInBarPauseAndScore) {
    LoadGame(kOldGame, true);
    ASSERT_TRUE(GameLoader::_gl && GameLoader::_gl->current_game);
    GameObject& game = *GameLoader::_gl->current_game;
    EXPECT_FALSE(game.activeSelf());
    auto* slides = world().FindObjectOfType<Tutorial>();
    ASSERT_NE(slides, nullptr);
    EXPECT_EQ(slides->progress_text->text(), "1/2");
    slides->NEXT_click();
    Frames(1);
    EXPECT_EQ(slides->progress_text->text(), "2/2");

    // Stored for the end of this test: the 7 hits set further down beat this 5, which makes OnEnd
    // announce a new record.
    Prefs::SetInt("highscore_bix90", 5);
    world().FindObjectOfType<Tutorial_StartGame>()->OnPointerClick(PointerEvent{});
    Frames(1);
    EXPECT_EQ(world().FindObjectOfType<Tutorial>(), nullptr);  // the slides are gone
    ASSERT_TRUE(GO321::_go);
    EXPECT_EQ(CountText(), "3");
    Seconds(0.9);
    EXPECT_EQ(CountText(), "3");
    // Each number lasts one second and is checked shortly after it appears. 0.9 s, then twice 0.2
    // + 0.8 s, then the 0.2 s after the loop make 3.1 s, just inside "BIX".
    for (const char* shown : {"2", "1"}) {
        Seconds(0.2);
        EXPECT_EQ(CountText(), shown);
        Seconds(0.8);
    }
    Seconds(0.2);
    EXPECT_EQ(CountText(), "BIX");
    Seconds(0.2);  // "BIX" stays half a second
    EXPECT_FALSE(game.activeSelf());
    // The steps now add up to 3.5 s, and the single frame run after the click carries the count
    // past its end at 3 + 0.5 s.
    Seconds(0.2);
    EXPECT_TRUE(game.activeSelf());
    EXPECT_FALSE(Count().gameObject().activeSelf());
    EXPECT_TRUE(Bar().time_ui->gameObject().activeSelf());
    EXPECT_TRUE(Bar().score_ui->gameObject().activeSelf());

    Frames(2);
    EXPECT_EQ(Bar().time_ui->text(), "--:--");  // the demo level has no clock
    // Leaves the demo level, since the label shows dashes until then.
    Game().nivel = 1;
    // Rounds to the nearest second, with a half going to the even one: 30.5 gives 30 but 31.5
    // gives 32. Keep 12.2 last, because the width and arcade checks below start from it.
    struct Case {
        float clock;
        const char* shown;
    } cases[] = {{30.5f, "30"}, {31.5f, "32"}, {12.2f, "12"}};
    for (auto& c : cases) {
        Settle(c.clock);
        EXPECT_EQ(Bar().time_ui->text(), c.shown) << c.clock;
    }
    // 600 * 12.2 / 60 = 122 units.
    EXPECT_FLOAT_EQ(Bar().FrontBar->size.x, 600 * 12.2f / 60);

    Bar().arcade = true;
    Game().aciertos_totales = 7;
    // The clock moves to 40 but the label must keep its old "12", which shows that arcade mode
    // leaves it untouched. The score label does follow the hits.
    Settle(40);
    EXPECT_EQ(Bar().time_ui->text(), "12");  // arcade shows no time
    EXPECT_EQ(Bar().score_ui->text(), "7");

    // Kept because pausing shrinks the game to scale 0, and the second call has to bring back this
    // size.
    const Vector3 scale = Game().transform().localScale;
    Bar().PauseUnpause();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Bar().pause_ui->activeSelf());
    EXPECT_FLOAT_EQ(Game().transform().localScale.x, 0);
    const float clock = Game().tiempoRestante;
    Bar().PauseUnpause();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Bar().pause_ui->activeSelf());
    EXPECT_FLOAT_EQ(Game().transform().localScale.x, scale.x);
    EXPECT_EQ(Game().tiempoRestante, clock);  // no cost for pausing

    // The reference stays good after OnEnd because the score screen outlives the game. The frame
    // after it lets the game and the bar go, and only then do their statics read as empty.
    ScoreScreen& end = *ScoreScreen::_score;
    end.OnEnd();
    Frames(1);
    EXPECT_EQ(end.score_text->text(), "7");
    EXPECT_EQ(end.highscore_text->text(), "\xc2\xa1Nuevo highscore!");
    EXPECT_TRUE(end.confetti->activeSelf());
    EXPECT_TRUE(end.cam->activeSelf());
    EXPECT_FALSE(GameControllerClass::_game);
    EXPECT_FALSE(TimeBar::_bar);
}

TEST_F(OldVariantsTest, ScoreScreenShowsTheKeptHighscore) {
    LoadGame(kOldGame, true);
    Prefs::SetInt("highscore_bix90", 9);
    // The game is still asleep behind its slides, yet its controller can already be reached. Four
    // hits stay below the stored 9, so the old best is shown and the confetti stays off.
    Game().aciertos_totales = 4;
    ScoreScreen::_score->OnEnd();
    EXPECT_EQ(ScoreScreen::_score->highscore_text->text(), "Highscore: 9");
    EXPECT_FALSE(ScoreScreen::_score->confetti->activeSelf());
}

TEST_F(OldVariantsTest, InitAfterAFinishedCountStartsTheGameAgainAfterASecond) {
    LoadGame(kOldGame, true);
    world().FindObjectOfType<Tutorial_StartGame>()->OnPointerClick(PointerEvent{});
    // Longer than the 3.5 s of a full count, so the game is running before the test puts it back
    // to sleep by hand.
    Seconds(4);
    GameObject& game = *GameLoader::_gl->current_game;
    ASSERT_TRUE(game.activeSelf());
    game.SetActive(false);
    // Init shows "3" again, but the game wakes after one second and not after a full count: still
    // asleep at 0.9 s, awake at 1.1 s.
    Count().Init();
    EXPECT_EQ(CountText(), "3");
    Seconds(0.9);
    EXPECT_FALSE(game.activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(game.activeSelf());
}

}  // namespace
}  // namespace bix::test
