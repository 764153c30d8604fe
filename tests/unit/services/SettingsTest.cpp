/*
 * Checks where a setting's value comes from: the command line wins over the settings file, which
 * wins over the built-in default. Settings and the command line are static, so the fixture clears
 * and reloads them around each test. The file sits in a temporary data folder, and WriteFile fills
 * it and reloads in one step.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDataDir.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Settings.h"

namespace bix::test {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CommandLine::Clear();
        Settings::Reload();
    }
    void TearDown() override {
        CommandLine::Clear();
        Settings::Reload();
    }
    void WriteFile(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Reload reads it.
        std::ofstream(Settings::path()) << text;
        Settings::Reload();
    }
    TempDataDir data{"settings"};
};

TEST_F(SettingsTest, DefaultsAreEmbeddedAndNoKeyIsBuiltIn) {
    EXPECT_EQ(Settings::dataService(), "embedded");
    EXPECT_EQ(Settings::backendUrl(), "embedded");
    EXPECT_TRUE(Settings::IsEmbedded(Settings::kDataService));
    for (auto name :
         {Settings::kAnalyticsKey1, Settings::kAnalyticsKey2, Settings::kAdsKey, Settings::kSupportAddress})
        EXPECT_EQ(Settings::Get(name), "") << name;
    EXPECT_TRUE(Settings::IsSecret(Settings::kAdsKey));
    EXPECT_FALSE(Settings::IsSecret(Settings::kDataService));
}

// Each name is resolved by itself: data-service comes from the file, backend-url is in both places
// and takes the command line's value, and title-id falls to its default because 5 is a number.
TEST_F(SettingsTest, CommandLineOverridesFileOverridesDefault) {
    WriteFile(
        R"({"data-service": "https://data.example", "backend-url": "https://b.example", "title-id": 5})");
    const char* argv[] = {"bix", "--backend-url", "http://127.0.0.1:9000"};
    CommandLine::Parse(3, argv);
    EXPECT_EQ(Settings::dataService(), "https://data.example");
    EXPECT_EQ(Settings::backendUrl(), "http://127.0.0.1:9000");
    EXPECT_EQ(Settings::titleId(), "bixlocal") << "a value that is not text is ignored";
}

TEST_F(SettingsTest, BrokenFileFallsBackToDefaults) {
    // The second text is valid JSON but an array, so it holds no named settings.
    for (const char* text : {"not json", "[\"data-service\"]", ""}) {
        WriteFile(text);
        EXPECT_EQ(Settings::dataService(), "embedded") << text;
    }
}

TEST_F(SettingsTest, SetWritesTheFileAndSurvivesReload) {
    ASSERT_TRUE(Settings::Set(Settings::kStorePage, "https://store.example/bix"));
    // Discards the values in memory, so the next read shows what Set wrote to the file.
    Settings::Reload();
    EXPECT_EQ(Settings::Get(Settings::kStorePage), "https://store.example/bix");
    EXPECT_EQ(Settings::dataService(), "embedded");
}

TEST_F(SettingsTest, FollowsTheDataFolder) {
    WriteFile(R"({"data-service": "https://one.example"})");
    EXPECT_EQ(Settings::dataService(), "https://one.example");
    TempDataDir other{"settings-other"};
    // No Reload is called here: changing the data folder is enough to drop the old folder's
    // values.
    EXPECT_EQ(Settings::dataService(), "embedded");
}

}  // namespace
}  // namespace bix::test
