// The loading screen's percentages and fill, and the verdict of the status reply.
#include <gtest/gtest.h>

#include "core/startup/LoadProgress.h"
#include "core/startup/Restart.h"
#include "core/startup/StatusCheck.h"

namespace bix {
namespace {

TEST(LoadProgress, StartupHalf) {
    struct Case {
        int steps, of;
        const char* text;
    } cases[] = {{0, 20, "0%"}, {18, 20, "45%"}, {20, 20, "50%"}, {1, 3, "16%"}, {5, 0, "0%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LoadProgress::Text(LoadProgress::StartupPercent(c.steps, c.of)), c.text);
    }
}

TEST(LoadProgress, SceneHalf) {
    struct Case {
        float progress;
        const char* text;
        float fill;
    } cases[] = {{0, "50%", 0.5f}, {0.5f, "75%", 0.775f}, {0.76f, "88%", 0.918f}, {0.9f, "100%", 0.995f}, {1, "100%", 1.05f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(LoadProgress::Text(LoadProgress::ScenePercent(c.progress)), c.text);
        EXPECT_NEAR(LoadProgress::SceneFill(c.progress), c.fill, 1e-5);
    }
}

TEST(StatusCheck, VerdictTable) {
    using V = AppStatusVerdict;
    struct Case {
        std::optional<std::string> reply;
        bool editor;
        V verdict;
    } cases[] = {
        {",5.1", false, V::Run},
        {",5.1\n", false, V::Run},
        {"si,5.1", false, V::Maintenance},
        {"1,", false, V::Maintenance},
        {",5.0", false, V::Update},
        {",6", false, V::Update},
        {",", false, V::Update},
        {"", false, V::NoInternet},
        {std::nullopt, false, V::NoInternet},
        {"si,4.0", true, V::Run},   // the editor skips both service checks
        {"", true, V::NoInternet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.value_or("<none>"));
        EXPECT_EQ(StatusCheck::Judge(c.reply, c.editor), c.verdict);
    }
}

TEST(Restart, EscapesForMail) {
    EXPECT_EQ(Restart::MyEscapeURL("Error in server"), "Error%20in%20server");
    EXPECT_EQ(Restart::MyEscapeURL("a+b"), "a%2Bb");  // a real plus stays a plus
    EXPECT_EQ(Restart::MyEscapeURL("line\nnext"), "line%0Anext");
    EXPECT_EQ(Restart::SupportMailUrl("help@example.org"),
              "mailto:help@example.org?subject=Error%20in%20server&body=Mindaroo%20is%20not%20loading%0AIt%20returns%20error");
}

}  // namespace
}  // namespace bix
