// The profile's requests against a data service that answers badly or late.
#include <chrono>
#include <functional>
#include <thread>

#include "FakeDataService.h"
#include "component/profile/ProfileFixture.h"
#include "core/backend/DataService.h"
#include "core/backend/ProfileSync.h"
#include "platform/net/HttpClient.h"

namespace bix::test {
namespace {

// Adds a local data service to the profile fixture. The answers set here cover the first data and
// the reads that follow it, so a test replaces only the reply it is about.
class ProfileSyncTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        DataService::SetHost(service.url());
        // The row starts with the player id and the balance, then come nine look slots, in which
        // hair is the fourth, then face or noface and one last field.
        service.Answer("/UserData/firstdata", "7,250,1,2,3,4,5,6,7,8,9,face,0");
        service.Answer("/UserData/exp", "37");
        service.Answer("/Bixstyle/iventario", "vacio");
        service.Answer("/Logros/get", "1,5");
        service.Answer("/Presents/cosecha", "0");
    }
    void TearDown() override {
        HttpClient::Instance().CancelAll();
        DataService::SetHost("");
        ProfileTest::TearDown();
    }
    // The profile of player 7, with the real synchronisation and no backend client.
    Bix& Profile() {
        Bix& b = MakeProfile();
        // The synchronisation is built around the profile and then handed to it, so the profile
        // has to exist first. The id 7 is the idUser seen in the forms.
        b.set_remote(std::make_unique<ProfileSync>(b));
        b.idbix = 7;
        return b;
    }
    // Steps frames until no request has been in flight for three frames in a row, or gives up
    // after 10 seconds. One quiet frame is not enough, because handling a reply can start further
    // requests; a new one sets the count back to 0.
    bool Settle() {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int quiet = 0;
        while (quiet < 3) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
            quiet = HttpClient::Instance().inFlight() == 0 ? quiet + 1 : 0;
        }
        return true;
    }
    FakeDataService service;
};

TEST_F(ProfileSyncTest, FirstDataFillsTheProfileAndStartsTheReads) {
    Bix& b = Profile();
    b.remote()->GetFirstData();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(b.status, "init");
    EXPECT_EQ(b.zanuis, 250);
    EXPECT_TRUE(b.facebook);
    EXPECT_EQ(b.shield, 0);
    EXPECT_EQ(b.exp, 37);
    EXPECT_EQ(b.level, 5);
    EXPECT_EQ(b.used_exp, 4);
    EXPECT_EQ(b.lvl_up_exp, 16);
    EXPECT_EQ(service.Forms("/Bixstyle/iventario").size(), 9u);
    EXPECT_EQ(service.Forms("/Logros/get").size(), 3u) << "the achievements with an id of 0 or more";
    // From the reply "1,5": the trophy comes first, then the interactions.
    EXPECT_EQ(Logros::_o->Find(10)->interacciones, 5);
    EXPECT_EQ(Logros::_o->Find(10)->trophy, 1);
    // The read total goes back as the total to keep.
    EXPECT_EQ(service.Forms("/UserData/exp").back(), "idUser=7&pts=37&tipo=set");
}

// Two start-up reads in flight together count each inventory list once: 9 lists of one owned entry,
// and the offered or owned entries of the lists the profile has (5 body colours, each patch list the
// same 5, hair 0 and island 0 owned).
TEST_F(ProfileSyncTest, TwoReadsInFlightCountTheWardrobeOnce) {
    service.Answer("/Bixstyle/iventario", "0,");
    Bix& b = Profile();
    b.remote()->GetFirstData();
    b.remote()->GetFirstData();
    ASSERT_TRUE(Settle());
    // Two reads of nine lists each. The 18 shows that both really went out, so the 9 owned below
    // is not the result of a skipped read.
    EXPECT_EQ(service.Forms("/Bixstyle/iventario").size(), 18u);
    EXPECT_EQ(b.items_owned, 9);
    EXPECT_EQ(b.items_total, 17);
    EXPECT_TRUE(b.stock_pelo[0].owned);
}

