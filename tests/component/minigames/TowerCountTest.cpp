// The running-total game with its keypad: right and wrong totals, the wait after a mistake, the pile.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/keypads/sKeyPad.h"
#include "minigames/keypads/sKeyPad_button.h"
#include "minigames/towercount/TowerCount.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"

namespace bix::test {
namespace {

// Builds a small running-total game by hand, types totals on its keypad and checks how the total,
// the score and the pile react as time passes. Make() wires the objects and runs the first frame;
// tests then wait 4.6 seconds, because the first step to add or subtract comes only after a
// reading time. Type() presses the digits and confirms them, which scores the answer at once,
// while the results of a mistake arrive later. Two right answers complete the demo level and start
// the clock, so tests about scoring or errors give those first.
class TowerCountTest : public GameFixture {
protected:
    TowerCount& Make() {
        // The fixed seed makes the start number and the steps the same on every run.
        Random::InitState(5);
        world().BeginBatch();
        GameObject& root = world().Create("TowerCount");
        auto& g = root.Add<TowerCount>();
        g.ladder = {{1, 2, 3}, {5, 10, 15}, 2, 5};
        GameObject& pad = world().Create("Keypad", &root.transform());
        keypad = &pad.Add<sKeyPad>();
        g.input = Ref<sKeyPad>(*keypad);
        canvas = &world().Create("Canvas", &root.transform());
        g.canvas = Ref<GameObject>(*canvas);
        key = &world().Create("Key1", &canvas->transform());
        g.Keyboard.push_back(Ref<GameObject>(*key));
        back = &world().Create("Back", &root.transform());
        front = &world().Create("Front", &root.transform());
        g.back_zanuis = Ref<GameObject>(*back);
        g.front_zanuis = Ref<GameObject>(*front);
        // The keypad, canvas and pile references are all set before the batch ends, and the frame
        // after it lets the game start before a test reads it.
        world().EndBatch();
        Frames(1);
        return g;
    }
    void Type(TowerCount& g, int value) {
        // Presses one digit at a time, so 12 becomes 1 then 2. The value must not be negative,
        // since a minus sign would be turned into a key number too.
        for (char ch : std::to_string(value)) keypad->Press(ch - '0');
        g.CheckInput();
    }
    // Filled by Make() and owned by the world, so they are null until a test has called it.
    sKeyPad* keypad = nullptr;
    GameObject *canvas = nullptr, *key = nullptr, *back = nullptr, *front = nullptr;
};

TEST_F(TowerCountTest, StartNumberThenStepsAfterReadingTime) {
    auto& g = Make();
    int start = g.total();
    EXPECT_GE(start, 1);
    EXPECT_LE(start, 9);
    EXPECT_EQ(g.moonText(), std::to_string(start));
    EXPECT_FALSE(key->activeSelf());  // the keys wait for the first step
    // No step at 4.4 seconds and one by 4.6 brackets the reading time, which is why the other
    // tests wait 4.6.
    Seconds(4.4);
    EXPECT_TRUE(g.stepText().empty());
    Seconds(0.2);
    ASSERT_FALSE(g.stepText().empty());
    EXPECT_TRUE(key->activeSelf());
    // step() gives the size without a sign, and the direction shows only in the text: from 7 with
    // a step of 2, "+" gives 9 and "-" gives 5.
    int expected = g.stepText()[0] == '+' ? start + g.step() : start - g.step();
    EXPECT_EQ(g.total(), expected);
    EXPECT_GE(g.total(), 1);
}

TEST_F(TowerCountTest, RightAnswersBringTheNextStepAndLeaveTheDemoLevel) {
    auto& g = Make();
    Seconds(4.6);
    int before = g.step();
    Type(g, g.total());
    EXPECT_EQ(g.aciertos, 1);
    EXPECT_TRUE(keypad->input.empty());
    Type(g, g.total());  // the second right answer completes the demo row
    EXPECT_EQ(g.nivel, 1);
    EXPECT_TRUE(g.iniciar);
    // Hits in the demo level complete its row but do not enter the total score; the next right
    // answer is the first that does.
    EXPECT_EQ(g.aciertos_totales, 0);
    Type(g, g.total());
    EXPECT_EQ(g.aciertos_totales, 1);
    EXPECT_FLOAT_EQ(g.tiempoRestante, 64);
    EXPECT_NE(g.step(), before);
}

TEST_F(TowerCountTest, WrongAnswerShowsTheTotalAndWaits) {
    auto& g = Make();
    Seconds(4.6);
    Type(g, g.total());
    Type(g, g.total());  // clock running from here
    int total = g.total();
    int step = g.step();
    Type(g, total + 1);
    EXPECT_EQ(g.templeTrigger(), "Error");
    EXPECT_EQ(g.moonText(), std::to_string(total));
    EXPECT_EQ(g.TOI->errores, 0);
    Seconds(0.25);
    EXPECT_EQ(g.TOI->errores, 1);  // counted 0.19 s after the answer

    // 0.25 and 3.1 make 3.35 seconds since the answer, just short of the 3.5 second wait; the 0.2
    // below takes it to 3.55, just past it.
    Seconds(3.1);
    EXPECT_EQ(g.step(), step);
    EXPECT_EQ(g.total(), total);
    Seconds(0.2);
    EXPECT_NE(g.total(), total);  // the next step came 3.5 s after the answer
    EXPECT_FALSE(g.waitingAfterError());
    Type(g, g.total());
    EXPECT_EQ(g.aciertos_totales, 1);
}

TEST_F(TowerCountTest, RightAnswerDuringTheWaitCountsAndTheDueStepStillComes) {
    auto& g = Make();
    Seconds(4.6);
    Type(g, g.total());
    Type(g, g.total());  // clock running from here
    int total = g.total();
    Type(g, total + 1);
    Seconds(1);
    EXPECT_EQ(g.moonText(), std::to_string(total));

    Type(g, total);  // the total on show, typed during the wait
    EXPECT_EQ(g.aciertos_totales, 1);
    int afterHit = g.total();
    EXPECT_NE(afterHit, total) << "the right answer brings its step at once";
    // 1 and 2.3 make 3.3 seconds since the mistake, so the delayed step is not due yet; the 0.3
    // below reaches 3.6. The early right answer does not cancel that step.
    Seconds(2.3);
    EXPECT_EQ(g.total(), afterHit);
    Seconds(0.3);
    EXPECT_NE(g.total(), afterHit) << "the step due 3.5 s after the mistake comes too";
    EXPECT_EQ(g.TOI->errores, 1);
}

TEST_F(TowerCountTest, EmptyConfirmAndTheNinthDigit) {
    auto& g = Make();
    Seconds(4.6);
    int total = g.total();
    // Confirming with nothing typed counts as neither right nor wrong: the total and the hits stay
    // as they were.
    g.CheckInput();
    EXPECT_EQ(g.total(), total);
    EXPECT_EQ(g.aciertos, 0);
    // Twelve presses leave nine digits, as those past the ninth are dropped; key -1 clears the
    // entry.
    for (int i = 0; i < 12; ++i) keypad->Press(7);
    EXPECT_EQ(keypad->input, "777777777");
    keypad->Press(-1);
    EXPECT_TRUE(keypad->input.empty());
}

TEST_F(TowerCountTest, PileGrowsAfterAdditionsAndSinksAfterErrors) {
    auto& g = Make();
    Seconds(4.6);
    float y0 = back->transform().localPosition.y;
    // Answer until an addition has been answered right.
    for (int i = 0; i < 20 && back->transform().localPosition.y <= y0; ++i) Type(g, g.total());
    EXPECT_GT(back->transform().localPosition.y, y0);
    float y1 = back->transform().localPosition.y;
    Type(g, g.total() + 3);
    // Both heights are measured from where the back part stood: with y1 at 0.3, the back goes to
    // 0.2 and the front to 0.25.
    EXPECT_NEAR(back->transform().localPosition.y, y1 - 0.1f, 1e-5);
    EXPECT_NEAR(front->transform().localPosition.y, y1 - 0.05f, 1e-5);
}

TEST_F(TowerCountTest, PauseHidesTheKeypadCanvas) {
    auto& g = Make();
    Seconds(4.6);
    g.OnPause();
    EXPECT_FALSE(canvas->activeSelf());
    g.OnUnpause();
    EXPECT_TRUE(canvas->activeSelf());
}

}  // namespace
}  // namespace bix::test

