/*
 * Exercises the static Device interface: the install id, device fields, links and mail, quality
 * levels, and application events. DeviceTest replaces the launcher with a recorder, so links are
 * collected as argument lists instead of being opened. DeviceEngineTest adds a running engine,
 * whose start, pause and destruction drive the deep link and lifecycle events. Both fixtures reset
 * Device before and after a test, since its state outlives them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDataDir.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/TrustedClock.h"
#include "platform/script/ScriptRunner.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::ResetForTests();
        // The recorder captures this fixture and reports success, so OpenURL's answer depends on
        // its own checks. The reset in TearDown comes before the captured members are destroyed.
        Device::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override { Device::ResetForTests(); }
    TempDataDir data{"device"};
    std::vector<std::vector<std::string>> launched;
};

TEST_F(DeviceTest, UniqueIdIsMadeOnceAndKept) {
    std::string id = Device::UniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Drops what is held in memory, so the same id afterwards has to come from the data folder.
    Device::ResetForTests();  // as after a restart
    EXPECT_EQ(Device::UniqueId(), id);
    {
        // Switches the data folder for this block alone. Its destructor restores the first folder,
        // and the old id must return without a reset, so the id follows the folder and not just
        // the first read.
        TempDataDir other{"device-other"};
        EXPECT_NE(Device::UniqueId(), id) << "another data folder is another install";
    }
    EXPECT_EQ(Device::UniqueId(), id);
    // Content that is not an id must be replaced by a new one. The second reset then shows that
    // the replacement was stored and not merely remembered.
    std::ofstream(data.File("device-id")) << "not an id";
    Device::ResetForTests();
    std::string fresh = Device::UniqueId();
    EXPECT_EQ(fresh.size(), 32u);
    Device::ResetForTests();
    EXPECT_EQ(Device::UniqueId(), fresh) << "the replacement is kept";
}

TEST_F(DeviceTest, FieldsDescribeThisDevice) {
    DeviceFields f = Device::Fields();
    EXPECT_EQ(f.tipoDispositivo, "Desktop");
    EXPECT_EQ(f.serial, Device::UniqueId());
    EXPECT_FALSE(f.os.empty());
    EXPECT_FALSE(f.modelo.empty());
    EXPECT_FALSE(f.nombreDispositivo.empty());
    HttpFields form = {{"idUser", "5"}};
    // AddTo appends to the form: the field already there stays first and the order of the added
    // names is fixed.
    f.AddTo(form);
    std::vector<std::string> names;
    for (auto& [n, v] : form) names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"idUser", "tipoDispositivo", "os", "modelo",
                                               "nombreDispositivo", "serial"}));
}

TEST_F(DeviceTest, OpensOnlyWebAndMailLinksAsOneArgument) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://store.example/app?id=1&x=2", true},
        {"http://127.0.0.1:8080/privacy", true},
        {"mailto:soporte@bix.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://x.example/a b", false},
        {"https://x.example/\n--evil", false},
        {"https://x.example/$(reboot)", true},  // harmless: no shell ever sees it
        {"", false},
    };
    for (const auto& c : cases) {
        // Emptied per row, so a size of one means that this very call launched something.
        launched.clear();
        EXPECT_EQ(Device::OpenURL(c.url), c.opened) << c.url;
        if (c.opened) {
            ASSERT_EQ(launched.size(), 1u);
            // The link travels as a single argument after the program name, so its punctuation is
            // not interpreted on the way.
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launched.empty()) << c.url;
        }
    }
}

TEST_F(DeviceTest, MailDraftEncodesEveryPart) {
    // Percent encoding works on UTF-8 bytes: a space becomes %20, "&" becomes %26, a newline %0A,
    // and "ó" two bytes, %C3%B3.
    EXPECT_EQ(Device::MailtoUrl("soporte@bix.example", "Hola & adiós", "uno\ndos"),
              "mailto:soporte@bix.example?subject=Hola%20%26%20adi%C3%B3s&body=uno%0Ados");
    // A "?" or "=" inside the address is encoded, so it cannot start the header part. With subject
    // and body both empty, no "?" is appended at all.
    EXPECT_EQ(Device::MailtoUrl("a@b.example?cc=evil@x.example", "", ""),
              "mailto:a@b.example%3Fcc%3Devil@x.example");
    // An empty subject is left out, which makes the body the first parameter after "?".
    EXPECT_EQ(Device::MailtoUrl("a+tag@b.example", "", "x"), "mailto:a+tag@b.example?body=x");
    EXPECT_TRUE(Device::OpenMail("soporte@bix.example", "Ayuda", ""));
    EXPECT_FALSE(Device::OpenMail("", "Ayuda", "")) << "no support address configured";
    EXPECT_EQ(launched.size(), 1u);
}

TEST_F(DeviceTest, QualityLevelsByName) {
    EXPECT_EQ(Device::QualityNames().front(), "Fastest");
    EXPECT_EQ(Device::QualityNames().back(), "Fantastic");
    std::vector<int> changes;
    auto sub = Device::QualityChanged().Subscribe([&](int level) { changes.push_back(level); });
    EXPECT_TRUE(Device::SetQualityLevel("Fastest"));
    EXPECT_EQ(Device::QualityLevel(), 0);
    // Choosing the level already in force succeeds but is not announced, which is why changes
    // holds a single 0. Level 6 is refused and "Fantastic" is 5, so valid levels run from 0 to 5.
    EXPECT_TRUE(Device::SetQualityLevel("Fastest"));
    EXPECT_FALSE(Device::SetQualityLevel("Ultra"));
    EXPECT_FALSE(Device::SetQualityLevel(6));
    EXPECT_FALSE(Device::SetQualityLevel(-1));
    EXPECT_TRUE(Device::SetQualityLevel("Fantastic"));
    EXPECT_EQ(changes, (std::vector<int>{0, 5}));
}

TEST_F(DeviceTest, VibrationIsCounted) {
    Device::Vibrate();
    Device::Vibrate();
    EXPECT_EQ(Device::vibrations(), 2);
}

class DeviceEngineTest : public EngineTest {
protected:
    void SetUp() override {
        CommandLine::Clear();
        Device::ResetForTests();
    }
    // SetUp deliberately leaves the engine unstarted, so a test can fill the command line first
    // and then call this.
    void Start() { EngineTest::SetUp(); }
    void TearDown() override {
        // The engine goes down first because its destruction still announces quitting through
        // Device.
        EngineTest::TearDown();
        CommandLine::Clear();
        Device::ResetForTests();
    }
};

TEST_F(DeviceEngineTest, DeepLinkFromTheCommandLineAndFromAScenario) {
    const char* argv[] = {"bix", "--deeplink", "bix://evento/12"};
    CommandLine::Parse(3, argv);
    Start();
    EXPECT_EQ(Device::absoluteURL(), "bix://evento/12");
    std::vector<std::string> got;
    // Subscribed after the start, so the command line's link is seen through absoluteURL and not
    // in this list.
    auto sub = Device::DeepLinkActivated().Subscribe([&](const std::string& url) { got.push_back(url); });
    ScriptRunner runner(*engine_);
    EXPECT_TRUE(runner.RunText("deeplink bix://codigo/NAVIDAD\n"));
    // A link with a space is refused: it raises no event and leaves the last good link in
    // absoluteURL.
    Device::ReceiveDeepLink("bix://bad link");
    EXPECT_EQ(got, (std::vector<std::string>{"bix://codigo/NAVIDAD"}));
    EXPECT_EQ(Device::absoluteURL(), "bix://codigo/NAVIDAD");
}

TEST_F(DeviceEngineTest, PauseResumeAndQuitAreAnnounced) {
    Start();
    std::vector<std::string> heard;
    auto p = Device::Paused().Subscribe([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    auto q = Device::Quitting().Subscribe([&] { heard.push_back("quit"); });
    TrustedClock::UtcNow();
    // The clock is read first so that it has a time to save; with the file then removed, its
    // return can only come from the pause.
    std::filesystem::remove(TrustedClock::path());
    engine_->NotifyPause(true);
    EXPECT_TRUE(std::filesystem::exists(TrustedClock::path())) << "the clock is saved when the app leaves";
    engine_->NotifyPause(false);
    // Destroying the engine is what raises "quit", so it has to happen while the subscriptions are
    // still alive.
    engine_.reset();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume", "quit"}));
}

}  // namespace
}  // namespace bix::test
