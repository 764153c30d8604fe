// Each data-service request over HTTP: the form as the client sends it, the reply read by position.
#include <cmath>

#include "LocalServiceFixture.h"

namespace bix::localservice::testing {
namespace {

// Sends each request the way the client does and checks the reply text or its comma-separated
// fields by position. Most tests create an anonymous player first and use its id in the later
// forms; balance, inventory, shield and bean are then read back through other requests, which
// shows that a reply matches what was stored. Steps within a test build on one another, and
// Advance moves the service's time where shields or beans depend on it. A refused or malformed
// request is mostly answered with an empty body, while some requests have refusal texts of their
// own.
class DataServiceRequests : public LocalServiceTest {};

TEST_F(DataServiceRequests, StatusCheckIsAGetWithMaintenanceAndVersion) {
    auto res = client_->Get("/AppStatus/vm2");
    ASSERT_TRUE(res);
    // The first field is the maintenance notice; empty means that there is none.
    EXPECT_EQ(res->body, ",5.1");  // available, version 5.1
}

// Has a fixture of its own because the settings differ from the defaults, an empty notice and 5.1,
// that the plain status test expects.
class MaintenanceStatus : public LocalServiceTest {
    void Configure(LocalServiceOptions& o) override {
        // The comma is deliberate: left in the reply, it would split the notice in two and push
        // the version from field 1 to field 2.
        o.maintenance = "Volvemos pronto, gracias";
        o.requiredVersion = "5.2";
    }
};

TEST_F(MaintenanceStatus, SettingsFillBothFieldsAndACommaCannotShiftThem) {
    auto res = client_->Get("/AppStatus/vm2");
    ASSERT_TRUE(res);
    auto f = Split(res->body);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0], "Volvemos pronto gracias");
    EXPECT_EQ(f[1], "5.2");
}

TEST_F(DataServiceRequests, CreateGivesNewIdsAndRefusesATakenMail) {
    std::string a = CreateAnonymous();
    std::string b = CreateAnonymous();
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_GT(std::stoll(a), 0);

    Form withMail = {{"nombre", "Ana"},
                     {"edad", "1/1/1753"},
                     {"pais", "no"},
                     {"mail", "Ana@Example.com"},
                     {"pass", "0cc175b9c0f1b6a831c399e269772661"},
                     {"tipo", "adulto"},
                     {"app", "2"},
                     {"tipoDispositivo", "Desktop"},
                     {"os", "Linux"},
                     {"modelo", "PC"},
                     {"nombreDispositivo", "box"},
                     {"serial", "s"},
                     {"faceId", "-1"}};
    std::string c = Post("/UserData/create", withMail);
    // Ids grow with each creation, so the account with an address comes after both anonymous ones.
    EXPECT_GT(std::stoll(c), std::stoll(b));
    withMail[3].second = "ana@example.COM";  // the same address in other letters
    EXPECT_EQ(Post("/UserData/create", withMail), "el mail ya existe");
}