namespace bix::test {
namespace {

// Uses the plain fixture and the real template instead of Make(), so it checks the generated keys
// and their wiring.
TEST_F(GameFixture, TowerCountKeypadIsGeneratedWithItsDigits) {
    GameObject* root = Prefabs::Instantiate("Games/2");
    ASSERT_NE(root, nullptr);
    Seconds(4.6);  // the keys show with the first step
    for (int d = 0; d <= 9; ++d) {
        // Keys 1 to 4 are in the first row, 5 to 9 in the second, and 0 shares the third with
        // Clear.
        std::string row = d == 0 ? "Row3" : d <= 4 ? "Row1" : "Row2";
        Transform* key = root->transform().Find("Canvas/Keypad/" + row + "/Key" + std::to_string(d));
        ASSERT_NE(key, nullptr) << d;
        auto* b = key->gameObject().GetComponent<sKeyPad_button>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->no, d);
        EXPECT_EQ(key->Find("Text")->gameObject().GetComponent<Label>()->text(), std::to_string(d));
    }
    auto* pad = root->transform().Find("Canvas/Keypad")->gameObject().GetComponent<sKeyPad>();
    root->transform().Find("Canvas/Keypad/Row1/Key4")->gameObject().GetComponent<sKeyPad_button>()->Pressed();
    root->transform().Find("Canvas/Keypad/Row3/Key0")->gameObject().GetComponent<sKeyPad_button>()->Pressed();
    EXPECT_EQ(pad->input, "40");
    root->transform()
        .Find("Canvas/Keypad/Row3/Clear")
        ->gameObject()
        .GetComponent<sKeyPad_button>()
        ->Pressed();
    EXPECT_EQ(pad->input, "");
}

}  // namespace
}  // namespace bix::test
