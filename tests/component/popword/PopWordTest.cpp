// Pop the word in its game scene: the pool, the first set, right and wrong taps, the popped balloons
// hiding themselves and the next set coming up, and the ladder of sets.
#include <gtest/gtest.h>

#include <set>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/popword/BaloonBix.h"
#include "minigames/popword/PopWordBix.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/TapArea.h"
#include "platform/text/UnicodeText.h"

namespace bix::test {
namespace {

class PopWordTest : public GameFixture {
protected:
    PopWordBix& Start() {
        Random::InitState(4);
        LoadGame(15);
        PopWordBix* g = PopWordBix::_game.get();
        EXPECT_NE(g, nullptr);
        return *g;
    }
    std::vector<BaloonBix*> Shown(PopWordBix& g) {
        std::vector<BaloonBix*> out;
        for (auto& b : g.Bixs)
            if (b && b->gameObject().activeSelf()) out.push_back(b.get());
        return out;
    }
    BaloonBix* Showing(PopWordBix& g, bool next) {
        for (BaloonBix* b : Shown(g))
            if (b->box->enabled() && (b->Text() == g.current_strings[g.current_order]) == next) return b;
        return nullptr;
    }
};

TEST_F(PopWordTest, FirstSetIsThreeDistinctLettersOnTheTopRow) {
    PopWordBix& g = Start();
    EXPECT_EQ(Prefs::GetInt("j15"), 1);
    ASSERT_EQ(g.Bixs.size(), 9u);
    auto shown = Shown(g);
    ASSERT_EQ(shown.size(), 3u);
    std::set<std::string> texts;
    for (BaloonBix* b : shown) {
        texts.insert(b->Text());
        EXPECT_FLOAT_EQ(b->transform().localPosition.y, 0.75f) << "one row";
        EXPECT_EQ(UnicodeText::CodePoints(b->Text()), 1u);
    }
    EXPECT_EQ(texts.size(), 3u);
    EXPECT_EQ(g.current_strings.size(), 3u);
    EXPECT_TRUE(std::is_sorted(g.current_strings.begin(), g.current_strings.end()));
}

TEST_F(PopWordTest, AWrongTapCountsAnErrorAndTheRightBalloonIsStillExpected) {
    PopWordBix& g = Start();
    g.iniciar = true;  // past the demo level, where a mistake costs time
    float clock = g.tiempoRestante;
    Frames(30);
    BaloonBix* wrong = Showing(g, false);
    ASSERT_NE(wrong, nullptr);
    wrong->Tap();
    EXPECT_EQ(g.TOI->errores, 1);
    EXPECT_LT(g.tiempoRestante, clock - 2.0f) << "2.1 s less at the first row";
    EXPECT_EQ(g.current_order, 0);
    EXPECT_TRUE(wrong->gameObject().activeSelf()) << "it floats on";
    EXPECT_TRUE(wrong->box->enabled());
    BaloonBix* right = Showing(g, true);
    ASSERT_NE(right, nullptr);
    right->Tap();
    EXPECT_EQ(g.aciertos, 1);
    EXPECT_EQ(g.current_order, 1);
    EXPECT_FALSE(right->box->enabled()) << "a popped balloon takes no second tap";
    Seconds(0.5);
    EXPECT_FALSE(right->gameObject().activeSelf()) << "hidden at the end of its burst";
}

TEST_F(PopWordTest, PoppedSetsBringTheNextAndTheLadderGrows) {
    PopWordBix& g = Start();
    Frames(30);
    std::vector<int> steps;
    // Every set popped without a mistake; the ladder moves a step a set only while the level is ahead.
    for (int set = 0; set < 20 && g.last_level < 3; ++set) {
        SCOPED_TRACE(set);
        steps.push_back(g.last_level);
        int n = static_cast<int>(g.current_strings.size());
        EXPECT_EQ(n, g.balloons);
        for (int i = 0; i < n; ++i) {
            BaloonBix* b = Showing(g, true);
            ASSERT_NE(b, nullptr);
            b->Tap();
        }
        Seconds(0.5);
        EXPECT_EQ(static_cast<int>(Shown(g).size()), g.balloons) << "the next set came up";
        if (g.last_level == 2) {
            for (BaloonBix* b : Shown(g))
                EXPECT_EQ(UnicodeText::CodePoints(b->Text()), 2u) << "two-letter words";
        }
    }
    EXPECT_TRUE(g.iniciar) << "the demo level's three letters started the clock";
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i] - steps[i - 1], 1);
    ASSERT_EQ(g.last_level, 3);
    // Four letters: three on the top row and one at the left of the second.
    ASSERT_EQ(Shown(g).size(), 4u);
    EXPECT_TRUE(g.Bixs[3]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(g.Bixs[3]->transform().localPosition.x, -1.5f);
    EXPECT_FLOAT_EQ(g.Bixs[3]->transform().localPosition.y, -0.625f);
    EXPECT_FLOAT_EQ(g.Bixs[0]->transform().localPosition.y, 2.625f);
}

}  // namespace
}  // namespace bix::test
