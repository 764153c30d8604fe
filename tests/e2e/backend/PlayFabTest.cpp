// The game-backend client against the local stand-in over real HTTP.
#include "LocalServiceFixture.h"

namespace bix::test {
namespace {

// The last answer of one event plus a running count of answers. Tests wait on calls, because ok
// starts out false with an empty msg and so can't tell a failed answer from no answer yet.
struct Outcome {
    int calls = 0;
    bool ok = false;
    std::string msg;
};

class PlayFabTest : public LocalServiceTest {
protected:
    // The client on the profile object, logged in with the device.
    PlayFabController& Client() {
        // Nothing here asks for a login: adding the component is enough to start it, and pfCharId
        // filling in is the sign that it went through.
        Bix& b = MakeProfile();
        b.alias_name = "Bixito";
        auto& pf = b.gameObject().Add<PlayFabController>();
        // EXPECT and not ASSERT, since ASSERT returns without a value and this method must hand
        // back a reference.
        EXPECT_TRUE(RunUntil([&] { return !pf.pfCharId.empty(); }));
        return pf;
    }
    // Subscribes a recorder to a (bool, string) event for the life of the returned subscription.
    template <class E>
    Subscription Record(E& event, Outcome& out) {
        // The recorder writes through a reference, so the Outcome has to outlive the subscription.
        // The tests declare it first, and reverse destruction order then ends the subscription
        // before the Outcome goes.
        return event.Subscribe([&out](bool ok, std::string msg) { out = {out.calls + 1, ok, msg}; });
    }
};

TEST_F(PlayFabTest, TheDeviceKeepsItsAccountAcrossStarts) {
    // Kept as a copy, because the client it comes from does not survive StopEngine.
    std::string first = Client().pfCharId;
    // The app starts again: the profile object and its client are made anew.
    StopEngine();
    StartEngine();
    // This second Client() call builds the new profile, which the backend() calls below then
    // reach, so it has to come first.
    EXPECT_EQ(Client().pfCharId, first);
    EXPECT_FALSE(backend().pfEntityId.empty());
    EXPECT_EQ(backend().pfEntityType, "title_player_account");
}

TEST_F(PlayFabTest, CurrencyFollowsTheChanges) {
    auto& pf = Client();
    Outcome added;
    auto s = Record(PlayFabController::OnAddZanuis, added);
    // Each change is answered before the next step starts, so the inventory read can't overtake a
    // write. 50 and then -15 leave the 35 expected at the end.
    pf.AddZanuis(50);
    ASSERT_TRUE(RunUntil([&] { return added.calls == 1; }));
    pf.AddZanuis(-15);
    ASSERT_TRUE(RunUntil([&] { return added.calls == 2; }));
    EXPECT_TRUE(added.ok);
    std::optional<Inventario> inv;
    auto s2 = PlayFabController::OnGetInventario.Subscribe([&](std::optional<Inventario> i) { inv = i; });
    pf.GetInventory();
    ASSERT_TRUE(RunUntil([&] { return inv.has_value(); }));
    EXPECT_EQ(inv->monedas["ZA"], 35);
}

TEST_F(PlayFabTest, UserDataRoundTrips) {
    auto& pf = Client();
    Outcome exp, look, logros;
    auto s1 = Record(PlayFabController::OnActualizarExpJugador, exp);
    auto s2 = Record(PlayFabController::OnActualizarAvatarJugador, look);
    auto s3 = Record(PlayFabController::OnActualizarLogros, logros);
    pf.SetPlayerExp(37);
    pf.ActualizaAvatar(Avatar{3, 1, 2, 7, 4, 5, 1});
    pf.ActualizaLogros({{"10", 1, 25}, {"16", 0, 3}});
    // The three writes run side by side, and each must be answered before the reads start, or a
    // read could return the state before its write.
    ASSERT_TRUE(RunUntil([&] { return exp.calls && look.calls && logros.calls; }));
    EXPECT_TRUE(exp.ok && look.ok && logros.ok);

    int xp = 0;
    std::optional<Avatar> avatar;
    std::optional<std::vector<LogroPlayFab>> list;
    // Counting answers, not looking at the values, lets the wait finish even when a read comes
    // back empty. The checks after it then show which one failed.
    int answers = 0;
    auto r1 = PlayFabController::OnObtenerExpJugador.Subscribe([&](int v) { xp = v, ++answers; });
    auto r2 = PlayFabController::OnGetAvatarUsuario.Subscribe(
        [&](std::optional<Avatar> a) { avatar = a, ++answers; });
    auto r3 = PlayFabController::OnGetLogros.Subscribe(
        [&](std::optional<std::vector<LogroPlayFab>> l) { list = l, ++answers; });
    pf.GetPlayerExp();
    pf.GetAvatar();
    pf.GetLogrosJugador();
    ASSERT_TRUE(RunUntil([&] { return answers == 3; }));
    EXPECT_EQ(xp, 37);
    ASSERT_TRUE(avatar);
    // Compared as one vector, so a single failure prints the whole look. The order is the one in
    // which the Avatar was filled above.
    EXPECT_EQ((std::vector<int>{avatar->color_cuerpo, avatar->color_mancha1, avatar->color_mancha2,
                                avatar->pelo, avatar->cara, avatar->disfraz, avatar->isla}),
              (std::vector<int>{3, 1, 2, 7, 4, 5, 1}));
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (std::vector<LogroPlayFab>{{"10", 1, 25}, {"16", 0, 3}}));
}

TEST_F(PlayFabTest, ServerScriptsAndFunctions) {
    auto& pf = Client();
    Outcome check, reg, plays, rank, grant;
    auto s1 = Record(PlayFabController::OnCheckRegistroPlayFab, check);
    auto s2 = Record(PlayFabController::OnSetRegistrado, reg);
    auto s3 = Record(PlayFabController::OnActualizarNumPartidas, plays);
    auto s4 = Record(PlayFabController::OnActualizaRanking, rank);
    auto s5 = Record(PlayFabController::OnGrantItemsToUser, grant);

    pf.checkRegistroPlayFab();
    ASSERT_TRUE(RunUntil([&] { return check.calls == 1; }));
    EXPECT_TRUE(check.ok) << "a device account still needs its e-mail";
    pf.SetRegistradoPlayFab();
    ASSERT_TRUE(RunUntil([&] { return reg.calls == 1; }));
    EXPECT_TRUE(reg.ok);
    pf.checkRegistroPlayFab();
    ASSERT_TRUE(RunUntil([&] { return check.calls == 2; }));
    // False is a proper answer here, not a failure: setting the registration turned the same check
    // from true to false, and msg stays empty.
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.msg, "");

