// Each data-service request over HTTP: the form as the client sends it, the reply read by position.
#include <cmath>

#include "LocalServiceFixture.h"
#include "platform/sql/Database.h"

namespace bix::localservice::testing {
namespace {

class DataServiceRequests : public LocalServiceTest {};

TEST_F(DataServiceRequests, StatusCheckIsAGetWithMaintenanceAndVersion) {
    auto res = client_->Get("/AppStatus/vm2");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, ",5.1");  // available, version 5.1
}

class MaintenanceStatus : public LocalServiceTest {
    void Configure(LocalServiceOptions& o) override {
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

    Form withMail = {{"nombre", "Ana"},  {"edad", "1/1/1753"}, {"pais", "no"},   {"mail", "Ana@Example.com"},
                     {"pass", "0cc175b9c0f1b6a831c399e269772661"}, {"tipo", "adulto"}, {"app", "2"},
                     {"tipoDispositivo", "Desktop"}, {"os", "Linux"}, {"modelo", "PC"},
                     {"nombreDispositivo", "box"}, {"serial", "s"}, {"faceId", "-1"}};
    std::string c = Post("/UserData/create", withMail);
    EXPECT_GT(std::stoll(c), std::stoll(b));
    withMail[3].second = "ana@example.COM";  // the same address in other letters
    EXPECT_EQ(Post("/UserData/create", withMail), "el mail ya existe");
}

TEST_F(DataServiceRequests, MalformedFormsGetTheEmptyFailureReply) {
    std::string id = CreateAnonymous();
    struct Case {
        const char* path;
        Form form;
    };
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
        {"/Events/updateScore", {{"id", id}, {"evento", "1"}, {"tipo", "1"}, {"acumulado", "True"}, {"aciertos", "4"}}},
        {"/Events/update", {{"id", id}, {"evento", "1"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Post(c.path, c.form), "") << c.path;

    // A broken escape in the body itself.
    auto res = client_->Post("/UserData/firstdata", "idUser=%G1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "");
}

TEST_F(DataServiceRequests, FirstDataReadsBackWalletLookAndShield) {
    std::string id = CreateAnonymous();
    auto f = Split(Post("/UserData/firstdata", {{"idUser", id}}));
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[1], "0");
    EXPECT_EQ(f[2], "0");   // body colour
    EXPECT_EQ(f[3], "-1");  // no patch yet
    EXPECT_EQ(f[11], "noface");
    EXPECT_EQ(f[12], "0");

    Form device = {{"tipoDispositivo", "Desktop"}, {"os", "Linux"}, {"modelo", "PC"}, {"nombreDispositivo", "box"},
                   {"serial", "s"}};
    Form wallet = {{"idUser", id}, {"zanuis", "250"}};
    wallet.insert(wallet.end(), device.begin(), device.end());
    EXPECT_EQ(Post("/UserData/actualizarMonedero", wallet), "250");
    EXPECT_EQ(Post("/Bixstyle/updateavatar", {{"idUser", id}, {"partes", "3,1,2,7,-1,4,-1,-1,2"}}), "correcto");
    Form shield = {{"idUser", id}, {"escudo", "3600.5"}};
    shield.insert(shield.end(), device.begin(), device.end());
    EXPECT_EQ(Post("/UserData/actualizarEscudo", shield), "3600.5");

    Advance(600);
    f = Split(Post("/UserData/firstdata", {{"idUser", id}}));
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[1], "250");
    EXPECT_EQ((std::vector<std::string>(f.begin() + 2, f.begin() + 11)),
              (std::vector<std::string>{"3", "1", "2", "7", "-1", "4", "-1", "-1", "2"}));
    EXPECT_EQ(f[12], "3000.5");

    // More shield runs on from the end of the current one; past its end it starts from now.
    EXPECT_EQ(Post("/UserData/actualizarEscudo", shield), "6601");
    Advance(10000);
    EXPECT_EQ(Post("/UserData/actualizarEscudo", {{"idUser", id}, {"escudo", "60"}}), "60");
}

TEST_F(DataServiceRequests, ExperienceSetThenGet) {
    std::string id = CreateAnonymous();
    EXPECT_EQ(Post("/UserData/exp", {{"idUser", id}, {"pts", "-1"}, {"tipo", "get"}}), "0");
    EXPECT_EQ(Post("/UserData/exp", {{"idUser", id}, {"pts", "37"}, {"tipo", "set"}}), "37");
    EXPECT_EQ(Post("/UserData/exp", {{"idUser", id}, {"pts", "0"}, {"tipo", "get"}}), "37");
}

TEST_F(DataServiceRequests, WardrobeGrantsPurchasesAndInventory) {
    std::string id = CreateAnonymous();
    auto inventory = [&](int tipo) { return Post("/Bixstyle/iventario", {{"idUser", id}, {"tipo", std::to_string(tipo)}}); };
    auto buy = [&](int tipo, int objeto, int price) {
        return Post("/Bixstyle/compravatar", {{"idUser", id},
                                              {"tipo", std::to_string(tipo)},
                                              {"objeto", std::to_string(objeto)},
                                              {"zanuis", std::to_string(price)}});
    };
    EXPECT_EQ(inventory(3), "vacio");
    Post("/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", "1000"}});