// The id is a real one in most rows, so the empty reply comes from the faulty or missing field and
// not from an unknown player.
TEST_F(DataServiceRequests, MalformedFormsGetTheEmptyFailureReply) {
    std::string id = CreateAnonymous();
    struct Case {
        const char* path;
        Form form;
    };
    // "partes" must hold exactly nine whole numbers, so one row sends eight and another has a
    // letter as the ninth. The updateScore row is complete, but this new player has joined no
    // event.
    const Case cases[] = {
        {"/UserData/create", {{"mail", "vacio"}, {"pass", "vacio"}}},  // no name
        {"/UserData/firstdata", {{"idUser", "999999"}}},               // unknown player
        {"/UserData/firstdata", {{"idUser", "12abc"}}},
        {"/UserData/exp", {{"idUser", id}, {"pts", "5"}, {"tipo", "put"}}},
        {"/UserData/exp", {{"idUser", id}, {"pts", "-5"}, {"tipo", "set"}}},
        {"/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", "-1"}}},
        {"/UserData/actualizarEscudo", {{"idUser", id}, {"escudo", "lots"}}},
        {"/UserData/resumenJuego", {{"idUser", id}}},
        {"/Logros/get", {{"idUser", id}, {"idLogro", "x"}}},
        {"/Bixstyle/iventario", {{"idUser", id}, {"tipo", "9"}}},
        {"/Bixstyle/compravatar", {{"idUser", id}, {"tipo", "2"}, {"objeto", "-3"}, {"zanuis", "0"}}},
        {"/Bixstyle/updateavatar", {{"idUser", id}, {"partes", "1,2,3,4,5,6,7,8"}}},
        {"/Bixstyle/updateavatar", {{"idUser", id}, {"partes", "1,2,3,4,5,6,7,8,x"}}},
        {"/Presents/cosecha", {{"consulta", "7"}, {"user", id}, {"semilla", "1"}}},
        {"/Games/best", {{"idUser", id}, {"idJuego", ""}}},
        {"/Games/gamestats", {{"id", id}, {"id_juego", "1.5"}}},
        {"/Partidas/partida", {{"idUser", id}, {"idJuego", "3"}}},
        {"/Events/updateScore",
         {{"id", id}, {"evento", "1"}, {"tipo", "1"}, {"acumulado", "True"}, {"aciertos", "4"}}},
        {"/Events/update", {{"id", id}, {"evento", "1"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Post(c.path, c.form), "") << c.path;

    // A broken escape in the body itself.
    auto res = client_->Post("/UserData/firstdata", "idUser=%G1", "application/x-www-form-urlencoded");
    // G is not a hexadecimal digit, so the escape cannot be decoded. The exchange itself must
    // still succeed; the failure shows in the empty body.
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "");
}

// The 13 fields hold the balance at 1, the nine look parts at 2 to 10, the face at 11 and the
// remaining shield seconds at 12. The test checks a new player, changes each group, then reads the
// record again.
TEST_F(DataServiceRequests, FirstDataReadsBackWalletLookAndShield) {
    std::string id = CreateAnonymous();
    auto f = Split(Post("/UserData/firstdata", {{"idUser", id}}));
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[1], "0");
    EXPECT_EQ(f[2], "0");   // body colour
    EXPECT_EQ(f[3], "-1");  // no patch yet
    EXPECT_EQ(f[11], "noface");
    EXPECT_EQ(f[12], "0");

    // The client adds these device fields to wallet and shield updates. They are not required: the
    // last shield update below leaves them out.
    Form device = {{"tipoDispositivo", "Desktop"},
                   {"os", "Linux"},
                   {"modelo", "PC"},
                   {"nombreDispositivo", "box"},
                   {"serial", "s"}};
    Form wallet = {{"idUser", id}, {"zanuis", "250"}};
    wallet.insert(wallet.end(), device.begin(), device.end());
    // The amount replaces the balance and is echoed back; it is not added to it.
    EXPECT_EQ(Post("/UserData/actualizarMonedero", wallet), "250");
    EXPECT_EQ(Post("/Bixstyle/updateavatar", {{"idUser", id}, {"partes", "3,1,2,7,-1,4,-1,-1,2"}}),
              "correcto");
    Form shield = {{"idUser", id}, {"escudo", "3600.5"}};
    shield.insert(shield.end(), device.begin(), device.end());
    EXPECT_EQ(Post("/UserData/actualizarEscudo", shield), "3600.5");

    // 600 of the 3600.5 shield seconds pass, which leaves the 3000.5 expected below.
    Advance(600);
    f = Split(Post("/UserData/firstdata", {{"idUser", id}}));
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[1], "250");
    // The end iterator is exclusive, so this compares fields 2 to 10 with the nine "partes" in the
    // order they were sent.
    EXPECT_EQ((std::vector<std::string>(f.begin() + 2, f.begin() + 11)),
              (std::vector<std::string>{"3", "1", "2", "7", "-1", "4", "-1", "-1", "2"}));
    EXPECT_EQ(f[12], "3000.5");

    // More shield runs on from the end of the current one; past its end it starts from now.
    EXPECT_EQ(Post("/UserData/actualizarEscudo", shield), "6601");
    // The shield had 3000.5 + 3600.5 = 6601 seconds left. After 10000 it ended 3399 seconds ago,
    // and that gap must not be taken off the new 60.
    Advance(10000);
    EXPECT_EQ(Post("/UserData/actualizarEscudo", {{"idUser", id}, {"escudo", "60"}}), "60");
}

