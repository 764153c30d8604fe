/*
 * Checks that two analytics services append to one log of JSON lines, each in its own shape, that
 * keys stay out of the logger's output, and that an interstitial shows once per preload. The
 * services and the ad SDK hold static state, so the fixture resets them before each test and works
 * in a fresh data folder. It also takes over the logger's sink, which lets a test search what was
 * logged.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDataDir.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/device/AdsSdk.h"
#include "platform/device/AnalyticsLog.h"
#include "platform/device/AnalyticsService1.h"
#include "platform/device/AnalyticsService2.h"

namespace bix::test {
namespace {

// Returns the events in the order written, or nothing if the log cannot be opened. Each line has
// to be valid JSON, as the parse result is dereferenced directly.
std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> out;
    std::ifstream in(AnalyticsLog::path());
    for (std::string line; std::getline(in, line);) out.push_back(*Json::Parse(line));
    return out;
}

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so the previous one is kept and put back in TearDown
        // before the fixture goes away.
        previous =
            Logger::SetSink([this](LogLevel, std::string_view text) { logged += std::string(text) + "\n"; });
        AnalyticsService1::ResetForTests();
        AnalyticsService2::ResetForTests();
        AdsSdk::ResetForTests();
    }
    void TearDown() override {
        Logger::SetSink(previous);
        CommandLine::Clear();
    }
    TempDataDir data{"analytics"};
    Logger::Sink previous;
    std::string logged;
};

TEST_F(AnalyticsTest, BothServicesAppendTheirOwnShapes) {
    AnalyticsService1::CustomEvent(
        "Juego", {{"Event", std::string("A")}, {"Nivel", int64_t{3}}, {"Hora dispositivo", int64_t{17}}});
    AnalyticsService2::LogEvent("Juego", {{"Event", "A"}, {"Nivel", "3"}, {"Hora dispositivo", "17"}});
    AnalyticsService2::LogEvent(AnalyticsService2::kEventLogin);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], 1);
    EXPECT_EQ(lines[0]["event"], "Juego");
    EXPECT_EQ(lines[0]["params"]["Nivel"], 3) << "service 1 keeps numbers as numbers";
    EXPECT_EQ(lines[0]["params"]["Hora dispositivo"], 17);
    EXPECT_EQ(lines[0]["params"]["Event"], "A");
    EXPECT_EQ(lines[1]["service"], 2);
    // The parameters are an array of pairs because nlohmann::json sorts object keys by default: as
    // an object, "Hora dispositivo" would come before "Nivel" and the order would be lost.
    EXPECT_EQ(lines[1]["params"],
              nlohmann::json::parse(R"([["Event","A"],["Nivel","3"],["Hora dispositivo","17"]])"))
        << "service 2 keeps text parameters in order";
    EXPECT_EQ(lines[2]["event"], "login");
    EXPECT_TRUE(lines[2]["params"].empty());
}

TEST_F(AnalyticsTest, KeysAreNeverLogged) {
    const char* argv[] = {"bix", "--analytics-key-1", "K1-SECRET-abc", "--analytics-key-2", "K2-SECRET-def"};
    CommandLine::Parse(5, argv);
    AnalyticsService1::Initialize();
    AnalyticsService2::Initialize();
    AdsSdk::SetKey("Kq7vWm2_Zt8pLx4RnB6yHd3JcF9sGa1TeU5oYi0_NwQ2bMk7XrV4hPz8jDc6LfS3gAt9uEo1KyW5nRq0BmZ7xT");
    AdsSdk::Initialize();
    EXPECT_TRUE(AnalyticsService1::initialized());
    // Shows that the logger did report the keys; otherwise the searches below would also pass on
    // an empty log.
    EXPECT_NE(logged.find("key set"), std::string::npos);
    // Searching for the beginning of each key also catches one that was logged cut short.
    for (const char* secret : {"K1-SECRET", "K2-SECRET", "Kq7vWm2"})
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
}

TEST_F(AnalyticsTest, AdsPreloadThenShowOnce) {
    // Follows the states in order: a show with nothing loaded fails, a preload before Initialize
    // has no effect, and a preload after it works even without a key. The successful show uses up
    // the loaded ad, so the next one fails.
    EXPECT_FALSE(AdsSdk::ShowInterstitial());
    AdsSdk::PreloadInterstitial();
    EXPECT_FALSE(AdsSdk::IsInterstitialReady()) << "nothing loads before the SDK is initialised";
    AdsSdk::Initialize();
    EXPECT_FALSE(AdsSdk::hasKey());
    AdsSdk::PreloadInterstitial();
    EXPECT_TRUE(AdsSdk::ShowInterstitial());
    EXPECT_FALSE(AdsSdk::ShowInterstitial());
}

}  // namespace
}  // namespace bix::test
