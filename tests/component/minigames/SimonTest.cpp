// The sound-memory game played through its phases: listen, repeat, success, error and replay.
#include <gtest/gtest.h>

#include "component/gameplay/GameFixture.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/simon/MusicHolder.h"
#include "minigames/simon/SimonBix_control.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace bix::test {
namespace {

class SimonTest : public GameFixture {
protected:
    SimonBix_control& Make(bool fresh = false) {
        Random::InitState(21);
        world().BeginBatch();
        GameObject& root = world().Create("Simon");
        auto& g = root.Add<SimonBix_control>();
        g.sequences = fresh;
        for (int i = 0; i < 6; ++i) {
            GameObject& pad = world().Create("Pad" + std::to_string(i), &root.transform());
            auto& m = pad.Add<MusicHolder>();
            m.num = i;
            m.Control = Ref<SimonBix_control>(g);
            g.MusicHolders.push_back(Ref<MusicHolder>(m));
            g.positions.push_back(Vector3(-0.3f + 0.3f * static_cast<float>(i % 3), i < 3 ? 0.0f : -0.4f, 0));
        }
        world().EndBatch();
        return g;
    }
    MusicHolder& Pad(SimonBix_control& g, int num) { return *g.MusicHolders[num]; }
    // Waits until the pads take taps (the repeat phase), at most a few seconds.
    bool UntilRepeat(SimonBix_control& g) {
        for (int i = 0; i < 600; ++i) {
            if (g.titleText() == "Repeat!" && Pad(g, 0).clickable) return true;
            Frames(1);
        }
        return false;
    }
    int SoundsPlayed(SimonBix_control& g) {
        int n = 0;
        for (auto& p : g.MusicHolders) n += p->soundsPlayed();
        return n;
    }
};

TEST_F(SimonTest, GrowingSequenceSuccessAndError) {
    auto& g = Make();
    Frames(1);
    EXPECT_EQ(g.titleText(), "Listen!");
    EXPECT_TRUE(g.curtainsClosed());
    Pad(g, 0).Tap();  // not clickable while listening
    EXPECT_EQ(SoundsPlayed(g), 0);

    ASSERT_TRUE(UntilRepeat(g));
    ASSERT_EQ(g.sequence().size(), 1u);  // the first playback is one pad
    EXPECT_FALSE(g.curtainsClosed());
    EXPECT_EQ(SoundsPlayed(g), 1);
    const int first = g.sequence()[0];

    Pad(g, first).Tap();
    EXPECT_EQ(g.titleText(), "Good!");
    EXPECT_EQ(g.nivel, 1);                  // the first sequence ends the demo level
    EXPECT_FLOAT_EQ(g.tiempoRestante, 61);  // the clock starts from 61 s
    EXPECT_EQ(g.TOI->nivel, 1);
    Pad(g, first).Tap();  // a tap on a completed sequence is ignored
    EXPECT_EQ(g.nivel, 1);

    Frames(70);
    EXPECT_EQ(g.titleText(), "Listen!");
    ASSERT_TRUE(UntilRepeat(g));
    ASSERT_EQ(g.sequence().size(), 2u);  // the old pad and one new
    EXPECT_EQ(g.sequence()[0], first);
    EXPECT_NE(g.sequence()[1], first);
    const std::vector<int> two = g.sequence();

    // Wrong pad: the same sequence plays again, with no new pad.
    int wrong = (two[0] + 1) % 6;
    if (wrong == two[0]) wrong = (wrong + 1) % 6;
    Pad(g, wrong).Tap();
    EXPECT_EQ(g.titleText(), "Oh no!");
    EXPECT_FALSE(Pad(g, 0).clickable);
    Frames(80);
    EXPECT_EQ(g.titleText(), "Listen!");
    ASSERT_TRUE(UntilRepeat(g));
    EXPECT_EQ(g.sequence(), two);

    Pad(g, two[0]).Tap();
    Pad(g, two[1]).Tap();
    EXPECT_EQ(g.nivel, 2);
    EXPECT_TRUE(g.iniciar);            // the hit after the demo level started the clock
    EXPECT_EQ(g.aciertos_totales, 1);  // the first hit after the demo is not scored yet
}

TEST_F(SimonTest, PadsChangePlacesBeforeListening) {
    auto& g = Make();
    ASSERT_TRUE(UntilRepeat(g));
    std::vector<Vector3> before;
    for (auto& p : g.MusicHolders) before.push_back(p->transform().localPosition);
    Pad(g, g.sequence()[0]).Tap();
    Frames(120);
    std::vector<Vector3> after;
    for (auto& p : g.MusicHolders) after.push_back(p->transform().localPosition);
    EXPECT_NE(before, after);
    // Every pad still stands on its own place.
    for (size_t i = 0; i < after.size(); ++i)
        for (size_t j = i + 1; j < after.size(); ++j) EXPECT_NE(after[i], after[j]);
}

TEST_F(SimonTest, FreshSequencesFollowTheLevel) {
    auto& g = Make(true);
    ASSERT_TRUE(UntilRepeat(g));
    ASSERT_EQ(g.sequence().size(), 1u);
    Pad(g, g.sequence()[0]).Tap();
    EXPECT_EQ(g.nivel, 2);  // a base level-up (1 hit) and the game's own one
    Frames(200);
    ASSERT_TRUE(UntilRepeat(g));
    EXPECT_EQ(g.sequence().size(), 2u);  // level 2 plays two pads
}

}  // namespace
}  // namespace bix::test
