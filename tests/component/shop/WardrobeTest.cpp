// The wardrobe's purchase against a data service whose replies the test sets: only a balance grants,
// and the balance shown is the service's; every other reply, too few zanuis and a wardrobe closed mid
// purchase leave balance, look, stock and lock as they were.
#include "../backend/FakeDataService.h"
#include "../menu/MenuFixture.h"
#include "avatar/wardrobe/AvatarShop.h"
#include "core/backend/DataService.h"
#include "core/backend/ProfileSync.h"
#include "core/ui/ScreenHooks.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Label.h"

namespace bix::test {
namespace {

constexpr const char* kShop = "UI Root/Menu/Home/HomePage/Profile/AvatarShop";

class WardrobeTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        DataService::SetHost(service.url());
        bix->idbix = 7;
        bix->zanuis = 3000;
        bix->av_pelo = -1;
        bix->av_disfraz = 6;
        Open(2, 2);
        ASSERT_TRUE(Tap("UI Root/Menu/Home/HomePage/Profile/Shop"));
        Seconds(0.5);
        ASSERT_TRUE(AvatarShop::_shop);
        ASSERT_TRUE(Tap(std::string(kShop) + "/Dock/Dock1"));
        Seconds(0.3);
    }
    void TearDown() override {
        DataService::SetHost("");
        MenuTest::TearDown();
    }
    // Tries hair 4 (tier 3, 2000 zanuis) on and confirms its purchase.
    void BuyHair4() {
        ASSERT_TRUE(Tap(std::string(kShop) + "/Scroll/Grid/PELO_4"));
        ASSERT_TRUE(Tap(std::string(kShop) + "/Buy"));
        ASSERT_TRUE(Tap(std::string(kShop) + "/Confirm/ConfirmBtn"));
        for (int i = 0; i < 600 && shop().buying(); ++i) Frames(1);
        Frames(2);
    }
    AvatarShop& shop() { return *AvatarShop::_shop; }
    bool Shown(const std::string& rel) {
        GameObject* go = Find(std::string(kShop) + "/" + rel);
        return go && go->activeInHierarchy();
    }
    FakeDataService service;
};

// The nine lists arrive one by one after the menu shows, late, out of order, one with no answer: the
// open wardrobe's counter stays hidden until all are in, then shows their sum and follows it.
TEST_F(WardrobeTest, TheCounterWaitsForEveryListAndFollowsThem) {
    auto* sync = dynamic_cast<ProfileSync*>(bix->remote());
    ASSERT_TRUE(sync);
    bix->items_owned = bix->items_total = 0;
    bix->items_counted = 0;
    bix->items_loaded = false;
    for (auto* list : {&bix->stock_pelo, &bix->stock_cabeza})
        for (AvatarItem& item : *list) item.owned = false;
    const std::string text = std::string(kShop) + "/Counter/Text";
    auto counter = [&] { return Find(text)->GetComponent<Label>()->text(); };
    auto settle = [&] {
        for (int i = 0; i < 1200 && HttpClient::Instance().inFlight() > 0; ++i) Frames(1);
        Frames(3);
    };
    service.Answer("/Bixstyle/iventario", "vacio");
    // The later lists first; the face list (4) gets no answer.
    for (int tipo = 0; tipo < 9; ++tipo)
        service.AnswerForm("/Bixstyle/iventario", "idUser=7&tipo=" + std::to_string(tipo),
                           tipo == 3   ? "5,"
                           : tipo == 4 ? ""
                                       : "vacio",
                           (8 - tipo) * 30);
    for (int tipo = 0; tipo < 9; ++tipo) sync->Call_Inventario(tipo);
    for (int i = 0; i < 1200 && HttpClient::Instance().inFlight() > 0; ++i) {
        Frames(1);
        EXPECT_FALSE(Shown("Counter/Text")) << "a part of the lists: " << counter();
    }
    settle();
    EXPECT_FALSE(Shown("Counter/Text")) << "the face list is missing: " << counter();
    // Read again, the face list completes the count: hair 5 is the one owned item of 124.
    service.AnswerForm("/Bixstyle/iventario", "idUser=7&tipo=4", "vacio");
    sync->Call_Inventario(4);
    settle();
    ASSERT_TRUE(Shown("Counter/Text"));
    EXPECT_EQ(counter(), "1/124");
    EXPECT_TRUE(bix->stock_pelo[5].owned);
    // A purchase counts at once on the open counter.
    service.Answer("/Bixstyle/compravatar", "1000");
    BuyHair4();
    EXPECT_EQ(counter(), "2/124");
}

