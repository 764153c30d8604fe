// The boxing rhythm game in its game scene: patterns drummed and punched back, the first tap, timing
// and side errors with their replays, three failed tries, the drummer's last row, and presses that
// must not count as punches.
#include <gtest/gtest.h>

#include <cmath>

#include "component/gameplay/GameFixture.h"
#include "minigames/punchpow/PunchPow.h"
#include "minigames/punchpow/PunchScript.h"
#include "minigames/punchpow/RithmController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace bix::test {
namespace {

class PunchPowTest : public GameFixture {
protected:
    PunchPow& Start() {
        LoadGame(19);
        auto* g = world().FindObjectOfType<PunchPow>();
        EXPECT_NE(g, nullptr);
        return *g;
    }
    RithmController& R(PunchPow& g) { return *g.rhythmCtrl; }
    PunchScript& Kick(PunchPow& g) { return *R(g)._kick; }
    // Waits for the player's turn, at most 20 s.
    bool UntilPlay(PunchPow& g) {
        for (int i = 0; i < 20 * 60; ++i) {
            if (R(g).status == "play") return true;
            Frames(1);
        }
        return false;
    }
    static int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds * 60)); }
    // One punch by key in its own frame.
    void Punch(int side) {
        Key k = side == 0 ? Key::Space : Key::Up;
        Input::InjectKey(k, true);
        Frames(1);
        Input::InjectKey(k, false);
    }
    // One press of the mouse (finger 0) on a world point, in its own frame.
    void Press(Vector3 world) {
        Input::InjectMousePosition(WorldView::Current().ToScreen(world));
        Input::InjectMouseButton(0, true);
        Frames(1);
        Input::InjectMouseButton(0, false);
    }
    // Punches the whole pattern back; the note at `lateAt` comes `late` seconds after its time.
    void Repeat(PunchPow& g, int lateAt = -1, float late = 0) {
        RithmController& r = R(g);
        std::vector<int> drums = r.L_DrumPattern;
        for (size_t i = 0; i < drums.size() && r.status == "play"; ++i) {
            if (i > 0)
                Frames(FramesFor(r.NoteLength(static_cast<int>(i) - 1) +
                                 (static_cast<int>(i) == lateAt ? late : 0)) -
                       1);
            Punch(drums[i]);
        }
    }
    bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(PunchPowTest, PatternsPunchedBackLeaveTheDemoAndStartTheClock) {
    auto& g = Start();
    EXPECT_EQ(g.HitsNeeded(), 2);
    EXPECT_FLOAT_EQ(g.SecondsPerError(), 0.15f);
    Seconds(2.3);
    EXPECT_EQ(R(g).status, "listen");
    EXPECT_FALSE(Kick(g).enabled());  // no taps while the clown drums
    ASSERT_TRUE(UntilPlay(g));
    EXPECT_EQ(R(g).L_DrumPattern.size(), R(g).L_Partitrura.size());
    EXPECT_EQ(R(g).notes(), R(g).L_niveles[0].maxNotes);
    EXPECT_TRUE(Kick(g).enabled());

    Repeat(g);
    EXPECT_EQ(R(g).status, "hit");
    EXPECT_FALSE(Kick(g).enabled());
    Frames(1);
    EXPECT_EQ(g.aciertos, 1);
    EXPECT_EQ(g.nivel, 0);
    EXPECT_FLOAT_EQ(g.tiempoRestante, 60);  // the demo level adds no time
    EXPECT_TRUE(g.ClownBoxer->IsInState("Hit"));

    ASSERT_TRUE(UntilPlay(g));
    Repeat(g);
    Frames(1);
    EXPECT_EQ(g.nivel, 1);
    EXPECT_TRUE(g.iniciar);
    EXPECT_EQ(g.aciertos_totales, 0);
    EXPECT_EQ(R(g).nivel, 1);  // two successes raise the drummer a row
    EXPECT_EQ(R(g).seguidos, 0);
    // The clock gets twice the time spent listening (from 1.5 s on) for a hit past the demo level.
    EXPECT_GT(g.tiempoRestante, 63);
    EXPECT_FLOAT_EQ(g.reward_time, 1.5f);

    ASSERT_TRUE(UntilPlay(g));
    EXPECT_EQ(R(g).notes(), R(g).L_niveles[1].maxNotes);
    EXPECT_FLOAT_EQ(R(g).BPM, R(g).L_niveles[1].BPM);
    Repeat(g);
    Frames(1);
    EXPECT_EQ(g.aciertos_totales, 1);
}

TEST_F(PunchPowTest, TheFirstTapIsNeverLate) {
    auto& g = Start();
    ASSERT_TRUE(UntilPlay(g));
    Seconds(6);  // longer than any note
    EXPECT_EQ(R(g).status, "play");
    Repeat(g);
    EXPECT_EQ(R(g).status, "hit");
}

