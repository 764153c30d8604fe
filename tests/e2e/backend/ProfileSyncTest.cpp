// The profile mirrored to the local stand-ins over real HTTP: what it writes is what it reads back.
#include "LocalServiceFixture.h"
#include "core/backend/CommaReply.h"
#include "platform/core/Prefs.h"

namespace bix::test {
namespace {

// Requests go straight to the service with no fault proxy between. The one failure tested here is
// made by stopping the service.
class ProfileSyncTest : public LocalServiceTest {};

// The nine look fields in a fixed order that the expected vectors rely on: index 3 is av_pelo, 5
// is av_cabeza and 8 is av_isla. A field that was not chosen reads -1.
std::vector<int> Look(const Bix& b) {
    return {b.av_color_cuerpo, b.av_color_mancha1, b.av_color_mancha2, b.av_pelo, b.av_ropa,
            b.av_cabeza,       b.av_disfraz,       b.av_accesorio,     b.av_isla};
}

TEST_F(ProfileSyncTest, ANewPlayerLoadsFromTheService) {
    int id = CreatePlayer();
    // CreatePlayer turns an empty reply into 0, so a failed creation stops the test here and not
    // in some later check.
    ASSERT_GT(id, 0);
    Bix& b = LoadedProfile(id);
    EXPECT_EQ(b.idbix, id);
    EXPECT_EQ(b.status, "init");
    EXPECT_EQ(b.zanuis, 0);
    EXPECT_EQ(b.shield, 0);
    EXPECT_EQ(b.exp, 0);
    EXPECT_EQ(b.level, 0);
    EXPECT_EQ(Look(b), (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, -1, 0})) << "no experience yet: no look";
    EXPECT_EQ(b.habichuela_value, -1);
    EXPECT_TRUE(b.items_loaded) << "the nine inventory replies came in";
    EXPECT_EQ(b.items_owned, 0);
    EXPECT_EQ(b.percentiles, std::vector<int>(7, -1));
    EXPECT_EQ(b.tha_games[0].topTenSize(), 10u);
    EXPECT_FALSE(backend().pfCharId.empty()) << "the device login ran too";
}

TEST_F(ProfileSyncTest, WalletExperienceAndLookSurviveAReload) {
    Bix& b = LoadedProfile(CreatePlayer());
    b.add_zanuis(120);
    b.add_exp(37);
    b.av_color_cuerpo = 3, b.av_pelo = 2, b.av_cabeza = 1, b.av_isla = 1;
    b.ActualizarAvatar();
    // The re-read the score screen makes as it closes, in the same frame as the writes.
    b.ComprobarMonedero();
    ASSERT_TRUE(Settle());
    // The wallet read was asked for in the same frame as the writes. If it were answered with the
    // balance from before them, zanuis would be back at 0.
    EXPECT_EQ(b.zanuis, 120);
    EXPECT_EQ(b.exp, 37);
    EXPECT_EQ(b.level, 5);
    EXPECT_EQ(b.used_exp, 4);
    EXPECT_EQ(Look(b), (std::vector<int>{3, -1, -1, 2, -1, 1, -1, -1, 1}));

    // A fresh profile of the same player reads the same back from the service.
    b.zanuis = 0, b.exp = 0, b.av_pelo = 0;
    b.LoadData();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(b.zanuis, 120);
    EXPECT_EQ(b.exp, 37);
    EXPECT_EQ(b.av_pelo, 2);
}

TEST_F(ProfileSyncTest, ManyQuickWritesLeaveTheLatestValueOnTheServer) {
    Bix& b = LoadedProfile(CreatePlayer());
    // Twelve steps of 10 with 0, 1 or 2 frames between them. An older balance landing after a
    // newer one would leave the service below 120.
    for (int i = 0; i < 12; ++i) {
        b.add_zanuis(10);
        Frames(i % 3);  // some in one frame, some spread out
    }
    ASSERT_TRUE(Settle());
    ASSERT_EQ(b.zanuis, 120);
    // Asked of the service directly, because the profile's own zanuis says nothing about what was
    // stored. The balance is the field at index 1 of the reply.
    std::string first = Post("/UserData/firstdata", {{"idUser", std::to_string(b.idbix)}});
    EXPECT_EQ(CommaReply(first).Int(1), 120);
}

TEST_F(ProfileSyncTest, AGrantedItemIsOwnedHereAndOnTheBackend) {
    Bix& b = LoadedProfile(CreatePlayer());
    // LoadedProfile waits for the profile's own data, so the backend login is waited for
    // separately before anything is granted.
    ASSERT_TRUE(RunUntil([&] { return !backend().pfEntityId.empty(); }));
    std::vector<bool> granted;
    auto s =
        PlayFabController::OnGrantItemsToUser.Subscribe([&](bool ok, std::string) { granted.push_back(ok); });
    // At price 0 the service gives only what the wardrobe gives everyone: hair 0.
    b.GetSpinBixItem(3, 0, 0, "Pelo");
    // The event only reports the backend's side of the grant. Settle then lets the remaining
    // replies in before the profile is checked.
    ASSERT_TRUE(RunUntil([&] { return !granted.empty(); }));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(granted[0]);
    EXPECT_TRUE(b.stock_pelo[0].owned);
    EXPECT_EQ(b.items_owned, 1);
    EXPECT_EQ(Logros::_o->Find(16)->interacciones, 1);

    std::optional<Inventario> inv;
    auto s2 = PlayFabController::OnGetInventario.Subscribe([&](std::optional<Inventario> i) { inv = i; });
    backend().GetInventory();
    ASSERT_TRUE(RunUntil([&] { return inv.has_value(); }));
    ASSERT_EQ(inv->inventario.size(), 1u);
    // Category 3 fills stock_pelo in the profile, yet the backend knows its first item as
    // cabeza_0.
    EXPECT_EQ(inv->inventario[0].ItemId, "cabeza_0");

    // The data service lists it for the category, and a second grant of it is refused.
    EXPECT_EQ(Post("/Bixstyle/iventario", {{"idUser", std::to_string(b.idbix)}, {"tipo", "3"}}), "0,");
    // The mark is cleared by hand, so that a refused grant can be told from one that sets it
    // again.
    b.stock_pelo[0].owned = false;
    b.GetSpinBixItem(3, 0, 0, "Pelo");
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(b.stock_pelo[0].owned) << "\"algo normal\" grants nothing";
    // Nor does a zero price buy an item the wardrobe sells.
    b.GetSpinBixItem(3, 2, 0, "Pelo");
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(b.stock_pelo[2].owned);
    // Still 1: clearing the mark by hand does not touch the count, and neither refused request
    // adds to it.
    EXPECT_EQ(b.items_owned, 1);
}

TEST_F(ProfileSyncTest, TheInventoryMarksOwnedPositionsOfEachCategory) {
    int id = CreatePlayer();
    std::string who = std::to_string(id);
    // Given by the service (a prize), taken free, and bought at the wardrobe's price.
    ASSERT_TRUE(service.GrantItem(id, 8, 1, "prize"));
    ASSERT_FALSE(
        Post("/Bixstyle/compravatar", {{"idUser", who}, {"tipo", "3"}, {"objeto", "0"}, {"zanuis", "0"}})
            .empty());
    // A new player has a balance of 0, so it is raised to the 1000 that the next purchase offers.
    Post("/UserData/actualizarMonedero", {{"idUser", who}, {"zanuis", "1000"}});
    ASSERT_EQ(
        Post("/Bixstyle/compravatar", {{"idUser", who}, {"tipo", "3"}, {"objeto", "2"}, {"zanuis", "1000"}}),
        "0");
    // Loaded only after the items exist on the service, so the marks checked below come from the
    // inventory replies and not from a purchase made through the profile.
    Bix& b = LoadedProfile(id);
    EXPECT_TRUE(b.stock_isla[1].owned);
    EXPECT_FALSE(b.stock_isla[0].owned);
    EXPECT_TRUE(b.stock_pelo[0].owned);
    EXPECT_FALSE(b.stock_pelo[1].owned);
    EXPECT_TRUE(b.stock_pelo[2].owned);
    // Island 1 and hair 0 and 2 make three. The unowned neighbours checked above would catch
    // positions shifted by one.
    EXPECT_EQ(b.items_owned, 3);
}

TEST_F(ProfileSyncTest, TheBeanIsStoredAndReadBack) {
    Bix& b = LoadedProfile(CreatePlayer());
    // The service draws the tier; the profile plants the one drawn.
    const int tier = std::stoi(Post("/Presents/tirada", {{"user", std::to_string(b.idbix)}}));
    b.set_habichuela(tier);
    sync().SpinBix(0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(b.habichuela_value, tier);
    // The time grows by 10800 with each tier: tier 0 gives 10800 and tier 1 gives 21600. The
    // tolerance of 2 allows for the countdown moving before the check.
    EXPECT_NEAR(b.habichuela_time, (tier + 1) * 10800, 2);

    b.DeleteHabichuela();
    sync().SpinBix(0);
    ASSERT_TRUE(Settle());
    // A value and a time of -1 together stand for no bean planted.
    EXPECT_EQ(b.habichuela_value, -1);
    EXPECT_EQ(b.habichuela_time, -1);
}

TEST_F(ProfileSyncTest, AShieldRewardAddsUpOnTheService) {
    Bix& b = LoadedProfile(CreatePlayer());
    // 600 and 300 make 900. If the second reward replaced the first, only 300 would be left and
    // the lower bound of 800 would fail.
    b.add_Spinbix_reward("escudo", 600, 0);
    b.add_Spinbix_reward("escudo", 300, 0);
    b.ComprobarMonedero();
    ASSERT_TRUE(Settle());
    // Both rewards count, and the read came after them; the one-second step has been running since.
    EXPECT_GT(b.shield, 800);
    EXPECT_LE(b.shield, 900);
}

TEST_F(ProfileSyncTest, AGameSummaryFillsTheCatalogueRecord) {
    Bix& b = LoadedProfile(CreatePlayer());
    std::string who = std::to_string(b.idbix);
    // Posted past the profile, which knows nothing of this game until UpdateGameData asks for its
    // summary.
    ASSERT_EQ(Post("/Partidas/partida", {{"idUser", who},
                                         {"idJuego", "2"},
                                         {"puntos", "31"},
                                         {"tiempo", "60"},
                                         {"aciertos", "31"},
                                         {"errores", "4"},
                                         {"rachas", "3"},
                                         {"nivel", "2"},
                                         {"zanuis", "15"},
                                         {"principales", "LM"},
                                         {"secundarias", "VS"},
                                         {"tipoDispositivo", "Desktop"},
                                         {"os", "Linux"},
                                         {"modelo", "PC"},
                                         {"nombreDispositivo", "pc"},
                                         {"serial", "s"},
                                         {"ponderacion", "1"}}),
              "correcto");
    b.UpdateGameData(2);
    ASSERT_TRUE(Settle());
    // Game ids start at 1 and the catalogue at index 0, so game 2 is found at index 1.
    const BixGame& g = b.tha_games[1];
    EXPECT_EQ(g.aciertosTotales, 31);
    EXPECT_EQ(g.erroresTotales, 4);
    EXPECT_EQ(g.highscore, 31);
    // At least 31 and not exactly, since another player in the service's own population may hold a
    // better score.
    EXPECT_GE(g.global_highscore, 31);
    ASSERT_EQ(g.topTenSize(), 10u);
    EXPECT_GT(g.rank_pos, 0);
    EXPECT_EQ(b.status, "init");
}

TEST_F(ProfileSyncTest, AnUnreachableServiceIsAServerErrorAndChangesNothing) {
    Bix& b = LoadedProfile(CreatePlayer());
    b.add_zanuis(40);
    ASSERT_TRUE(Settle());
    // Stopped only after the 40 has settled, so the read below is the one request that meets a
    // dead service.
    service.Stop();
    b.ComprobarMonedero();
    // A failed request also stops being in flight, so Settle succeeds here and the failure shows
    // in the status.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(b.status, "servererror");
    EXPECT_EQ(b.zanuis, 40);
}

}  // namespace
}  // namespace bix::test