TEST_F(DataServiceRequests, ExperienceSetThenGet) {
    std::string id = CreateAnonymous();
    // Reading ignores "pts": neither -1 here nor 0 below changes the stored value.
    EXPECT_EQ(Post("/UserData/exp", {{"idUser", id}, {"pts", "-1"}, {"tipo", "get"}}), "0");
    EXPECT_EQ(Post("/UserData/exp", {{"idUser", id}, {"pts", "37"}, {"tipo", "set"}}), "37");
    EXPECT_EQ(Post("/UserData/exp", {{"idUser", id}, {"pts", "0"}, {"tipo", "get"}}), "37");
}

TEST_F(DataServiceRequests, WardrobeGrantsPurchasesAndInventory) {
    std::string id = CreateAnonymous();
    // Gives the owned entries of one category, each followed by a comma, or "vacio" when there are
    // none.
    auto inventory = [&](int tipo) {
        return Post("/Bixstyle/iventario", {{"idUser", id}, {"tipo", std::to_string(tipo)}});
    };
    // The price is what the client claims. The service compares it with its own price and refuses
    // any difference.
    auto buy = [&](int tipo, int objeto, int price) {
        return Post("/Bixstyle/compravatar", {{"idUser", id},
                                              {"tipo", std::to_string(tipo)},
                                              {"objeto", std::to_string(objeto)},
                                              {"zanuis", std::to_string(price)}});
    };
    EXPECT_EQ(inventory(3), "vacio");
    Post("/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", "5000"}});

    // The stock's prices: hair 0 free, hair 2 tier 2 (1000), hair 7 tier 4 (3500), hair 19 code only,
    // island 1 tier 3 (2000), patch-1 entry 0 tier 3 and entry 2 tier 1 (500).
    struct Step {
        int tipo, objeto, price;
        const char* reply;
    };
    // The order matters, because each purchase leaves the balance for the next: 5000 - 1000 =
    // 4000, 4000 - 3500 = 500. That is too little for the two entries at 2000 and exactly enough
    // for the one at 500.
    const Step steps[] = {
        {3, 0, 0, "5000"},                                         // a free entry keeps the balance
        {3, 2, 0, "algo normal"},                                  // a zero price is no free pass
        {3, 2, 600, "algo normal"},                                // nor is any price but the wardrobe's own
        {3, 2, 1000, "4000"},                                      // the wardrobe's price leaves the balance
        {3, 2, 1000, "algo normal"},                               // already owned
        {3, 19, 0, "algo normal"},                                 // only a code gives it
        {3, 21, 0, "algo normal"},                                 // past the list
        {3, 7, 3500, "500"},         {8, 1, 2000, "algo normal"},  // not enough zanuis
        {1, 0, 2000, "algo normal"}, {1, 2, 500, "0"},             // a price equal to the balance is bought
    };
    for (const auto& s : steps)
        EXPECT_EQ(buy(s.tipo, s.objeto, s.price), s.reply) << s.tipo << "/" << s.objeto << " at " << s.price;
    // Exactly the accepted purchases are listed; the refused entries 19 and 21 left no trace.
    EXPECT_EQ(inventory(3), "0,2,7,");
    EXPECT_EQ(inventory(1), "2,");
    EXPECT_EQ(inventory(8), "vacio");
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}}))[1], "0");
}

// Calls GrantItem on the service object directly, because no request lets a client claim a
// code-only entry. The inventory and balance are then read over HTTP to see what the grant stored.
TEST_F(DataServiceRequests, TheServiceGrantsPrizesItselfAndOnlyOnce) {
    std::string id = CreateAnonymous();
    const int64_t player = std::stoll(id);
    EXPECT_TRUE(service_.GrantItem(player, 3, 19, "code")) << "a code-only hat";
    EXPECT_TRUE(service_.GrantItem(player, 3, 19, "code")) << "owned already: still owned, not twice";
    EXPECT_FALSE(service_.GrantItem(player, 3, 400, "code")) << "no such entry";
    EXPECT_FALSE(service_.GrantItem(player, 12, 0, "code")) << "no such category";
    EXPECT_EQ(Post("/Bixstyle/iventario", {{"idUser", id}, {"tipo", "3"}}), "19,");
    // Buying the entry stays refused at price 0, even though the player now owns it.
    EXPECT_EQ(
        Post("/Bixstyle/compravatar", {{"idUser", id}, {"tipo", "3"}, {"objeto", "19"}, {"zanuis", "0"}}),
        "algo normal");
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}}))[1], "0") << "a grant costs nothing";
}