TEST_F(WardrobeTest, TheServicesBalanceGrantsTheItem) {
    const int exp = bix->exp, spent = Logros::_o->Find(11)->interacciones, items = bix->items_owned;
    service.Answer("/Bixstyle/compravatar", "1234");  // not 3000 - 2000: the service's figure wins
    BuyHair4();
    ASSERT_EQ(service.Forms("/Bixstyle/compravatar").size(), 1u);
    EXPECT_EQ(service.Forms("/Bixstyle/compravatar")[0], "idUser=7&tipo=3&objeto=4&zanuis=2000");
    EXPECT_EQ(bix->zanuis, 1234);
    EXPECT_TRUE(bix->stock_pelo[4].owned);
    EXPECT_EQ(bix->av_pelo, 4);
    EXPECT_EQ(bix->av_disfraz, -1) << "hair takes the costume off";
    EXPECT_EQ(bix->exp, exp + 5);
    EXPECT_EQ(Logros::_o->Find(11)->interacciones, spent + 2000);
    EXPECT_EQ(bix->items_owned, items + 1);
    EXPECT_EQ(bix->popup_block, 0);
    EXPECT_FALSE(Shown("Confirm"));
    EXPECT_FALSE(Shown("Scroll/Grid/PELO_4/Price"));
}

TEST_F(WardrobeTest, AnyOtherReplyChangesNothingAndOffersThePurchaseAgain) {
    for (const char* reply : {"algo normal", "", "ok", "-3", "12.5", "1234x"}) {
        SCOPED_TRACE(reply);
        service.Answer("/Bixstyle/compravatar", reply);
        const int exp = bix->exp;
        BuyHair4();
        EXPECT_EQ(bix->zanuis, 3000);
        EXPECT_FALSE(bix->stock_pelo[4].owned);
        EXPECT_EQ(bix->av_pelo, -1);
        EXPECT_EQ(bix->av_disfraz, 6);
        EXPECT_EQ(bix->exp, exp);
        EXPECT_TRUE(Shown("Confirm/Message"));
        EXPECT_TRUE(Shown("Confirm/ConfirmBtn"));
        EXPECT_TRUE(Shown("Close"));
        ASSERT_TRUE(Tap(std::string(kShop) + "/Confirm/Close"));
        EXPECT_EQ(bix->popup_block, 0) << "the panel let go of the lock";
        EXPECT_TRUE(Shown("Scroll/Grid/PELO_4/Price"));
    }
}

TEST_F(WardrobeTest, TooFewZanuisSendNothing) {
    bix->zanuis = 1999;
    BuyHair4();
    EXPECT_TRUE(service.Forms("/Bixstyle/compravatar").empty());
    EXPECT_TRUE(Shown("Confirm/Message"));
    EXPECT_EQ(bix->zanuis, 1999);
    EXPECT_FALSE(bix->stock_pelo[4].owned);
}

TEST_F(WardrobeTest, NoExperienceInTheTutorial) {
    bix->tuto = true;
    const int exp = bix->exp;
    service.Answer("/Bixstyle/compravatar", "1000");
    BuyHair4();
    EXPECT_TRUE(bix->stock_pelo[4].owned);
    EXPECT_EQ(bix->exp, exp);
    bix->tuto = false;
}

TEST_F(WardrobeTest, AWardrobeClosedMidPurchaseLetsGoOfTheLockAndGrantsNothing) {
    service.Answer("/Bixstyle/compravatar", "1000", 1500);
    ASSERT_TRUE(Tap(std::string(kShop) + "/Scroll/Grid/PELO_4"));
    ASSERT_TRUE(Tap(std::string(kShop) + "/Buy"));
    ASSERT_TRUE(Tap(std::string(kShop) + "/Confirm/ConfirmBtn"));
    ASSERT_TRUE(shop().buying());
    EXPECT_EQ(bix->popup_block, 1);
    Find(kShop)->SetActive(false);  // the home page went away with it
    EXPECT_EQ(bix->popup_block, 0);
    Seconds(2.5);
    EXPECT_FALSE(bix->stock_pelo[4].owned) << "the reply of a wardrobe that went is never applied";
    EXPECT_EQ(bix->zanuis, 3000);
}

TEST_F(WardrobeTest, WearingWritesTheSlotTryingOnDoesNotAndRemoveTakesItOff) {
    ASSERT_TRUE(Tap(std::string(kShop) + "/Scroll/Grid/PELO_2"));  // not owned: only the rig wears it
    EXPECT_EQ(bix->av_pelo, -1);
    EXPECT_EQ(bix->av_disfraz, 6);
    EXPECT_TRUE(Shown("Buy"));
    ASSERT_TRUE(Tap(std::string(kShop) + "/Scroll/Grid/PELO_0"));  // free: owned by everyone
    EXPECT_EQ(bix->av_pelo, 0);
    EXPECT_EQ(bix->av_disfraz, -1) << "hair takes the costume off";
    EXPECT_FALSE(Shown("Buy"));
    ASSERT_TRUE(Tap(std::string(kShop) + "/Remove"));
    EXPECT_EQ(bix->av_pelo, -1);
}

}  // namespace
}  // namespace bix::test
