/*
 * Checks the analytics front end and the start of advertising through what they leave behind: the
 * log file, the preferences and the advert library's state. A fixed clock makes the logged hour
 * predictable, and Sent reads the log back as one JSON record per line. Each event test then
 * compares those records by position, so the order between the two services is tested as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/analytics/AdsController.h"
#include "core/analytics/BixAlerts.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/device/AdsSdk.h"
#include "platform/device/AnalyticsLog.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

using nlohmann::json;

// The second service's ordered text parameters as it logs them.
json Ordered(std::vector<std::pair<std::string, std::string>> pairs) {
    json out = json::array();
    // Each pair becomes a two-element array, because comparing JSON objects would not notice a
    // wrong order of parameters.
    for (auto& [k, v] : pairs) out.push_back(json::array({k, v}));
    return out;
}

class BixAlertsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Whole days drop out of the hour: 17 * 3600 + 40 * 60 is 63600 s into the day, which is
        // hour 17.
        BixAlerts::SetClock([] { return 19'675.0 * 86400 + 17 * 3600 + 40 * 60; });  // a day at 17:40
    }
    void TearDown() override {
        // The clock is static and would otherwise stay fixed for the tests that follow.
        BixAlerts::SetClock(nullptr);
        EngineTest::TearDown();
    }
    BixAlerts& Alerts() { return world().Create("Alerts").Add<BixAlerts>(); }
    // What the two services received, in order.
    std::vector<json> Sent() const {
        std::vector<json> out;
        // If no log was written the stream fails to open and the list comes back empty, which is
        // what the switched-off case expects.
        std::ifstream in(AnalyticsLog::path());
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }
};

TEST_F(BixAlertsTest, AnEventReachesBothServicesWithTheDeviceHour) {
    Alerts().Event("X", {{"Event", "A"}, {"Nivel", "3"}});
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["service"], 1);
    EXPECT_EQ(sent[0]["event"], "X");
    // The first service gets the hour as a number, the second as text.
    EXPECT_EQ(sent[0]["params"], (json{{"Event", "A"}, {"Nivel", "3"}, {"Hora dispositivo", 17}}));
    EXPECT_EQ(sent[1]["service"], 2);
    EXPECT_EQ(sent[1]["params"], Ordered({{"Event", "A"}, {"Nivel", "3"}, {"Hora dispositivo", "17"}}));
}

TEST_F(BixAlertsTest, StandardEventsGoToTheSecondServiceOnly) {
    auto& a = Alerts();
    a.StandardEvent("login");
    a.StandardEvent("share", {});
    a.Event("Plain");
    auto sent = Sent();
    // One record for each StandardEvent and two for Event. Only the call without a parameter list
    // goes out without the hour; an empty list still gets it.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0]["service"], 2);
    EXPECT_EQ(sent[0]["params"], json::array());
    EXPECT_EQ(sent[1]["service"], 2);
    EXPECT_EQ(sent[1]["params"], Ordered({{"Hora dispositivo", "17"}}));
    EXPECT_EQ(sent[2]["params"], (json{{"Hora dispositivo", 17}}));
    EXPECT_EQ(sent[3]["params"], Ordered({{"Hora dispositivo", "17"}}));
}

TEST_F(BixAlertsTest, OffMeansNothingIsSent) {
    auto& a = Alerts();
    a.set_alerts_off();
    a.Event("A");
    a.Event("B", {{"Event", "x"}});
    a.StandardEvent("C");
    a.StandardEvent("D", {{"Event", "x"}});
    Frames(60 * 7);  // past the start-up event too
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BixAlertsTest, TheHourFollowsTheDeviceClock) {
    // The hour wraps at each day: three days and 7200.5 s give 2, and one second before zero
    // belongs to the previous day's hour 23.
    struct Case {
        double local;
        int hour;
    } cases[] = {{0, 0}, {3599, 0}, {3600, 1}, {86399, 23}, {86400 * 3 + 7200.5, 2}, {-1, 23}};
    for (const auto& c : cases) {
        BixAlerts::SetClock([&] { return c.local; });
        EXPECT_EQ(BixAlerts::DeviceHour(), c.hour) << c.local;
    }
}

TEST_F(BixAlertsTest, OneFacadeStartsOnceAndLaterCopiesGo) {
    auto& first = Alerts();
    Frames(1);
    GameObject& second = world().Create("Alerts 2");
    second.Add<BixAlerts>();
    Frames(2);
    EXPECT_EQ(BixAlerts::_alerts.get(), &first);
    EXPECT_EQ(world().Find("Alerts 2"), nullptr);
    Frames(60 * 7);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u) << "Analytics_init, once, to both services";
    EXPECT_EQ(sent[0]["event"], "Analytics_init");
}

TEST_F(BixAlertsTest, AdvertBuckets) {
    auto& a = Alerts();
    std::vector<std::string> got;
    for (int i = 0; i < 7; ++i) got.push_back(a.ADnalytic());
    // The count goes up before the bucket is chosen, so the seven calls stand for counts 1 to 7.
    EXPECT_EQ(got, (std::vector<std::string>{"1", "2-3", "2-3", "4-5", "4-5", "6-10", "6-10"}));
    EXPECT_EQ(Prefs::GetInt("adsWatched"), 7);
}

TEST_F(BixAlertsTest, AdvertisingStartsWithItsKeyAndPreloads) {
    // The library's state is static, so it is reset before the test and again after it.
    AdsSdk::ResetForTests();
    Settings::Set(Settings::kAdsKey, "test-key");
    auto& ads = world().Create("Ads").Add<AdsController>();
    Frames(1);
    EXPECT_EQ(AdsController::_ads.get(), &ads);
    EXPECT_TRUE(AdsSdk::initialized());
    EXPECT_TRUE(AdsSdk::hasKey());
    EXPECT_TRUE(AdsSdk::IsInterstitialReady());
    EXPECT_TRUE(ads.Lanzar());
    EXPECT_FALSE(ads.Lanzar()) << "used up; a new one is asked for";
    EXPECT_TRUE(AdsSdk::IsInterstitialReady());
    AdsSdk::ResetForTests();
}

}  // namespace
}  // namespace bix::test
