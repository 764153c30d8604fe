// Nothing a player earns is lost or counted twice: game results and balance posts wait in the save's
// outbox while the service is away or misbehaves, and land once, in order, when it answers again.
#include "LocalServiceFixture.h"
#include "core/backend/CommaReply.h"
#include "core/backend/Outbox.h"
#include "game/gameplay/ToiSaveControllerScript.h"

namespace bix::test {
namespace {

constexpr int kGame = 2;

class OutboxTest : public FaultProxyTest {
protected:
    // A player on the service and in the save, the outbox on the save's object as the boot makes it.
    Bix& Player() {
        Bix& b = LoadedProfile(CreatePlayer());
        save().gameObject().Add<Outbox>();
        Frames(1);
        return b;
    }
    Outbox& outbox() { return *Outbox::_outbox; }

    // One finished game: the reward credited as the score screen does, the result uploaded.
    void PlayOnce(Bix& b, int hits, int reward) {
        auto& toi = World::Get().Create("ToiSave").Add<ToiSaveControllerScript>();
        toi.idJuego = kGame;
        toi.puntos = static_cast<float>(hits);
        toi.tiempo = 60;
        toi.aciertos = hits;
        toi.principales = "LM";
        toi.secundarias = "VS";
        b.add_zanuis(reward);
        toi.PrepararInfo();
    }

    // What the service holds, asked straight, past the proxy.
    int HitsOnService(int id) {
        auto f = CommaReply(Post("/UserData/resumenJuego",
                                 {{"idUser", std::to_string(id)}, {"idJuego", std::to_string(kGame)}}));
        return f.Int(0).value_or(-1);
    }
    int BalanceOnService(int id) {
        auto f = CommaReply(Post("/UserData/firstdata", {{"idUser", std::to_string(id)}}));
        return f.Int(1).value_or(-1);
    }
    bool Drained() {
        return RunUntil([&] {
            return Outbox::_outbox && outbox().Pending() == 0 && HttpClient::Instance().inFlight() == 0;
        });
    }
};

TEST_F(OutboxTest, ResultsAndBalancesMadeWhileTheServiceMisbehavesLandOnceWhenItAnswers) {
    struct Case {
        const char* name;
        FaultProxy::Fault fault;
    };
    const Case cases[] = {
        {"500", FaultProxy::Fault::Status500},
        {"garbage", FaultProxy::Fault::Garbage},
        {"hanging", FaultProxy::Fault::Hang},
        {"answer lost", FaultProxy::Fault::LoseAnswer},
    };
    Bix& b = Player();
    int hits = 0, plays = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        proxy.Clear();
        proxy.Set("/Partidas/partida", c.fault);
        proxy.Set("/UserData/actualizarMonedero", c.fault);
        const int before = proxy.faulted();
        PlayOnce(b, 7, 15);
        PlayOnce(b, 3, 10);
        hits += 10, plays += 2;
        ASSERT_TRUE(RunUntil(
            [&] { return proxy.faulted() >= before + 2 && HttpClient::Instance().inFlight() == 0; }));
        EXPECT_GT(outbox().Pending("partida"), 0) << "the results wait in the save";
        EXPECT_EQ(b.zanuis, 25 * plays / 2) << "the rewards stay credited";

        proxy.Clear();  // the service answers again
        ASSERT_TRUE(Drained());
        EXPECT_EQ(HitsOnService(b.idbix), hits) << "every play once, none twice";
        EXPECT_EQ(BalanceOnService(b.idbix), b.zanuis);
    }
}

// The service down through a whole run: what is waiting goes with the next start, before its first read.
TEST_F(OutboxTest, WritesLeftWaitingByARunAreSentByTheNextBeforeItReadsTheBalance) {
    Bix& b = Player();
    const int id = b.idbix;
    b.add_zanuis(40);
    ASSERT_TRUE(Drained());
    proxy.Set("/", FaultProxy::Fault::Status500);
    PlayOnce(b, 9, 30);
    ASSERT_TRUE(RunUntil([&] { return outbox().Pending() == 2 && HttpClient::Instance().inFlight() == 0; }));
    HttpClient::Instance().CancelAll();
    StopEngine();  // the app is closed with both writes waiting

    proxy.Clear();
    StartEngine();
    Bix& again = MakeProfile();
    again.gameObject().Add<PlayFabController>();
    again.set_remote(std::make_unique<ProfileSync>(again));
    save().gameObject().Add<Outbox>();
    Frames(1);
    again.LoadData();
    ASSERT_TRUE(RunUntil([&] { return again.status == "init" && again.exp_leida; }));
    ASSERT_TRUE(Drained());
    EXPECT_EQ(again.idbix, id);
    EXPECT_EQ(again.zanuis, 70) << "the balance read back includes the one that waited";
    EXPECT_EQ(BalanceOnService(id), 70);
    EXPECT_EQ(HitsOnService(id), 9);
}

// The service's side of the client id: a repeat is acknowledged and ignored, a malformed id refused.
TEST_F(OutboxTest, TheServiceTakesEachClientIdOnce) {
    const std::string id = std::to_string(CreatePlayer());
    auto play = [&](const std::string& client) {
        return Post("/Partidas/partida", {{"idUser", id},
                                          {"idJuego", std::to_string(kGame)},
                                          {"puntos", "5"},
                                          {"tiempo", "30"},
                                          {"aciertos", "5"},
                                          {"errores", "0"},
                                          {"rachas", "0"},
                                          {"nivel", "1"},
                                          {"zanuis", "0"},
                                          {"principales", "LM"},
                                          {"secundarias", "VS"},
                                          {"idCliente", client}});
    };
    auto balance = [&](const std::string& zanuis, const std::string& client) {
        return Post("/UserData/actualizarMonedero",
                    {{"idUser", id}, {"zanuis", zanuis}, {"idCliente", client}});
    };
    EXPECT_EQ(play("a1"), "correcto");
    EXPECT_EQ(play("a1"), "correcto") << "a repeat is acknowledged";
    EXPECT_EQ(play("a2"), "correcto");
    EXPECT_EQ(HitsOnService(std::stoi(id)), 10) << "and stored once";
    EXPECT_EQ(balance("100", "b1"), "100");
    EXPECT_EQ(balance("50", "b2"), "50");
    EXPECT_EQ(balance("100", "b1"), "50") << "an old balance sent again does not undo a newer one";
    EXPECT_EQ(BalanceOnService(std::stoi(id)), 50);
    for (const std::string& bad :
         std::vector<std::string>{"", "a b", "x;DROP", "\x01", std::string(65, 'a')}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(play(bad), "");
        EXPECT_EQ(balance("1", bad), "");
    }
    EXPECT_EQ(BalanceOnService(std::stoi(id)), 50);
}

}  // namespace
}  // namespace bix::test