// Follows one bean from draw to clearing. The service draws a tier from 0 to 2, the client plants
// it as seed tier + 1, and the prize can be collected when the growing time is over. Only after
// that may the bean be cleared and another one drawn.
TEST_F(DataServiceRequests, BeanIsPlantedRipensAndIsCleared) {
    std::string id = CreateAnonymous();
    // "consulta" picks the action: 0 reads the remaining seconds and the seed, 1 plants, 2 clears.
    auto bean = [&](int consulta, int semilla) {
        return Post(
            "/Presents/cosecha",
            {{"consulta", std::to_string(consulta)}, {"user", id}, {"semilla", std::to_string(semilla)}});
    };
    EXPECT_EQ(bean(0, 0), "0,0");
    EXPECT_EQ(bean(1, 3), "") << "no tier drawn: the client cannot plant one it names";
    const std::string tier = Post("/Presents/tirada", {{"user", id}});
    ASSERT_TRUE(tier == "0" || tier == "1" || tier == "2") << tier;
    EXPECT_EQ(Post("/Presents/tirada", {{"user", id}}), tier) << "asked again: the same tier, no re-roll";
    const int t = std::stoi(tier);
    // Picks a seed other than t + 1 for each tier: tier 2 sends 1 instead of 3, tiers 0 and 1 send
    // 3 instead of 1 and 2.
    EXPECT_EQ(bean(1, t == 2 ? 1 : 3), "") << "not the tier drawn";
    EXPECT_EQ(bean(1, t + 1), "correcto");
    // Each tier adds three hours: tier 0 grows for 10800 seconds, tier 1 for 21600 and tier 2 for
    // 32400.
    const int grow = (t + 1) * 10800;
    EXPECT_EQ(bean(0, 0), std::to_string(grow) + "," + std::to_string(t + 1));
    // While a bean is in the ground no new tier is drawn.
    EXPECT_EQ(Post("/Presents/tirada", {{"user", id}}), "plantada");
    Advance(1800);
    EXPECT_EQ(bean(1, t + 1), "correcto");  // stored again: keeps its time
    EXPECT_EQ(bean(0, 0), std::to_string(grow - 1800) + "," + std::to_string(t + 1));
    // An unripe bean gives no prize, and asking does not disturb it.
    EXPECT_EQ(Post("/Presents/premio", {{"user", id}}), "verde");
    // Together with the 1800 seconds above, this stops five seconds before the bean is ripe.
    Advance(grow - 1800 - 5);
    EXPECT_EQ(bean(0, 0),
              "5.0," + std::to_string(t + 1));  // more than one character, so the client still sees a bean
    // Goes 95 seconds past ripeness; the remaining time stops at 0.0 instead of turning negative.
    // The seed in the second field still tells a ripe bean from the empty "0,0".
    Advance(100);
    EXPECT_EQ(bean(0, 0), "0.0," + std::to_string(t + 1));
    EXPECT_EQ(bean(2, 0), "") << "a ripe bean is not thrown away before its prize";
    // The balance is taken before collecting, so the prize can be measured as a difference.
    const std::string before = Split(Post("/UserData/firstdata", {{"idUser", id}}))[1];
    const std::string prize = Post("/Presents/premio", {{"user", id}});
    // rfind with position 0 matches at the start only, so this is a prefix test.
    ASSERT_EQ(prize.rfind("nuevo,", 0), 0u) << prize;
    // What the service stores: the zanuis on the balance, or the item in the inventory.
    auto p = Split(prize);
    const std::string after = Split(Post("/UserData/firstdata", {{"idUser", id}}))[1];
    // An item prize names its category in p[2] and its entry in p[3], and leaves the balance
    // alone. The other two kinds end with the amount that was added to the balance.
    if (p[1] == "item") {
        EXPECT_EQ(after, before);
        EXPECT_NE(Post("/Bixstyle/iventario", {{"idUser", id}, {"tipo", p[2]}}).find(p[3] + ","),
                  std::string::npos);
    } else {
        ASSERT_TRUE(p[1] == "zanuis" || p[1] == "pagado") << prize;
        EXPECT_EQ(std::stoll(after) - std::stoll(before), std::stoll(p.back()));
    }
    // substr(6) drops "nuevo,", so the rest of the prize must be repeated word for word.
    EXPECT_EQ(Post("/Presents/premio", {{"user", id}}), "repetido," + prize.substr(6))
        << "the same prize, once";
    EXPECT_EQ(bean(2, 0), "correcto");
    EXPECT_EQ(bean(2, 0), "correcto");  // a repeat after a lost reply
    EXPECT_EQ(bean(0, 0), "0,0");
    // With the bean cleared there is no prize left, not even the repeated one.
    EXPECT_EQ(Post("/Presents/premio", {{"user", id}}), "nada");
    EXPECT_NE(Post("/Presents/tirada", {{"user", id}}), "plantada");  // the next bean may be drawn
}