namespace bix::test {
namespace {

TEST_F(ProfileSyncTest, TheProfileCopiedToTheBackendReadsBack) {
    Bix& b = LoadedProfile(CreatePlayer());
    ASSERT_TRUE(RunUntil([&] { return !backend().pfEntityId.empty(); }));
    // Set straight on the fields and not through add_zanuis or add_exp, so it is left to the copy
    // below to carry these values to the backend.
    b.zanuis = 40;
    b.stock_pelo[1].owned = true;
    b.stock_isla[0].owned = true;
    b.exp = 12;
    b.av_color_cuerpo = 2, b.av_pelo = 1, b.av_cabeza = 3, b.av_isla = 0;
    Logros::_o->Find(10)->interacciones = 25;
    Logros::_o->Find(10)->trophy = 1;
    sync().TransferDataToPlayFab();
    ASSERT_TRUE(Settle());
    // Each part of the copy has its own mark in the preferences, next to datos_playfab for the
    // whole.
    for (const char* flag :
         {"playfab_zanuis", "playfab_inventario", "playfab_exp", "playfab_avatar", "playfab_logros"})
        EXPECT_EQ(Prefs::GetInt(flag), 1) << flag;
    EXPECT_EQ(Prefs::GetInt("datos_playfab"), 1);

    // Forget it all here, then read it back from the backend.
    b.stock_pelo[1].owned = b.stock_isla[0].owned = false;
    b.exp = 0;
    b.av_color_cuerpo = b.av_pelo = b.av_cabeza = -1;
    Logros::_o->Find(10)->interacciones = 0;
    Logros::_o->Find(10)->trophy = 0;
    sync().GetFirstDataFromPlayFab();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(b.stock_pelo[1].owned);
    EXPECT_TRUE(b.stock_isla[0].owned);
    EXPECT_FALSE(b.stock_pelo[0].owned);
    EXPECT_EQ(b.exp, 12);
    // The test never sets level, so 3 shows that it was worked out from the 12 experience read
    // back.
    EXPECT_EQ(b.level, 3);
    EXPECT_EQ(b.av_color_cuerpo, 2);
    EXPECT_EQ(b.av_pelo, 1);
    EXPECT_EQ(b.av_cabeza, 3);
    EXPECT_EQ(Logros::_o->Find(10)->interacciones, 25);
    EXPECT_EQ(Logros::_o->Find(10)->trophy, 1);
    EXPECT_EQ(b.inventarioActual.monedas["ZA"], 40);

    // A second copy sends nothing: every part is remembered.
    int answers = 0;
    // AddZanuis changes the balance by an amount and does not replace it, so sending the 40 again
    // would make 80. That is why this event is the one watched.
    auto s = PlayFabController::OnAddZanuis.Subscribe([&](bool, std::string) { ++answers; });
    sync().TransferDataToPlayFab();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace bix::test