    struct Step {
        int tipo, objeto, price;
        const char* reply;
    };
    const Step steps[] = {
        {3, 7, 0, "1000"},           // a free grant keeps the balance
        {3, 2, 600, "400"},          // a purchase takes the price
        {3, 7, 0, "algo normal"},    // already owned
        {3, 9, 500, "algo normal"},  // not enough zanuis
        {8, 1, 400, "0"},
    };
    for (const auto& s : steps) EXPECT_EQ(buy(s.tipo, s.objeto, s.price), s.reply) << s.tipo << "/" << s.objeto;
    EXPECT_EQ(inventory(3), "2,7,");
    EXPECT_EQ(inventory(8), "1,");
    EXPECT_EQ(inventory(0), "vacio");
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}}))[1], "0");
}

TEST_F(DataServiceRequests, BeanIsPlantedRipensAndIsCleared) {
    std::string id = CreateAnonymous();
    auto bean = [&](int consulta, int semilla) {
        return Post("/Presents/cosecha",
                    {{"consulta", std::to_string(consulta)}, {"user", id}, {"semilla", std::to_string(semilla)}});
    };
    EXPECT_EQ(bean(0, 0), "0,0");
    EXPECT_EQ(bean(1, 3), "correcto");  // value 2: three steps of three hours
    EXPECT_EQ(bean(0, 3), "32400,3");
    Advance(1800);
    EXPECT_EQ(bean(1, 3), "correcto");  // stored again: keeps its time
    EXPECT_EQ(bean(0, 3), "30600,3");
    Advance(30600 - 5);
    EXPECT_EQ(bean(0, 3), "5.0,3");  // more than one character, so the client still sees a bean
    Advance(100);
    EXPECT_EQ(bean(0, 3), "0.0,3");
    EXPECT_EQ(bean(2, 0), "correcto");
    EXPECT_EQ(bean(0, 0), "0,0");
}

TEST_F(DataServiceRequests, AchievementProgressStartsAtZero) {
    std::string id = CreateAnonymous();
    EXPECT_EQ(Post("/Logros/get", {{"idUser", id}, {"idLogro", "16"}}), "0,0");
    EXPECT_EQ(Post("/Logros/get", {{"idUser", "424242"}, {"idLogro", "16"}}), "");
}

TEST_F(DataServiceRequests, UnknownPathIsNotFound) {
    auto res = client_->Post("/UserData/nothing", "idUser=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

// Events are joined through requests of their own; here the participation is written straight into
// the world so the two score requests have one to act on.
TEST_F(DataServiceRequests, EventScoresAccumulateOrKeepTheBest) {
    std::string id = CreateAnonymous();
    {
        auto db = Database::Open(options_.dbPath);
        ASSERT_TRUE(db) << db.error();
        for (int ev : {1, 2})
            ASSERT_TRUE(db->Execute(
                "INSERT INTO events VALUES(?, ?, 5, 10, ?, ?, 3, ?, 1,2,3,4, 5,6,7,8, -1, 5,10,15,20)",
                {ev, ev == 1 ? 1 : 0, Now() - 100, Now() + 3600, ev == 1 ? 1 : 0}));
        for (int ev : {1, 2})
            ASSERT_TRUE(db->Execute(
                "INSERT INTO event_players(evento, player, intentos, joined_at, updated_at) VALUES(?, ?, 3, ?, ?)",
                {ev, std::stoll(id), Now(), Now()}));
    }
    auto score = [&](int ev, const char* acumulado, int aciertos) {
        return Post("/Events/updateScore", {{"id", id}, {"evento", std::to_string(ev)}, {"tipo", "1"},
                                            {"acumulado", acumulado}, {"aciertos", std::to_string(aciertos)}});
    };
    auto update = [&](int ev, int pos, int activo, int intentos) {
        return Post("/Events/update", {{"id", id}, {"evento", std::to_string(ev)}, {"tipo", "1"},
                                       {"pos", std::to_string(pos)}, {"activo", std::to_string(activo)},
                                       {"exp", "0"}, {"zanuis", "0"}, {"intentos", std::to_string(intentos)}});
    };
    EXPECT_EQ(update(1, 0, 1, 2), "correcto");
    EXPECT_EQ(score(1, "True", 10), "correcto");
    EXPECT_EQ(score(1, "true", 7), "correcto");
    EXPECT_EQ(score(2, "False", 10), "correcto");
    EXPECT_EQ(score(2, "False", 7), "correcto");
    EXPECT_EQ(update(2, 3, 0, 0), "correcto");
    EXPECT_EQ(update(2, 3, 1, 0), "correcto");  // a late report cannot reopen it
    EXPECT_EQ(score(2, "False", 30), "");        // closed: no more scores
    EXPECT_EQ(update(99, 0, 1, 1), "");          // never joined

    auto db = Database::Open(options_.dbPath);
    ASSERT_TRUE(db);
    auto rows = db->Query<std::vector<int64_t>>(
        "SELECT evento, aciertos, activo, intentos, pos FROM event_players ORDER BY evento", {}, [](const Row& r) {
            return std::vector<int64_t>{r.Int64(0), r.Int64(1), r.Int64(2), r.Int64(3), r.Int64(4)};
        });
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0], (std::vector<int64_t>{1, 17, 1, 2, 0}));
    EXPECT_EQ((*rows)[1], (std::vector<int64_t>{2, 10, 0, 0, 3}));

    Advance(7200);  // the event has ended
    EXPECT_EQ(score(1, "True", 5), "");
}

}  // namespace
}  // namespace bix::localservice::testing