TEST_F(DataServiceRequests, AchievementProgressStartsAtZero) {
    std::string id = CreateAnonymous();
    EXPECT_EQ(Post("/Logros/get", {{"idUser", id}, {"idLogro", "16"}}), "0,0");
    // An unknown player gets the empty failure reply, unlike a known player without progress, who
    // gets "0,0".
    EXPECT_EQ(Post("/Logros/get", {{"idUser", "424242"}, {"idLogro", "16"}}), "");
}

// An unknown path differs from a bad form on a known path: it is reported through the HTTP status,
// not through an empty body.
TEST_F(DataServiceRequests, UnknownPathIsNotFound) {
    auto res = client_->Post("/UserData/nothing", "idUser=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

TEST_F(DataServiceRequests, AchievementsStoreTierAndCounter) {
    std::string id = CreateAnonymous();
    EXPECT_EQ(Post("/Logros/set",
                   {{"idUser", id}, {"idLogro", "10"}, {"guardados", "1"}, {"interacciones", "125"}}),
              "correcto");
    EXPECT_EQ(Post("/Logros/set",
                   {{"idUser", id}, {"idLogro", "10"}, {"guardados", "2"}, {"interacciones", "230"}}),
              "correcto");
    // The second set replaced the first: the counter is 230, not 125 + 230 = 355.
    EXPECT_EQ(Post("/Logros/get", {{"idUser", id}, {"idLogro", "10"}}), "2,230");
    EXPECT_EQ(Post("/Logros/get", {{"idUser", id}, {"idLogro", "11"}}), "0,0");
    EXPECT_EQ(
        Post("/Logros/set", {{"idUser", id}, {"idLogro", "10"}, {"guardados", "x"}, {"interacciones", "1"}}),
        "");
}

// A purchase must match a deal in the shop's table and be covered by the balance. After refusals
// the balance and the shield are read again, since an empty reply alone would not show that
// nothing changed.
TEST_F(DataServiceRequests, ShieldPurchaseChargesOnlyTheShopsOwnDealsThatTheBalanceCovers) {
    std::string id = CreateAnonymous();
    Post("/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", "5000"}});
    // 24 hours cost 4000 in the shop's table (resources/data/shop.json).
    Form buy = {{"idUser", id},     {"tipo", "escudo"}, {"escudo", "86400"},
                {"zanuis", "4000"}, {"coste", "4000z"}, {"tipoDispositivo", "Desktop"},
                {"os", "Linux"},    {"modelo", "PC"},   {"nombreDispositivo", "box"},
                {"serial", "s"}};
    EXPECT_EQ(Post("/Pagos/comprar", buy), "correcto");
    auto f = Split(Post("/UserData/firstdata", {{"idUser", id}}));
    EXPECT_EQ(f[1], "1000");
    EXPECT_EQ(f[12], "86400");
    // The same deal now meets a balance of 1000, which does not cover 4000.
    EXPECT_EQ(Post("/Pagos/comprar", buy), "") << "short of zanuis: refused";
    f = Split(Post("/UserData/firstdata", {{"idUser", id}}));
    EXPECT_EQ(f[1], "1000");
    EXPECT_EQ(f[12], "86400") << "a refused purchase adds no shield";

    // With a high balance, none of the refusals below can come from a lack of zanuis.
    Post("/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", "100000"}});
    struct Bad {
        const char* what;
        const char* escudo;
        const char* zanuis;
        const char* tipo;
    };
    // Each row departs from the valid deal in one field, so that field alone explains the refusal.
    const Bad bad[] = {{"a price the table does not have", "86400", "1", "escudo"},
                       {"a length the table does not have", "3600000", "4000", "escudo"},
                       {"a zero price on the purchase path", "86400", "0", "escudo"},
                       {"not a shield", "86400", "4000", "vidas"}};
    for (const Bad& b : bad) {
        Form f2 = buy;
        // Entries 1, 2 and 3 of the form are "tipo", "escudo" and "zanuis"; these indexes depend
        // on the order in which the form is written.
        f2[1].second = b.tipo;
        f2[2].second = b.escudo;
        f2[3].second = b.zanuis;
        EXPECT_EQ(Post("/Pagos/comprar", f2), "") << b.what;
    }
    f = Split(Post("/UserData/firstdata", {{"idUser", id}}));
    EXPECT_EQ(f[1], "100000");
    EXPECT_EQ(f[12], "86400");

    buy[3].second = "40";
    buy[4].second = "-1";  // a free reward the client claims for itself
    // The balance equals the claimed price, so the refusal is not for lack of zanuis, and a wrong
    // charge would show as 0 instead of 40.
    Post("/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", "40"}});
    EXPECT_EQ(Post("/Pagos/comprar", buy), "") << "free grants are the service's to decide";
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}}))[1], "40");
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}}))[12], "86400");
    buy[2].second = "-5";
    EXPECT_EQ(Post("/Pagos/comprar", buy), "");
}

