// The headless scenario runner: commands, expectations and failure reporting.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/script/ScriptRunner.h"

namespace bix::test {
namespace {

// Scenario text goes through a ScriptRunner, and its result, its failure list and the state of the
// engine are compared. Before each test the fixture registers and loads a small scene, so scripts
// can ask for active and inactive objects by path. RunText returns false when a line fails, and
// failures() keeps a message for each one. Commands that step or advance time are checked against
// clock and frame counts read beforehand.
class ScriptRunnerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register(110, "ScriptScene", [](Scene& s) {
            GameObject& root = s.Create("UI Root");
            GameObject& hidden = s.Create("Hidden", &root.transform());
            // Gives "expect inactive" something to find: an object that exists but is switched off
            // under an active root.
            hidden.SetActive(false);
        });
        SceneManager::LoadScene(110);
        // A load takes effect at the end of the next frame, so without this step the tests would
        // begin outside ScriptScene.
        Frames(1);
    }
};

// Quotes keep blanks together and are themselves dropped, a backslash puts a quote inside a quoted
// token, and a hash starts a comment. A line with nothing but a comment gives no tokens at all.
TEST_F(ScriptRunnerTest, Tokenizer) {
    struct Case {
        std::string line;
        std::vector<std::string> tokens;
    } cases[] = {
        {"wait 4.5", {"wait", "4.5"}},
        {"tap \"UI Root/Dock/Games\"", {"tap", "UI Root/Dock/Games"}},
        {"expect text A \"00:59\"  # comment", {"expect", "text", "A", "00:59"}},
        {"   # only a comment", {}},
        {"expect text A \"say \\\"hi\\\"\"", {"expect", "text", "A", "say \"hi\""}},
    };
    for (auto& c : cases) EXPECT_EQ(ScriptRunner::Tokenize(c.line), c.tokens) << c.line;
}

TEST_F(ScriptRunnerTest, PassingScenario) {
    ScriptRunner r(*engine_);
    double before = Time::time();
    EXPECT_TRUE(
        r.RunText("frames 2\nwait 1\nexpect scene ScriptScene\nexpect active \"UI Root\"\n"
                  "expect inactive \"UI Root/Hidden\"\npref int MENU 3\n"));
    EXPECT_TRUE(r.failures().empty());
    // Only a lower bound, because the two frames before the wait move the clock as well.
    EXPECT_GE(Time::time() - before, 1.0);
    EXPECT_EQ(Prefs::GetInt("MENU"), 3);
}

// The last line is true of the scene, and the bad ones before it give exactly three failures, so
// one failure does not end the run. Messages start with the script's name and a line number
// counted from one, as in "t:1:".
TEST_F(ScriptRunnerTest, EachFailingLineIsReportedAndTheRunGoesOn) {
    ScriptRunner r(*engine_);
    EXPECT_FALSE(
        r.RunText("expect scene MenuScene\nexpect active Nowhere\nbogus\nexpect scene ScriptScene\n", "t"));
    ASSERT_EQ(r.failures().size(), 3u);
    EXPECT_NE(r.failures()[0].find("t:1:"), std::string::npos);
    EXPECT_NE(r.failures()[0].find("scene is ScriptScene"), std::string::npos);
    EXPECT_NE(r.failures()[2].find("unknown command"), std::string::npos);
}

// The tolerance of 0.1 s leaves room for a few frames of 1/60 s on top of the hour.
TEST_F(ScriptRunnerTest, AdvanceMovesEveryClock) {
    ScriptRunner r(*engine_);
    double wall = Time::WallNow(), mono = Time::Monotonic(), scaled = Time::time();
    EXPECT_TRUE(r.RunText("advance 3600\n"));
    EXPECT_NEAR(Time::WallNow() - wall, 3600, 0.1);
    EXPECT_NEAR(Time::Monotonic() - mono, 3600, 0.1);
    EXPECT_NEAR(Time::time() - scaled, 3600, 0.1);
}

// The second line would fail if it ran, so a true result shows both that quit ends the script and
// that quitting is no failure.
TEST_F(ScriptRunnerTest, QuitStopsTheScenario) {
    ScriptRunner r(*engine_);
    EXPECT_TRUE(r.RunText("quit\nexpect scene Nope\n"));
    EXPECT_TRUE(r.quit());
}

// No frame or wait stands between load and the checks, so load itself must see the new scene in
// before the next line runs. A name that was not registered is a failed line.
TEST_F(ScriptRunnerTest, LoadSceneByName) {
    SceneManager::Register(111, "Other", [](Scene& s) { s.Create("X"); });
    ScriptRunner r(*engine_);
    EXPECT_TRUE(r.RunText("load Other\nexpect scene Other\nexpect active X\n"));
    EXPECT_FALSE(r.RunText("load NoSuchScene\n"));
}

// The frame counts are all measured from one starting value, so an extra step in an earlier part
// would show in the later checks too.
TEST_F(ScriptRunnerTest, UntilSceneStepsToTheSceneOrFailsAfterItsTime) {
    ScriptRunner r(*engine_);
    auto frame = Time::frameCount();
    EXPECT_TRUE(r.RunText("until-scene ScriptScene 5\n"));
    EXPECT_EQ(Time::frameCount(), frame) << "already there: no frame stepped";

    SceneManager::Register(112, "Later", [](Scene& s) { s.Create("L"); });
    SceneManager::LoadScene(112);  // loads at the end of the next frame
    EXPECT_TRUE(r.RunText("until-scene Later 5\nexpect scene Later\n"));
    EXPECT_EQ(Time::frameCount(), frame + 1);
    // The scene's name is the same before and after the reload, so only the load count can prove
    // that a new one came.
    const int loads = SceneManager::loadCount();
    SceneManager::LoadScene(112);  // the same scene again: the one standing is about to go
    EXPECT_TRUE(r.RunText("until-scene Later 5\n"));
    EXPECT_EQ(Time::frameCount(), frame + 2) << "the new one, not the one about to go";
    EXPECT_EQ(SceneManager::loadCount(), loads + 1);

    double before = Time::time();
    EXPECT_FALSE(r.RunText("until-scene Nowhere 0.5\n"));
    ASSERT_EQ(r.failures().size(), 1u);
    EXPECT_NE(r.failures()[0].find("Nowhere did not come"), std::string::npos);
    // The limit is counted in game seconds and checked once a frame, so it may be off by up to one
    // frame.
    EXPECT_NEAR(Time::time() - before, 0.5, 1.0 / 60);
}

TEST_F(ScriptRunnerTest, DrawDrawsOneFrameAndMarkPrintsItsText) {
    ScriptRunner r(*engine_);
    uint64_t drawn = engine_->framesDrawn();
    EXPECT_TRUE(r.RunText("frames 3\n"));
    EXPECT_EQ(engine_->framesDrawn(), drawn) << "headless frames are not drawn unless asked";
    // From here everything printed is captured, so the exact match below also proves that draw
    // prints nothing. Mark prints the rest of its line with the blanks kept and no quotes needed.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(r.RunText("draw\nmark first menu frame\n"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "mark first menu frame\n");
    EXPECT_EQ(engine_->framesDrawn(), drawn + 1);
}

}  // namespace
}  // namespace bix::test
