// The achievements list against the local data service: "MenuGoTo" -1 opens it, collecting pays every
// tier reached at once and stores it, a failed check pays nothing and keeps the button, and the banner
// drops in when a tier is reached.
#include "MenuFixture.h"
#include "core/startup/ServiceEndpoints.h"
#include "core/ui/LogrosBanner.h"
#include "home/achievements/LogrosItem.h"
#include "home/achievements/LogrosPop.h"
#include "platform/net/Http.h"
#include "platform/render/Label.h"

namespace bix::test {
namespace {

class AchievementsTest : public MenuTest {
protected:
    void Player() {
        const std::string id = NewAccount("Logrero");
        ASSERT_FALSE(id.empty());
    }
    // Achievement 0 (beans) with its stored row and the same values in the running list.
    Logro& Beans(int counter, int trophy) {
        Post("/Logros/set", {{"idUser", std::to_string(bix->idbix)},
                             {"idLogro", "0"},
                             {"guardados", std::to_string(trophy)},
                             {"interacciones", std::to_string(counter)}});
        Logro& l = *Logros::_o->Find(0);
        l.interacciones = counter;
        l.trophy = trophy;
        return l;
    }
    void Wait(const std::function<bool()>& done, double seconds = 10) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) Frames(1);
    }
    static constexpr const char* kRow = "UI Root/Pop/LogrosPop/Scroll/Rows/Logro_0";
    std::string Text(const std::string& path) {
        GameObject* go = Find(path);
        auto* l = go ? go->GetComponent<Label>() : nullptr;
        return l ? l->text() : "?";
    }
};

TEST_F(AchievementsTest, MenuGoToMinusOneOpensTheListAndCollectPaysEveryTierReached) {
    Player();
    Logro& beans = Beans(12, 0);  // thresholds 3/10/30: two tiers reached, none collected
    bix->zanuis = 100;
    const int exp = bix->exp;
    Open(0, -1, 2.0);
    ASSERT_TRUE(Find("UI Root/Pop/LogrosPop")) << "the list opens over the home page";
    EXPECT_EQ(menu().menuses[2]->activeSelf(), true);
    EXPECT_EQ(Text(std::string(kRow) + "/InProgress/Zanuis"), std::to_string(beans.zanuis1 + beans.zanuis2));
    ASSERT_TRUE(Find(std::string(kRow) + "/InProgress/CollectBtn")->activeInHierarchy());

    Tap(std::string(kRow) + "/InProgress/CollectBtn");
    Wait([&] { return beans.trophy == 2; });
    EXPECT_EQ(beans.trophy, 2);
    EXPECT_EQ(bix->zanuis, 100 + beans.zanuis1 + beans.zanuis2);
    EXPECT_EQ(bix->exp, exp + beans.exp1 + beans.exp2);
    EXPECT_EQ(Post("/Logros/get", {{"idUser", std::to_string(bix->idbix)}, {"idLogro", "0"}}), "2,12")
        << "the service holds the tiers collected";
    EXPECT_FALSE(Find(std::string(kRow) + "/InProgress/CollectBtn")->activeSelf()) << "paid once";
    EXPECT_TRUE(Find(std::string(kRow) + "/InProgress/ProgressBar")->activeSelf());
}

TEST_F(AchievementsTest, TiersTheServiceCollectedElsewhereAreAdoptedNotPaidAgain) {
    Player();
    Logro& beans = Beans(12, 2);  // the service knows both tiers collected
    beans.trophy = 0;             // this device does not yet
    bix->zanuis = 100;
    Open(0, -1, 2.0);
    Tap(std::string(kRow) + "/InProgress/CollectBtn");
    Wait([&] { return beans.trophy == 2; });
    EXPECT_EQ(beans.trophy, 2);
    EXPECT_EQ(bix->zanuis, 100);
}

TEST_F(AchievementsTest, AFailedCheckPaysNothingAndGivesTheButtonBack) {
    Player();
    Logro& beans = Beans(12, 0);
    bix->zanuis = 100;
    Open(0, -1, 2.0);
    bix->idbix = 999999;  // the service knows no such player: the check answers nothing
    Tap(std::string(kRow) + "/InProgress/CollectBtn");
    Wait([&] { return Find(std::string(kRow) + "/Error")->activeSelf(); });
    EXPECT_TRUE(Find(std::string(kRow) + "/Error")->activeSelf()) << "the player is told";
    EXPECT_TRUE(Find(std::string(kRow) + "/InProgress/CollectBtn")->activeSelf()) << "and may try again";
    EXPECT_FALSE(Find(std::string(kRow) + "/InProgress/Loading")->activeSelf());
    EXPECT_EQ(beans.trophy, 0);
    EXPECT_EQ(bix->zanuis, 100);
}

TEST_F(AchievementsTest, BannerShowsOnATierAndHidesAfterTheLastOne) {
    Open(2, 2);
    GameObject* banner = Find("UI Root/LogrosBanner/Banner");
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->activeSelf());
    Logro& games = *Logros::_o->Find(10);
    games.interacciones = games.Int1 - 1;
    games.trophy = 0;
    Logros::_o->add_interacciones(10, 1);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_NE(Text("UI Root/LogrosBanner/Banner/Text").find("\""), std::string::npos);
    Seconds(4);
    Logros::_o->add_interacciones(10,
                                  5);  // same tier still pending: no new banner, the wait is not restarted
    Seconds(2.2);
    EXPECT_FALSE(banner->activeSelf()) << "gone 5.5 s after it showed";
    Logros::_o->add_interacciones(10, -100);
    EXPECT_FALSE(banner->activeSelf()) << "progress taken away never shows it";
}

}  // namespace
}  // namespace bix::test