// Use of a code is remembered per player, so the second player can still redeem the one the first
// has used. An invalid or used code is answered "no", while an unknown player gets the empty
// failure reply.
TEST_F(DataServiceRequests, CodeCheckIsValidOncePerPlayer) {
    std::string a = CreateAnonymous(), b = CreateAnonymous();
    EXPECT_EQ(Post("/Codes/CodeCheck", {{"idUser", a}, {"code", "12-5"}}), "valid");
    EXPECT_EQ(Post("/Codes/CodeCheck", {{"idUser", a}, {"code", "12-5"}}), "no");
    EXPECT_EQ(Post("/Codes/CodeCheck", {{"idUser", b}, {"code", "12-5"}}), "valid");
    EXPECT_EQ(Post("/Codes/CodeCheck", {{"idUser", a}, {"code", "99-9"}}), "no");
    EXPECT_EQ(Post("/Codes/CodeCheck", {{"idUser", "0"}, {"code", "12-5"}}), "");
}

// The query looks like SQL but is accepted only when it equals one of six known texts. "nombre"
// and "pass_hash" are refused like the injected statement, although "nombre" is an ordinary
// profile value.
TEST_F(DataServiceRequests, NoticeBubbleReadsSixProfileValuesAndNothingElse) {
    std::string anon = CreateAnonymous();
    std::string mail = Post("/UserData/create", {{"nombre", "Eva"},
                                                 {"edad", "3/7/1990"},
                                                 {"pais", "no"},
                                                 {"mail", "eva@example.com"},
                                                 {"pass", "d41d8cd98f00b204e9800998ecf8427e"}});
    // The id is a pointer to one of the two strings above, so a row can pick the anonymous player
    // or the one with an address.
    struct Case {
        const std::string* id;
        const char* query;
        const char* reply;
    };
    const Case cases[] = {
        {&anon, "mail", "vacio"},
        {&anon, "sexo", "vacio"},
        {&anon, "YEAR(edad)", "1753"},
        {&anon, "pais", "-1"},
        {&anon, "profesion", "-1"},
        {&anon, "estudios", "-1"},
        {&mail, "mail", "eva@example.com"},
        {&mail, "YEAR(edad)", "1990"},
        {&mail, "pais", "no"},
        {&anon, "pass_hash", ""},
        {&anon, "mail FROM players --", ""},
        {&anon, "nombre", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Post("/Bubbles/datos", {{"idUser", *c.id}, {"query", c.query}}), c.reply) << c.query;
}

}  // namespace
}  // namespace bix::localservice::testing
