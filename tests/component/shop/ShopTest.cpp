// The shop page against the local data service: a shield bought once the service took it, a purchase
// without enough zanuis, one the service refuses, and a page left while a purchase is on its way.
#include "../menu/MenuFixture.h"
#include "avatar/shield/ShopController.h"
#include "avatar/shield/Shop_deal.h"
#include "core/save/DeadlineText.h"
#include "core/save/TimeController.h"
#include "core/startup/ServiceEndpoints.h"
#include "platform/net/Http.h"

namespace bix::test {
namespace {

class ShopTest : public MenuTest {
protected:
    // Gives a new account the same balance on the service and in the local profile. Both matter:
    // the shop checks the local figure before sending, and the service checks its own.
    void Player(int zanuis) {
        const std::string id = NewAccount("Comprador");
        ASSERT_FALSE(id.empty());
        Post("/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", std::to_string(zanuis)}});
        bix->zanuis = zanuis;
        // Added only when none is alive, since the controller is persistent and reached through
        // one static reference.
        if (!TimeController::_TimeController)
            World::Get().CreatePersistent("TimeController").Add<TimeController>();
        Frames(1);
    }
    // Reads the account back from the service as comma-separated fields. Empty fields are kept, so
    // positions stay fixed: 1 is the balance and 12 the shield's remaining seconds.
    std::vector<std::string> Stored() {
        std::vector<std::string> f;
        std::string text = Post("/UserData/firstdata", {{"idUser", std::to_string(bix->idbix)}}), cur;
        for (char c : text) {
            if (c == ',')
                f.push_back(cur), cur.clear();
            else
                cur += c;
        }
        // The last field has no comma after it, so the loop leaves it in cur.
        f.push_back(cur);
        return f;
    }
    // Gives up silently after the time limit, counted in frames at 60 a second; the expectations
    // that follow a call are what report a timeout.
    void Wait(const std::function<bool()>& done, double seconds = 10) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) Frames(1);
    }
    // Seconds from now to the shield deadline the clocks hold.
    double ShieldDeadlineIn() {
        auto* c = TimeController::_TimeController.get();
        return c ? static_cast<double>(c->escudos - TimeController::NowTicks()) /
                       DeadlineText::kTicksPerSecond
                 : -1;
    }
    ShopController& shop() { return *ShopController::_shop; }
    static constexpr const char* kDeal24 = "UI Root/Menu/Shop/Scroll/Deals/Deal_24";
    static constexpr const char* kConfirm = "UI Root/Menu/Shop/Confirm/ConfirmBtn";
};

// The 24-hour deal costs 4000, so 5000 becomes 1000 and the shield gets 24 * 3600 = 86400 seconds.
// The deadline and the stored value are compared within 5 seconds because time passes between the
// purchase and the check.
TEST_F(ShopTest, AShieldIsAppliedOnceTheServiceTookIt) {
    Player(5000);
    Open(0, 0, 1.5);
    const int exp = bix->exp;
    Tap(kDeal24);
    EXPECT_EQ(bix->popup_block, 1);
    Tap(kConfirm);
    Wait([&] { return !shop().buying(); });
    EXPECT_EQ(bix->zanuis, 1000);
    EXPECT_FLOAT_EQ(bix->shield, 86400);
    EXPECT_EQ(bix->exp, exp + 5);
    EXPECT_NEAR(ShieldDeadlineIn(), 86400, 5);
    // This achievement counts the zanuis spent, not the number of purchases.
    EXPECT_EQ(Logros::_o->Find(11)->interacciones, 4000);
    const auto f = Stored();
    EXPECT_EQ(f[1], "1000");
    EXPECT_NEAR(std::stod(f[12]), 86400, 5);
    Seconds(1);
    EXPECT_EQ(bix->popup_block, 0) << "the panel closed and let go of the lock";
}

TEST_F(ShopTest, WithoutEnoughZanuisNothingIsSentOrChanged) {
    // One short of the 4000 price, the closest balance that must still be turned down.
    Player(3999);
    Open(0, 0, 1.5);
    Tap(kDeal24);
    Tap(kConfirm);
    EXPECT_FALSE(shop().buying()) << "no request for a price the balance cannot cover";
    EXPECT_TRUE(Find("UI Root/Menu/Shop/Confirm/Message")->activeSelf());
    EXPECT_EQ(bix->zanuis, 3999);
    EXPECT_FLOAT_EQ(bix->shield, 0);
    Tap("UI Root/Menu/Shop/Confirm/Close");
    EXPECT_EQ(bix->popup_block, 0);
}

TEST_F(ShopTest, ARefusedPurchaseChangesNothingAndSaysSo) {
    Player(5000);
    Open(0, 0, 1.5);
    // A price of 1 passes the local balance check, so the request really goes out and the refusal
    // comes from the service. Changing it before the tap matters, as the tap opens the panel for
    // this deal.
    Find(kDeal24)->GetComponent<Shop_deal>()->price = 1;  // a price the shop does not sell
    Tap(kDeal24);
    Tap(kConfirm);
    Wait([&] { return !shop().buying(); });
    EXPECT_TRUE(Find("UI Root/Menu/Shop/Confirm/Message")->activeSelf());
    EXPECT_TRUE(Find(kConfirm)->activeSelf()) << "the player may close or try again";
    EXPECT_EQ(bix->zanuis, 5000);
    EXPECT_FLOAT_EQ(bix->shield, 0);
    // Zero or less covers both a deadline already past and the -1 returned without a controller.
    EXPECT_LE(ShieldDeadlineIn(), 0) << "the shield deadline moves only for a purchase the service took";
    EXPECT_EQ(Stored()[1], "5000");
}

TEST_F(ShopTest, LeavingThePageMidPurchaseLetsGoOfTheLock) {
    Player(5000);
    Open(0, 0, 1.5);
    Tap(kDeal24);
    shop().ConfirmPurchase(2, 24, 4000);  // the confirm button, with no frame for the answer to arrive
    ASSERT_TRUE(shop().buying());
    // No frame runs between hiding the page and the checks, so the lock and the buying state must
    // be released during SetActive itself. A release left to a later update or to the reply would
    // fail here.
    Find("UI Root/Menu/Shop")->SetActive(false);
    EXPECT_EQ(bix->popup_block, 0);
    EXPECT_FALSE(shop().buying());
}

}  // namespace
}  // namespace bix::test