// A fast service answers every list before the profile's delayed Init: the counts and the owned
// patch colour are kept through it (they were wiped, and the patch lists read before they were made).
TEST_F(ProfileSyncTest, ListsAnsweredBeforeInitAreKept) {
    service.Answer("/Bixstyle/iventario", "0,");
    Bix& b = MakeProfile(false);
    auto sync = std::make_unique<ProfileSync>(b);
    // Moving the unique_ptr does not move the object, so this reference stays valid after the
    // profile takes it over.
    ProfileSync& remote = *sync;
    b.set_remote(std::move(sync));
    b.idbix = 7;
    for (int tipo = 0; tipo < 9; ++tipo) remote.Call_Inventario(tipo);
    // Waits in real time without stepping frames, so that the profile's clock does not run on
    // towards Init. The service notes a form just before it replies, hence the further pause for
    // the replies to arrive.
    for (int i = 0; i < 500 && service.Forms("/Bixstyle/iventario").size() < 9; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Frames(2);  // the replies, well before the 0.25 s of Init
    // Proves that all the lists were counted before Init ran; otherwise the checks below would not
    // test that order.
    ASSERT_EQ(b.items_counted, Bix::kAllInventoryLists);
    Seconds(0.3);
    EXPECT_EQ(b.items_owned, 9);
    EXPECT_EQ(b.items_total, 17);
    EXPECT_TRUE(b.ItemsKnown());
    ASSERT_FALSE(b.stock_color_mancha1.empty());
    EXPECT_TRUE(b.stock_color_mancha1[0].owned);
}

// The three replies are an empty text, a row whose balance is not a number, and an error page. The
// second one shows that a row is refused as a whole, even though its other fields can be read.
TEST_F(ProfileSyncTest, AGarbledFirstDataIsAServerErrorAndChangesNothing) {
    Bix& b = Profile();
    b.zanuis = 40;
    for (std::string reply : {"", "7,abc,1,2,3,4,5,6,7,8,9,face,0", "Fatal error: database"}) {
        service.Answer("/UserData/firstdata", reply);
        service.Clear();
        // Reset on each turn, so the error status has to be set anew by this reply.
        b.status = "not_init";
        b.remote()->GetFirstData();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(b.status, "servererror") << reply;
        EXPECT_EQ(b.zanuis, 40) << reply;
        EXPECT_EQ(service.seen().size(), 1u) << "no reads follow a failed first data: " << reply;
    }
}

TEST_F(ProfileSyncTest, AGarbledExperienceReadNeverOverwritesTheServerTotal) {
    Bix& b = Profile();
    // From here the total counts as unknown until a read succeeds, and the garbled reply below is
    // not a success.
    b.MarkExpUnread();
    service.Answer("/UserData/exp", "Warning: mysql_connect");
    b.GetSetExp("get");
    ASSERT_TRUE(Settle());
    // A write sends the whole total with tipo=set. One made now would replace the server's total
    // with a number that lacks it, so it has to be held back.
    b.add_exp(10);  // a game won meanwhile
    ASSERT_TRUE(Settle());
    auto forms = service.Forms("/UserData/exp");
    ASSERT_EQ(forms.size(), 1u) << "nothing is written while the total is unknown";
    EXPECT_EQ(forms[0], "idUser=7&pts=-1&tipo=get");
    EXPECT_FALSE(b.exp_leida);
}

TEST_F(ProfileSyncTest, ALateWalletWriteIsNotOvertakenAndTheReadComesAfterIt) {
    Bix& b = Profile();
    // Only the first write is 300 ms late; the later ones get the empty reply without delay. The
    // service notes a form when it answers, so a request that overtook the slow one would appear
    // before it in the order.
    service.Answer("/UserData/actualizarMonedero", "10", 300, true);  // the first answer is slow
    b.zanuis = 10;
    b.remote()->ActualizarMonedero();
    Frames(1);
    b.zanuis = 20;
    b.remote()->ActualizarMonedero();
    b.zanuis = 30;
    b.remote()->ActualizarMonedero();
    service.Answer("/UserData/firstdata", "7,30,1,2,3,4,5,6,7,8,9,noface,0");
    b.remote()->GetFirstData();
    ASSERT_TRUE(Settle());

    std::vector<std::string> order;
    for (const auto& s : service.seen())
        if (s.path == "/UserData/actualizarMonedero" || s.path == "/UserData/firstdata")
            order.push_back(s.path + " " + s.form.substr(0, s.form.find("&tipoDispositivo")));
    // The 20 never goes out, because 30 replaced it while the first write was pending. The read
    // comes last, so it cannot bring back a balance older than the writes.
    EXPECT_EQ(order, (std::vector<std::string>{"/UserData/actualizarMonedero idUser=7&zanuis=10",
                                               "/UserData/actualizarMonedero idUser=7&zanuis=30",
                                               "/UserData/firstdata idUser=7"}));
    auto wallet = service.Forms("/UserData/actualizarMonedero");
    EXPECT_NE(wallet[0].find("&tipoDispositivo="), std::string::npos);
    EXPECT_NE(wallet[0].find("&os="), std::string::npos);
    EXPECT_LT(wallet[0].find("&nombreDispositivo="), wallet[0].find("&serial="));
    EXPECT_EQ(b.zanuis, 30);
}

TEST_F(ProfileSyncTest, ABalanceWrittenWhileTheReadFliesIsKept) {
    Bix& b = Profile();
    // The delay keeps the read in flight while the balance changes. Its 100 is then older than the
    // local 150 and must not replace it.
    service.Answer("/UserData/firstdata", "7,100,1,2,3,4,5,6,7,8,9,noface,0", 300);
    b.remote()->GetFirstData();
    Frames(2);
    b.zanuis = 150;  // a reward lands while the read is out
    b.remote()->ActualizarMonedero();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(b.zanuis, 150);
    EXPECT_EQ(b.av_pelo, 4) << "the rest of the read still applies";
}

TEST_F(ProfileSyncTest, ClothingGrantsOwnTheItemButGiveTheBackendNoId) {
    Bix& b = Profile();
    b.stock_ropa.resize(3);
    for (int i = 0; i < 3; ++i) b.stock_ropa[i].idx = i;
    // A reply that is a number means the grant went through; the text used further down means it
    // did not.
    service.Answer("/Bixstyle/compravatar", "120");
    b.GetSpinBixItem(4, 2, 0, "Ropa");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(b.stock_ropa[2].owned);
    EXPECT_EQ(b.items_owned, 1);
    EXPECT_EQ(service.Forms("/Bixstyle/compravatar").at(0), "idUser=7&tipo=4&objeto=2&zanuis=0");
    // The look goes out without the test asking for it.
    ASSERT_EQ(service.Forms("/Bixstyle/updateavatar").size(), 1u) << "the look is saved after a grant";

    service.Answer("/Bixstyle/compravatar", "algo normal");
    b.stock_ropa[1].owned = false;
    b.GetSpinBixItem(4, 1, 0, "Ropa");
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(b.stock_ropa[1].owned);
    // Still the one from the first grant; the refused item is neither owned nor counted.
    EXPECT_EQ(b.items_owned, 1);
}

TEST_F(ProfileSyncTest, BackendItemTextByCategory) {
    // The names shift by one: "Pelo" is sent as cabeza and "Cabeza" as cara. Clothing and "Item"
    // give an empty text, and so does "pelo", as the match depends on upper and lower case.
    struct Case {
        std::string producto;
        std::string text;
    } cases[] = {{"Color_cuerpo", "colorC_3;"},
                 {"Color_mancha1", "colorMI_3;"},
                 {"Color_mancha2", "colorMD_3;"},
                 {"Pelo", "cabeza_3;"},
                 {"Cabeza", "cara_3;"},
                 {"Disfraz", "disfraz_3;"},
                 {"Isla", "isla_3;"},
                 {"Ropa", ""},
                 {"Item", ""},
                 {"pelo", ""}};
    for (const auto& c : cases) EXPECT_EQ(ProfileSync::BackendItemText(c.producto, 3), c.text) << c.producto;
}

TEST_F(ProfileSyncTest, TheLookIsPostedAsNineSlots) {
    Bix& b = Profile();
    // The values differ from each other, so two swapped slots would show. They are posted in the
    // order of these assignments, -1 is sent as it is, and each comma is encoded as %2C.
    b.av_color_cuerpo = 1, b.av_color_mancha1 = 2, b.av_color_mancha2 = 3, b.av_pelo = 4, b.av_ropa = 5;
    b.av_cabeza = 6, b.av_disfraz = -1, b.av_accesorio = 8, b.av_isla = 0;
    b.ActualizarAvatar();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(service.Forms("/Bixstyle/updateavatar").at(0),
              "idUser=7&partes=1%2C2%2C3%2C4%2C5%2C6%2C-1%2C8%2C0");
}

}  // namespace
}  // namespace bix::test