TEST_F(PunchPowTest, ErrorsReplayTheSamePatternThenANewOneAfterThreeTries) {
    auto& g = Start();
    ASSERT_TRUE(UntilPlay(g));
    const std::vector<int> drums = R(g).L_DrumPattern;
    const std::vector<int> notes = R(g).L_Partitrura;
    ASSERT_GE(drums.size(), 2u);

    // 1: the wrong side.
    Punch(1 - drums[0]);
    EXPECT_EQ(R(g).status, "error");
    EXPECT_EQ(R(g).replay_times, 2);
    Frames(1);
    EXPECT_TRUE(Shown(g.FAIL1));
    EXPECT_FALSE(Shown(g.FAIL2));
    EXPECT_TRUE(g.BixBoxer->IsInState("Error"));
    ASSERT_TRUE(UntilPlay(g));
    EXPECT_EQ(R(g).L_DrumPattern, drums);  // the same pattern again
    EXPECT_EQ(R(g).L_Partitrura, notes);
    EXPECT_TRUE(Shown(g.FAIL1));  // the marks stay through the replay

    // 2: the second tap far too late.
    const float tolerance = R(g).NoteLength(0) * Kick(g).margen;
    Repeat(g, 1, tolerance + 0.1f);
    EXPECT_EQ(R(g).status, "error");
    EXPECT_EQ(R(g).replay_times, 1);
    Frames(1);
    EXPECT_TRUE(Shown(g.FAIL2));
    EXPECT_FALSE(Shown(g.FAIL3));

    // 3: too early this time; the third failure brings a new pattern and three tries.
    ASSERT_TRUE(UntilPlay(g));
    Repeat(g, 1, -(tolerance + 0.1f));
    EXPECT_EQ(R(g).status, "error");
    EXPECT_EQ(R(g).replay_times, 3);
    Frames(1);
    EXPECT_TRUE(Shown(g.FAIL3));
    for (int i = 0; i < 4 * 60 && R(g).status != "listen"; ++i) Frames(1);
    EXPECT_EQ(R(g).status, "listen");
    Frames(1);
    EXPECT_FALSE(Shown(g.FAIL1));              // a fresh pattern hides the marks
    EXPECT_EQ(R(g).L_DrumPattern.size(), 1u);  // drummed anew, one note so far
    EXPECT_EQ(g.aciertos, 0);
}

TEST_F(PunchPowTest, TapsJustInsideTheToleranceAreAccepted) {
    auto& g = Start();
    ASSERT_TRUE(UntilPlay(g));
    RithmController& r = R(g);
    const std::vector<int> drums = r.L_DrumPattern;
    Punch(drums[0]);
    for (size_t i = 1; i < drums.size(); ++i) {
        // A frame and a half inside the tolerance, late and early by turns.
        float gap = r.NoteLength(static_cast<int>(i) - 1);
        float shift = gap * Kick(g).margen - 1.5f / 60;
        Frames(FramesFor(gap + (i % 2 ? shift : -shift)) - 1);
        Punch(drums[i]);
    }
    EXPECT_EQ(r.status, "hit");
}

TEST_F(PunchPowTest, AtTheLastDrummerRowPatternsKeepItsSettings) {
    auto& g = Start();
    ASSERT_TRUE(UntilPlay(g));
    RithmController& r = R(g);
    const int last = static_cast<int>(r.L_niveles.size()) - 1;
    r.nivel = last;
    r.seguidos = 1;
    Repeat(g);
    EXPECT_EQ(r.nivel, last);
    EXPECT_EQ(r.seguidos, 2);
    ASSERT_TRUE(UntilPlay(g));
    EXPECT_EQ(r.notes(), r.L_niveles[last].maxNotes);
    EXPECT_FLOAT_EQ(r.BPM, r.L_niveles[last].BPM);
    EXPECT_FLOAT_EQ(Kick(g).margen, r.L_niveles[last].precision);
    Repeat(g);
    EXPECT_EQ(r.nivel, last);
}

TEST_F(PunchPowTest, PressesOnTheHalvesAndWhatIsNotAPunch) {
    auto& g = Start();
    ASSERT_TRUE(UntilPlay(g));
    RithmController& r = R(g);
    const int first = r.L_DrumPattern[0];
    const float x = first == 0 ? -0.3f : 0.3f;

    Press({x, 0.97f, 0});  // the bar's band
    EXPECT_EQ(Kick(g).contador, 0);
    Time::set_timeScale(0);  // paused: a press on the pause menu
    Press({-x, -0.3f, 0});
    Time::set_timeScale(1);
    EXPECT_EQ(r.status, "play");
    EXPECT_EQ(Kick(g).contador, 0);

    Press({x, -0.5f, 0});  // the right half for the first note
    EXPECT_EQ(Kick(g).contador, 1);
    EXPECT_TRUE(Kick(g).activate);
    EXPECT_EQ(r.status, "play");
}

TEST_F(PunchPowTest, ExtraPressesAfterTheLastNoteOfAFrameAreIgnored) {
    auto& g = Start();
    ASSERT_TRUE(UntilPlay(g));
    RithmController& r = R(g);
    std::vector<int> drums = r.L_DrumPattern;
    Punch(drums[0]);
    for (size_t i = 1; i + 1 < drums.size(); ++i) {
        Frames(FramesFor(r.NoteLength(static_cast<int>(i) - 1)) - 1);
        Punch(drums[i]);
    }
    Frames(FramesFor(r.NoteLength(r.notes() - 2)) - 1);
    // The last note by key and both keys in the same frame: one result only.
    Input::InjectKey(Key::Space, true);
    Input::InjectKey(Key::Up, true);
    Frames(1);
    Input::InjectKey(Key::Space, false);
    Input::InjectKey(Key::Up, false);
    EXPECT_TRUE(r.status == "hit" || r.status == "error");
    EXPECT_EQ(r.replay_times, r.status == "hit" ? 3 : 2);
}

}  // namespace
}  // namespace bix::test
