// The in-game bar in a real game scene: clock label, demo, pauses and their cost, Retry by payment.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/NTimeBar.h"
#include "game/gameplay/pop_no_vidas.h"
#include "platform/core/Time.h"
#include "platform/render/Label.h"

namespace bix::test {
namespace {

// Game 2 is played in a loaded scene while the tests press the bar's buttons and set the
// controller's clock directly. LoadGame without slides starts in the demo level, where the clock
// label reads DEMO and pauses are free, so most cases call PastDemo first. The bar takes its facts
// from three places: the clock from the controller, lives and shield from the profile, and event
// attempts from Prefs. A retry or exit only requests a scene, and the frames stepped afterwards
// carry out the change.
class TimeBarTest : public GameFixture {
protected:
    GameControllerClass& Game() { return *GameControllerClass::_game; }
    // Reads the static at every call, so after a reload it gives the new scene's bar; do not keep
    // the reference across one.
    NTimeBar& Bar() { return *NTimeBar::_bar; }
    // Leaves the demo level as a player would: hits until the level goes up.
    void PastDemo() {
        while (Game().nivel < 1) Game().Acierto();
    }
};

TEST_F(TimeBarTest, ClockLabelFollowsTheGame) {
    LoadGame(2);
    ASSERT_TRUE(GameControllerClass::_game);
    Frames(2);
    EXPECT_EQ(Bar().clockText(), "DEMO");
    PastDemo();
    Game().iniciar = false;  // the clock holds still while the label catches up
    // The label rounds up to whole seconds: 59.2 shows as 01:00, exactly 59 as 00:59 and 12.5 as
    // 00:13.
    struct Case {
        float clock;
        const char* label;
    } cases[] = {{61, "01:01"}, {59.2f, "01:00"}, {59, "00:59"}, {12.5f, "00:13"}};
    for (auto& c : cases) {
        Game().tiempoRestante = c.clock;
        // The widest gap, from 59 to 12.5, is 46.5 s and needs 120 frames at 0.39 s each, so 150
        // are enough.
        Frames(150);  // the shown clock moves at most 0.39 s a frame
        Game().tiempoRestante = c.clock;
        Frames(1);
        EXPECT_EQ(Bar().clockText(), c.label) << c.clock;
    }
}

TEST_F(TimeBarTest, LastSecondsPulseOnEveryWholeSecond) {
    LoadGame(2);
    PastDemo();
    Game().tiempoRestante = 12;
    Frames(30);
    int before = Bar().pulses();
    // The clock is written before every frame, so the descent follows these values and not the
    // game's own countdown.
    for (int i = 0; i < 270; ++i) {
        Game().tiempoRestante = 12 - static_cast<float>(i) / 60;  // 12 s down to 7.5 s
        Frames(1);
    }
    EXPECT_EQ(Bar().pulses() - before, 3);  // passing 10, 9 and 8; passing 11 is above 10.5
}

TEST_F(TimeBarTest, PausesCostFromTheThirdAndDemoPausesAreFree) {
    LoadGame(2);
    Frames(2);
    Bar().PauseUnpause();  // demo: free and not counted
    EXPECT_EQ(Time::timeScale(), 0);
    Bar().PauseUnpause();
    EXPECT_EQ(Bar().times_paused, 0);
    PastDemo();
    std::vector<float> costs;
    // No frame runs inside this loop, so a change of the clock is the price of the pause alone.
    // The price is one second less than the pauses already counted, and never below 0: with 2
    // counted it is 1, with 4 it is 3.
    for (int i = 0; i < 5; ++i) {
        float before = Game().tiempoRestante;
        Bar().PauseUnpause();
        costs.push_back(before - Game().tiempoRestante);
        EXPECT_TRUE(Bar().paused());
        EXPECT_FLOAT_EQ(Game().transform().position().x, -100);  // the game leaves the screen
        Bar().PauseUnpause();
        EXPECT_EQ(Time::timeScale(), 1);
    }
    EXPECT_EQ(costs, (std::vector<float>{0, 0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(Game().transform().position().x, 0);
}

TEST_F(TimeBarTest, APauseThatEmptiesTheClockEndsTheGameInstead) {
    MakeProfile();
    LoadGame(2);
    PastDemo();
    Bar().times_paused = 4;  // the next pause costs 3 s
    Game().tiempoRestante = 2;
    // Reads as empty once the controller is destroyed, which lets the last check see the end of
    // the game.
    Ref<GameControllerClass> game(Game());
    Bar().PauseUnpause();
    // Time has to keep running, because the clock ends the game in the next frame.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Bar().paused());
    Frames(1);
    EXPECT_FALSE(game);  // ended by its clock
}

TEST_F(TimeBarTest, RetryOfferByProfile) {
    // A shield allows a retry without lives and needs no notice. A life allows it with a
    // disclaimer. With neither, RetryButt gives way to CensorButts.
    struct Case {
        const char* name;
        int vidas;
        float shield;
        const char* disclaimer;
        bool enabled;
    } cases[] = {
        {"shield, no lives", 0, 600, "", true},
        {"a life", 1, 0, "Global/RetryDisclaimer", true},
        {"nothing left", 0, 0, "Global/RetryWarning", false},
    };
    Bix& b = MakeProfile();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        b.vidas = c.vidas;
        b.shield = c.shield;
        LoadGame(2);
        PastDemo();
        Bar().PauseUnpause();
        EXPECT_EQ(Bar().disclaimerTerm(), c.disclaimer);
        EXPECT_EQ(Bar().retryEnabled(), c.enabled);
        EXPECT_EQ(Bar().RetryButt->activeSelf(), c.enabled);
        EXPECT_EQ(Bar().CensorButts->activeSelf(), !c.enabled);
        // Ends the pause, so the next case does not load its scene with time stopped.
        Bar().PauseUnpause();
    }
}

TEST_F(TimeBarTest, RetryChargesAndReloadsOrShowsNoLives) {
    Bix& b = MakeProfile(3, 1, 0);
    LoadGame(2);
    Bar().Retry();
    EXPECT_EQ(b.vidas, 0);  // a life spent
    EXPECT_EQ(Prefs::GetInt("REPLAY"), 1);
    EXPECT_TRUE(SceneManager::HasPending());
    // Carries out the pending reload, so the second Retry is pressed on a new bar with no lives
    // left.
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("REPLAY"), 0);  // the loader skipped the slides once
    EXPECT_TRUE(Sent("event Partidas_gasto Gasto=Vida"));

    Bar().Retry();  // nothing left
    EXPECT_FALSE(SceneManager::HasPending());
    EXPECT_TRUE(Bar().novidas_pop->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(b.popup_block, 1);
    EXPECT_TRUE(Sent("event Partidas_gasto Gasto=Bloqueo"));
}

TEST_F(TimeBarTest, RetryInAnEventSpendsAnAttempt) {
    // No lives and no shield, yet the first retry goes through, because an event is paid for with
    // attempts.
    MakeProfile(3, 0, 0);
    Prefs::SetInt("intentos", 1);
    LoadGame(2, false, kEventGameScene);
    Bar().Retry();
    EXPECT_EQ(Prefs::GetInt("intentos"), 0);
    EXPECT_TRUE(SceneManager::HasPending());
    Frames(3);
    Bar().Retry();  // no attempt left: only the shake, and no pop-up in an event
    EXPECT_FALSE(SceneManager::HasPending());
    EXPECT_FALSE(Bar().novidas_pop->transform().parent()->gameObject().activeSelf());
}

TEST_F(TimeBarTest, ExitsStoreTheMenuPages) {
    // The same Exit leads to page 3 from a normal game and to page 4 from an event, hence the
    // scene in each case.
    struct Case {
        void (NTimeBar::*exit)();
        int scene, menu, goTo;
    } cases[] = {{&NTimeBar::Exit, kGameScene, 2, 3},
                 {&NTimeBar::Exit, kEventGameScene, 2, 4},
                 {&NTimeBar::ExitHom, kGameScene, 2, 2},
                 {&NTimeBar::GoShop, kGameScene, 0, 0},
                 {&NTimeBar::GoLogros, kGameScene, 0, -1}};
    for (auto& c : cases) {
        LoadGame(2, false, c.scene);
        // Stops time as a pause would, to prove that each exit sets it running again before the
        // menu loads.
        Time::set_timeScale(0);
        (Bar().*c.exit)();
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(Prefs::GetInt("MENU"), c.menu);
        EXPECT_EQ(Prefs::GetInt("MenuGoTo"), c.goTo);
        Frames(2);
        EXPECT_EQ(SceneManager::activeIndex(), kMenuScene);
    }
}

}  // namespace
}  // namespace bix::test

namespace bix::test {
namespace {

TEST_F(TimeBarTest, NoLivesCountdownShowsTheTimeToTheNextLife) {
    Bix& b = MakeProfile(3, 1, 0);
    // Whole half hours are left out of the text: 2600 - 1800 = 800 s gives 13:20, and 5399 - 2 *
    // 1800 = 1799 s gives 29:59. 100 s stays 1:40, with no leading zero on the minutes.
    struct Case {
        int vidas;
        float next_vida;
        const char* shown;
    } cases[] = {{1, 2600, "13:20"}, {2, 100, "1:40"}, {0, 5399, "29:59"}};
    LoadGame(2);
    for (auto& c : cases) {
        b.vidas = c.vidas;
        b.next_vida = c.next_vida;
        Bar().novidas_pop->GamePop();
        Frames(40);  // the countdown refreshes every half second
        EXPECT_EQ(Bar().novidas_pop->vida_timer->text(), c.shown) << c.next_vida;
        // Closing the pop-up must release popup_block before the next case opens it again.
        Bar().novidas_pop->AdClose();
        EXPECT_EQ(b.popup_block, 0);
    }
}

}  // namespace
}  // namespace bix::test
