// The loading screen's percentages and fill, and the verdict of the status reply.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/startup/Load.h"
#include "core/startup/LoadProgress.h"
#include "core/startup/Restart.h"
#include "core/startup/SceneNames.h"
#include "core/startup/SplashMessages.h"
#include "core/startup/StatusCheck.h"
#include "platform/core/Paths.h"
#include "platform/text/LocalizationTable.h"

namespace bix {
namespace {

// Start-up steps fill the first half: 50 * steps / of, cut to a whole percent. 18 of 20 gives 45,
// 1 of 3 gives 16.67 and shows 16, and a total of 0 gives 0 instead of a division by zero.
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

// The scene load fills the second half, 50 + 50 * progress: 0.76 gives 88. The text already reads
// 100% at 0.9, where that formula alone would give 95. The fill follows 0.5 + 0.55 * progress
// without a cap, so 0.76 gives 0.918 and a finished load gives 1.05, past full.
TEST(LoadProgress, SceneHalf) {
    struct Case {
        float progress;
        const char* text;
        float fill;
    } cases[] = {{0, "50%", 0.5f},
                 {0.5f, "75%", 0.775f},
                 {0.76f, "88%", 0.918f},
                 {0.9f, "100%", 0.995f},
                 {1, "100%", 1.05f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(LoadProgress::Text(LoadProgress::ScenePercent(c.progress)), c.text);
        EXPECT_NEAR(LoadProgress::SceneFill(c.progress), c.fill, 1e-5);
    }
}

TEST(StatusCheck, VerdictTable) {
    using V = AppStatusVerdict;
    // A status reply is a maintenance field, a comma and a version. A filled first field wins over
    // the version, as "1," shows; after that the version has to match 5.1, and both 5.0 and 6 ask
    // for an update. A trailing line break is ignored.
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
        {"si,4.0", true, V::Run},  // the editor skips both service checks
        {"", true, V::NoInternet},
        // Something answered, but not a status reply: neither maintenance nor "no connection".
        {"<html><body>Please log in to the hotel wifi</body></html>", false, V::Garbled},
        {"\x89PNG\r\n,\x1a", false, V::Garbled},
        {"si,5.1,\xff", false, V::Garbled},
        {"si,<b>5.1</b>", false, V::Garbled},
        {std::string("si\0,5.1", 6), false, V::Garbled},
        {std::string(2000, 'a') + ",5.1", false, V::Garbled},
        {"Volvemos pronto, ñ,5.1", false, V::Garbled},  // a third field is not a version
        {"En obras ñandú,5.1", false, V::Maintenance},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.value_or("<none>"));
        EXPECT_EQ(StatusCheck::Judge(c.reply, c.editor), c.verdict);
    }
}

TEST(Restart, EscapesForMail) {
    // Spaces turn into %20 and not +, since a mailto link has no rule that reads + as a space.
    EXPECT_EQ(Restart::MyEscapeURL("Error in server"), "Error%20in%20server");
    EXPECT_EQ(Restart::MyEscapeURL("a+b"), "a%2Bb");  // a real plus stays a plus
    EXPECT_EQ(Restart::MyEscapeURL("line\nnext"), "line%0Anext");
    EXPECT_EQ(Restart::SupportMailUrl("help@example.org"),
              "mailto:help@example.org?subject=Error%20in%20server&body=Mindaroo%20is%20not%20loading%0AIt%"
              "20returns%20error");
}

}  // namespace
}  // namespace bix

namespace bix {
namespace {

TEST(Load, NextSceneTable) {
    // An exp of -1 stands for experience not read yet, and a scene of -1 for no scene to load yet.
    // At level 1 or below the wait ends once exp is known: 0 and 3 both lead to the tutorial menu.
    struct Case {
        const char* load;
        int level, exp, scene;
    } cases[] = {
        {"toGAMES", 0, -1, kGameScene},  // a pending game wins before any level test
        {"null", 1, -1, -1},             // level 1 waits for the experience read
        {"null", 0, -1, -1},
        {"null", 0, 0, kTutorialMenuScene},
        {"null", 1, 3, kTutorialMenuScene},
        {"null", 2, -1, kMenuScene},  // above level 1 the experience is not waited for
        {"null", 9, 300, kMenuScene},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.load) + " " + std::to_string(c.level) + " " + std::to_string(c.exp));
        EXPECT_EQ(Load::NextScene(c.load, c.level, c.exp), c.scene);
    }
}

TEST(SplashMessages, TermsOfTheThreeFamilies) {
    EXPECT_EQ(SplashMessages::Term(0, 1), "Splash/ad1");
    EXPECT_EQ(SplashMessages::Term(1, 3), "Splash/toi3");
    EXPECT_EQ(SplashMessages::Term(2, 0), "Splash/gq0");
    // Draws are random, so 200 rounds can catch a term outside the families but can't prove that
    // every valid one comes up.
    for (int i = 0; i < 200; ++i) {
        const std::string t = SplashMessages::DrawTerm();
        // "Splash/toi" is 10 characters long, so the digit sits at index 10 of 11; the size test
        // comes first and guards that read.
        const bool ok = t == "Splash/ad0" || t == "Splash/ad1" || t == "Splash/gq0" || t == "Splash/gq1" ||
                        (t.rfind("Splash/toi", 0) == 0 && t.size() == 11 && t[10] >= '0' && t[10] <= '6');
        EXPECT_TRUE(ok) << t;
    }
}

// Every term the boot, the top bar and the pop-ups show has its text in the four languages.
TEST(ScreenTexts, EveryTermInFourLanguages) {
    std::ifstream in(Paths::Resource("i18n/screens.tsv"));
    std::stringstream text;
    text << in.rdbuf();
    LocalizationTable table = LocalizationTable::Parse(text.str());
    // Fatal, because the loops below use positions 0 to 3 as language numbers and index
    // languages() with them.
    ASSERT_EQ(table.languages(), (std::vector<std::string>{"Spanish", "English", "Polski", "Italiano"}));
    std::vector<std::string> terms{
        "PopUps/NoWifi_Title",      "PopUps/btn_Intentar",  "PopUps/Mantenimiento_Title",
        "PopUps/Mantenimiento_Sub", "PopUps/Mantenimiento", "PopUps/Actualizar_Title",
        "PopUps/btn_Actualizar",    "PopUps/ServerError",   "Splash/Loading",
        "Splash/SlowLoad",          "PopUps/exp",           "PopUps/xp_pop_title",
        "PopUps/LvlUp_Title",       "PopUps/LvlUp_Reward",  "PopUps/btn_Recoger",
        "PopUps/LockedLevel"};
    // Family 1 has seven terms and the others two, 11 together. With the 16 listed above and 50
    // for the 25 levels, 77 terms are looked up in 4 languages, 308 texts.
    for (int r = 0; r < 3; ++r)
        for (int d = 0; d < (r == 1 ? 7 : 2); ++d) terms.push_back(SplashMessages::Term(r, d));
    for (int l = 1; l <= 25; ++l) {
        terms.push_back("PopUps/xp_pop_name_" + std::to_string(l));
        terms.push_back("PopUps/xp_pop_desc_" + std::to_string(l));
    }
    for (const auto& t : terms)
        for (int lang = 0; lang < 4; ++lang) {
            const std::string* s = table.Find(t, lang);
            EXPECT_TRUE(s && !s->empty()) << t << " in " << table.languages()[lang];
        }
}

}  // namespace
}  // namespace bix
