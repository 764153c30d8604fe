// The emotion game in play: the spawn clock, choosing an emotion, hits, wrong taps, time-outs, the full
// pool and the pace at high levels.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/emotionstickers/EmotionActBtn.h"
#include "minigames/emotionstickers/EmotionBixSticker.h"
#include "minigames/emotionstickers/EmotionStickers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/TapArea.h"
#include "platform/render/Sprite.h"

namespace bix::test {
namespace {

// Builds a small emotion game by hand and plays it by letting time pass and calling Tap on buttons
// and stickers. Make wires the game, its sticker pool and four buttons, and the tests then read
// their public state. The pool is judged by the active flag of its objects: a hidden sticker is a
// free spot. Tests that count errors call Started after Make, because the game begins in a demo
// level where errors are free.
class EmotionStickersTest : public GameFixture {
protected:
    EmotionStickers& Make(int spots = 3) {
        // The fixed seed makes the draws of spot, emotion and image repeat from run to run.
        Random::InitState(17);
        // Batching lets the references between game, stickers and buttons be filled in before the
        // components wake.
        world().BeginBatch();
        GameObject& root = world().Create("Emotions");
        auto& g = root.Add<EmotionStickers>();
        // The position in this list is the emotion's index, which must match the button ids 0 to 3
        // given below.
        for (const char* e : {"happy", "sad", "angry", "surprised"})
            g.emotions.push_back({e, std::string(e) + "_1.svg", std::string(e) + "_2.svg", "", ""});
        for (int i = 0; i < spots; ++i) {
            GameObject& s = world().Create("Sticker" + std::to_string(i), &root.transform());
            auto& st = s.Add<EmotionBixSticker>();
            st.ctrl = Ref<EmotionStickers>(g);
            st.collider = Ref<TapArea>(s.Add<TapArea>(TapArea::Shape::Box, Vector2{0.3f, 0.3f}));
            GameObject& face = world().Create("Face", &s.transform());
            st.sticker_svg = Ref<Sprite>(face.Add<Sprite>("", Vector2{0.3f, 0.3f}));
            GameObject& bar = world().Create("Time", &s.transform());
            // A height other than 1 lets a test notice if the bar's update overwrites y along with
            // x.
            bar.transform().localScale = {1, 0.5f, 1};
            st.fill_time = &bar.transform();
            // A full bar has an x scale of 2, so half the life left gives 1.
            st.max_fill_scale = 2;
            s.SetActive(false);
            g.sticker_objs.push_back(Ref<GameObject>(s));
        }
        for (int i = 0; i < 4; ++i) {
            GameObject& b = world().Create("Btn" + std::to_string(i), &root.transform());
            auto& a = b.Add<EmotionActBtn>();
            a.id = i;
            a.ctrl = Ref<EmotionStickers>(g);
            a.on = "on.svg";
            a.off = "off.svg";
            a.btn_svg = Ref<Sprite>(b.Add<Sprite>("off.svg", Vector2{0.2f, 0.2f}));
            g.act_btns.push_back(Ref<EmotionActBtn>(a));
        }
        world().EndBatch();
        Frames(1);
        return g;
    }
    // The index follows creation order and isn't checked, so it must stay below the spots passed
    // to Make.
    EmotionBixSticker& Sticker(EmotionStickers& g, int i) {
        return *g.sticker_objs[static_cast<size_t>(i)]->GetComponent<EmotionBixSticker>();
    }
    int Shown(EmotionStickers& g) {
        int n = 0;
        for (auto& s : g.sticker_objs) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    // Frames until a sticker shows, at most ten seconds.
    EmotionBixSticker* UntilShown(EmotionStickers& g) {
        // A sticker that is already showing is returned without running a frame. If the limit
        // passes, the result is null, so callers assert on it.
        for (int i = 0; i < 600 && !FirstShown(g); ++i) Frames(1);
        return FirstShown(g);
    }
    // Picks the lowest pool position that is active, which need not be the sticker that appeared
    // first.
    EmotionBixSticker* FirstShown(EmotionStickers& g) {
        for (auto& s : g.sticker_objs)
            if (s->activeSelf()) return s->GetComponent<EmotionBixSticker>();
        return nullptr;
    }
    // Past the demo level, so errors cost time and are counted.
    void Started(EmotionStickers& g, int nivel = 1) {
        // The level goes in before SetData, which works out the values for that level.
        g.nivel = nivel;
        g.iniciar = true;
        g.SetData();
    }
};

TEST_F(EmotionStickersTest, FirstStickerAfterThreeSecondsThenEveryInterval) {
    auto& g = Make();
    EXPECT_EQ(EmotionStickers::_GameController.get(), &g);
    // -1 stands for no emotion chosen yet.
    EXPECT_EQ(g.emotion_equip, -1);
    // The checks at 2.9 s and 3.1 s bracket the first spawn at 3 s.
    Seconds(2.9);
    EXPECT_EQ(Shown(g), 0);
    Seconds(0.2);
    ASSERT_EQ(Shown(g), 1);
    EXPECT_FLOAT_EQ(g.spawn_time, 3);
    EmotionBixSticker* st = FirstShown(g);
    EXPECT_FLOAT_EQ(st->wait_time, 10);
    EXPECT_GE(st->idx, 0);
    EXPECT_LT(st->idx, 4);
    const auto& e = g.emotions[static_cast<size_t>(st->idx)];
    EXPECT_TRUE(st->sticker_svg->path() == e.svg1 || st->sticker_svg->path() == e.svg2);
    EXPECT_TRUE(st->collider->enabled());
    // Now at 5.9 s, just short of the second spawn at 6 s; the next step reaches 6.2 s.
    Seconds(2.8);
    EXPECT_EQ(Shown(g), 1);
    Seconds(0.3);
    EXPECT_EQ(Shown(g), 2);
}

TEST_F(EmotionStickersTest, BarShrinksWithTheLifeAndKeepsItsHeight) {
    auto& g = Make(1);
    Seconds(3.1);
    auto& st = Sticker(g, 0);
    ASSERT_TRUE(st.gameObject().activeSelf());
    Seconds(5);
    // The sticker appeared at about 3 s and it is now 8.1 s, so around 4.9 s of its 10 remain,
    // giving a bar scale near 0.98.
    EXPECT_NEAR(st.t, 10 - 5.0f, 0.15f);
    EXPECT_NEAR(st.fill_time->localScale.x, st.t / 10 * 2, 1e-4);
    EXPECT_FLOAT_EQ(st.fill_time->localScale.y, 0.5f);
}

TEST_F(EmotionStickersTest, ButtonsChooseTheEmotion) {
    auto& g = Make();
    g.act_btns[2]->Tap();
    EXPECT_EQ(g.emotion_equip, 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.act_btns[i]->isOn(), i == 2) << i;
        EXPECT_EQ(g.act_btns[i]->btn_svg->path(), i == 2 ? "on.svg" : "off.svg") << i;
    }
    g.act_btns[2]->Tap();  // the chosen button again changes nothing
    EXPECT_EQ(g.emotion_equip, 2);
    EXPECT_TRUE(g.act_btns[2]->isOn());
    g.act_btns[0]->Tap();
    EXPECT_EQ(g.emotion_equip, 0);
    EXPECT_TRUE(g.act_btns[0]->isOn());
    EXPECT_FALSE(g.act_btns[2]->isOn());
}

TEST_F(EmotionStickersTest, TapsBeforeAChoiceAndWrongTapsAreErrorsThatKeepTheSticker) {
    auto& g = Make();
    Started(g);
    Seconds(3.1);
    EmotionBixSticker* st = FirstShown(g);
    ASSERT_NE(st, nullptr);
    const float before = g.tiempoRestante;
    st->Tap();  // nothing chosen yet
    EXPECT_EQ(g.TOI->errores, 1);
    EXPECT_TRUE(st->gameObject().activeSelf());
    // The next index, wrapping from 3 to 0, is a valid button that is sure to be wrong for this
    // sticker.
    g.act_btns[(st->idx + 1) % 4]->Tap();
    st->Tap();
    st->Tap();  // the same sticker can cost several errors
    EXPECT_EQ(g.TOI->errores, 3);
    // Each of the three errors costs 1 s at level 1. No frame runs between the taps, so the clock
    // itself adds nothing.
    EXPECT_NEAR(g.tiempoRestante, before - 3, 0.05f);
    EXPECT_TRUE(st->gameObject().activeSelf());
    EXPECT_TRUE(st->collider->enabled());
    EXPECT_EQ(g.aciertos, 0);
}

TEST_F(EmotionStickersTest, RightTapsCollectAndThreeHitsRaiseTheLevel) {
    auto& g = Make();
    // The demo level: three hits leave it and start the clock.
    for (int hit = 1; hit <= 3; ++hit) {
        // A collected sticker is inactive, so this waits for another one rather than returning the
        // last.
        EmotionBixSticker* st = UntilShown(g);
        ASSERT_NE(st, nullptr) << hit;
        g.act_btns[st->idx]->Tap();
        st->Tap();
        EXPECT_FALSE(st->gameObject().activeSelf()) << hit;
        EXPECT_FALSE(st->collider->enabled()) << hit;
    }
    EXPECT_EQ(g.nivel, 1);
    EXPECT_TRUE(g.iniciar);
    EmotionBixSticker* st = UntilShown(g);
    ASSERT_NE(st, nullptr);
    const float before = g.tiempoRestante;
    g.act_btns[st->idx]->Tap();
    st->Tap();
    // A hit at level 1 is worth 0.75 s.
    EXPECT_NEAR(g.tiempoRestante, before + 0.75f, 0.05f);
    // Only the fourth hit counts towards the total; the three from the demo level give no score.
    EXPECT_EQ(g.aciertos_totales, 1);
    EXPECT_EQ(g.TOI->errores, 0);
}

TEST_F(EmotionStickersTest, AStickerThatRunsOutIsAnError) {
    auto& g = Make(1);
    Started(g);
    Seconds(3.1);
    auto& st = Sticker(g, 0);
    ASSERT_TRUE(st.gameObject().activeSelf());
    // The lifetimes expected in these tests fit 10 - 0.055 x level: 9.945 s here and 9.45 s at
    // level 10.
    EXPECT_NEAR(st.wait_time, 9.945f, 1e-4);  // level 1
    // It is now 12.8 s and the sticker is due to end at about 12.945 s; the next 0.3 s carries it
    // past that.
    Seconds(9.7);
    EXPECT_TRUE(st.gameObject().activeSelf());
    EXPECT_EQ(g.TOI->errores, 0);
    Seconds(0.3);
    EXPECT_FALSE(st.gameObject().activeSelf());
    EXPECT_FALSE(st.collider->enabled());
    EXPECT_EQ(g.TOI->errores, 1);
}

TEST_F(EmotionStickersTest, AFullPoolTriesAgainSooner) {
    auto& g = Make(3);
    Seconds(9.1);  // stickers at 3, 6 and 9 s fill the pool
    ASSERT_EQ(Shown(g), 3);
    // The tries at 12 s and 12.96 s find no spot; the first sticker runs out at 13 s.
    Seconds(4);
    EXPECT_EQ(Shown(g), 2);
    // The next try comes 0.32 x 3 s after the last one, not a whole interval later.
    Seconds(0.9);
    EXPECT_EQ(Shown(g), 3);
}

TEST_F(EmotionStickersTest, EverySpawnSetsTheLifetimeOfStickersAlreadyShown) {
    auto& g = Make(3);
    Seconds(3.1);
    EmotionBixSticker* first = FirstShown(g);
    ASSERT_NE(first, nullptr);
    // Changed without SetData: the spawn at 6 s must pick up the new level by itself.
    g.nivel = 10;
    Seconds(3);
    EXPECT_NEAR(g.spawn_time, 2.45f, 1e-4);
    // The loop covers the third sticker too, which is still hidden: the spawn writes the lifetime
    // to the whole pool.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Sticker(g, i).wait_time, 9.45f, 1e-4) << i;
    EXPECT_EQ(Shown(g), 2);
}

TEST_F(EmotionStickersTest, FromLevel55ATryComesEveryFrame) {
    // Four spots leave room for the two further spawns checked below.
    auto& g = Make(4);
    // The interval fits 3 - 0.055 x level: 0.03 s at level 54, but -0.025 s at 55, so there is
    // nothing left to wait for.
    Started(g, 55);
    Seconds(3);
    Frames(1);
    const int first = Shown(g);
    ASSERT_GE(first, 1);
    Frames(2);
    EXPECT_EQ(Shown(g), first + 2);  // no wait between two tries
    EXPECT_EQ(g.TOI->errores, 0);
}

TEST_F(EmotionStickersTest, FromLevel182AStickerDiesAtItsFirstFrame) {
    auto& g = Make(1);
    // By the same slope the lifetime is 10 - 10.01 = -0.01 s here, while level 181 still leaves
    // 0.045 s.
    Started(g, 182);
    ASSERT_NE(UntilShown(g), nullptr);
    auto& st = Sticker(g, 0);
    EXPECT_LE(st.wait_time, 0);
    EXPECT_EQ(g.TOI->errores, 0);
    // Each frame the sticker times out, and the spawn that comes every frame shows it again.
    Frames(1);
    EXPECT_EQ(g.TOI->errores, 1);
    // With a lifetime at or below zero the ratio of time left to lifetime has no meaning, so the
    // bar must simply be empty.
    EXPECT_FLOAT_EQ(st.fill_time->localScale.x, 0);
    Frames(5);
    EXPECT_EQ(g.TOI->errores, 6);
}

TEST_F(EmotionStickersTest, APausedGameTakesNoTaps) {
    auto& g = Make();
    Started(g);
    Seconds(3.1);
    EmotionBixSticker* st = FirstShown(g);
    ASSERT_NE(st, nullptr);
    Time::set_timeScale(0);
    // This is the right button for the sticker, so if both taps got through, the sticker would be
    // collected and hidden.
    g.act_btns[st->idx]->Tap();
    st->Tap();
    Time::set_timeScale(1);
    EXPECT_EQ(g.emotion_equip, -1);
    // A sticker tap with no emotion chosen normally counts as an error, so zero shows that the tap
    // itself was ignored.
    EXPECT_EQ(g.TOI->errores, 0);
    EXPECT_TRUE(st->gameObject().activeSelf());
}

}  // namespace
}  // namespace bix::test