    pf.IncrementaNumeroPartidas("9");
    pf.ActualizaRankingAzure(9, 25);
    pf.GrantItemsToUser("colorC_3;isla_0;");
    // Each call reports on its own event, so the answers may come in any order. The ranking write
    // must be in before the score is read back below.
    ASSERT_TRUE(RunUntil([&] { return plays.calls && rank.calls && grant.calls; }));
    EXPECT_TRUE(plays.ok);
    EXPECT_TRUE(rank.ok);
    EXPECT_TRUE(grant.ok);

    HighScoreResult hs;
    std::optional<TopTenResult> top;
    auto s6 = PlayFabController::OnGetHighScore.Subscribe([&](HighScoreResult r) { hs = r; });
    auto s7 = PlayFabController::OnGetRanking.Subscribe([&](TopTenResult r) { top = r; });
    pf.getHighScore(9);
    pf.GetRankingAzure(9, 0);
    // hs is no optional, so the game id it carries serves as the sign that the answer for game 9
    // has arrived.
    ASSERT_TRUE(RunUntil([&] { return hs.gameId == 9 && top.has_value(); }));
    EXPECT_EQ(hs.highScore, 25);
    EXPECT_TRUE(top->exito);
    EXPECT_EQ(top->topTen.gameId, 9);
    ASSERT_FALSE(top->topTen.topTen.empty());
    EXPECT_EQ(top->topTen.topTen[0].highScore, 25);

    // This event carries three arguments, which Record can't take, so it gets a subscriber of its
    // own.
    std::optional<std::tuple<bool, std::string, std::string>> code;
    auto s8 = PlayFabController::OnRegistroCodigo.Subscribe(
        [&](bool ok, std::string m, std::string c) { code.emplace(ok, m, c); });
    pf.RegistraCodigoProducto("not a code", 7);
    ASSERT_TRUE(RunUntil([&] { return code.has_value(); }));
    EXPECT_FALSE(std::get<0>(*code));
}

TEST_F(PlayFabTest, MailLoginAfterAddingTheMail) {
    auto& pf = Client();
    Outcome added, login;
    auto s1 = Record(PlayFabController::OnAddUserMailPass, added);
    auto s2 = Record(PlayFabController::OnLoginWithMailPass, login);
    pf.AddMailPass("bixito@example.com", "secret");
    ASSERT_TRUE(RunUntil([&] { return added.calls == 1; }));
    ASSERT_TRUE(added.ok) << added.msg;

    // Copied before any mail login, because pfCharId on the client may be rewritten by one.
    // Landing on another account would show up as a different id.
    std::string device = pf.pfCharId;
    // The wrong password goes first, to show that the refusal comes with a message and that the
    // same client can still log in afterwards.
    pf.LoginWithMailAddress("bixito@example.com", "wrong!");
    ASSERT_TRUE(RunUntil([&] { return login.calls == 1; }));
    EXPECT_FALSE(login.ok);
    EXPECT_FALSE(login.msg.empty());
    pf.LoginWithMailAddress("bixito@example.com", "secret");
    ASSERT_TRUE(RunUntil([&] { return login.calls == 2; }));
    EXPECT_TRUE(login.ok);
    EXPECT_EQ(pf.pfCharId, device) << "the same account, now by e-mail";
}

TEST_F(PlayFabTest, AnExpiredOrMissingTicketFailsCleanly) {
    auto& pf = Client();
    Outcome exp, added;
    auto s1 = Record(PlayFabController::OnActualizarExpJugador, exp);
    auto s2 = Record(PlayFabController::OnAddZanuis, added);
    // The service reads its time from clock_, so this passes the 3600 lifetime of a session
    // without any real waiting.
    clock_ += 7200;  // the stand-in's sessions last an hour here
    pf.SetPlayerExp(5);
    ASSERT_TRUE(RunUntil([&] { return exp.calls == 1; }));
    EXPECT_FALSE(exp.ok);
    EXPECT_FALSE(exp.msg.empty());

    pf.LogoutCurrentUser();
    // A call made after logging out must still raise its event, once and with a message, or
    // whoever waits for the answer would wait forever.
    pf.AddZanuis(5);
    ASSERT_TRUE(RunUntil([&] { return added.calls == 1; }));
    EXPECT_FALSE(added.ok);
    EXPECT_FALSE(added.msg.empty());
}

}  // namespace
}  // namespace bix::test
