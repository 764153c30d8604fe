/*
 * Drives the PlayFab client over real HTTP against an in-process backend and checks both ends: the
 * requests that arrived and the events the client raised. A test sets the backend's answers,
 * creates the client, subscribes to the static events, calls an operation and steps frames until
 * the event has come. The device login succeeds by default, so a test that needs it to fail must
 * replace that answer before it creates the client. Requests that are in flight together may
 * arrive in either order, so such tests pick them by path or content, not by position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "FakeBackend.h"
#include "core/backend/PlayFabController.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/net/HttpClient.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

using nlohmann::json;

// The token and the entity id are built from the id, so "P1" gives "token-P1" and "ent-P1". A
// check on one of them therefore also tells which login it came from.
json LoginData(const std::string& id, const std::string& ticket) {
    return {{"SessionTicket", ticket},
            {"PlayFabId", id},
            {"NewlyCreated", true},
            {"EntityToken",
             {{"EntityToken", "token-" + id},
              {"Entity", {{"Id", "ent-" + id}, {"Type", "title_player_account"}}}}}};
}

// A null result leaves FunctionResult out altogether instead of sending a JSON null. The error
// goes inside the data, so once wrapped by Ok it travels in an answer whose status is still 200.
json ScriptData(const json& result, const json& error = nullptr) {
    json d = {{"FunctionName", "f"}, {"Revision", 1}, {"ExecutionTimeSeconds", 0.01}};
    if (!result.is_null()) d["FunctionResult"] = result;
    if (!error.is_null()) d["Error"] = error;
    return d;
}

class PlayFabControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend.Ok("/Client/LoginWithAndroidDeviceID", LoginData("P1", "ticket-1"));
    }
    void TearDown() override {
        // Requests are cancelled while the engine and the backend both still exist; the backend is
        // a member and is destroyed only after TearDown.
        HttpClient::Instance().CancelAll();
        EngineTest::TearDown();
    }

    // The client as the boot scene holds it; its first frame logs in with the device.
    PlayFabController& Client(bool waitForLogin = true) {
        // The settings must be in place before the component is added, since its first frame
        // already logs in. The address ends in a slash while answers are keyed by paths with one
        // leading slash, so a client that joined them with two would find no answer.
        Settings::Set(Settings::kBackendUrl, backend.url() + "/");
        Settings::Set(Settings::kTitleId, "T1");
        GameObject& vore = world().CreatePersistent("Vore");
        pf = &vore.Add<PlayFabController>();
        if (waitForLogin) {
            EXPECT_TRUE(RunUntil([&] { return backend.count() >= 1 && pf->loggedIn(); }));
        }
        return *pf;
    }

    // Steps frames until cond holds; the deadline only keeps a broken build from hanging.
    bool RunUntil(const std::function<bool()>& cond) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // One frame runs even if cond already holds, so a call made just before gets at least one
        // step.
        Frames(1);
        while (!cond()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // Replies need real time to cross the socket, which stepping frames alone does not
            // give them.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        return true;
    }

    FakeBackend backend;
    PlayFabController* pf = nullptr;
};

// (bool, string) results, recorded.
struct Outcome {
    // Each recording lambda stores calls + 1, so an event raised twice shows as 2 instead of
    // passing for the first.
    int calls = 0;
    bool ok = false;
    std::string msg;
};

// The two later calls are signed in different ways: the Client path carries the session ticket in
// X-Authorization, the CloudScript path the entity token in X-EntityToken.
TEST_F(PlayFabControllerTest, DeviceLoginKeepsTheIdsAndSignsLaterCalls) {
    auto& c = Client();
    EXPECT_EQ(c.pfCharId, "P1");
    EXPECT_EQ(c.pfEntityId, "ent-P1");
    EXPECT_EQ(c.pfEntityType, "title_player_account");
    auto login = backend.seen().at(0);
    EXPECT_EQ(login.path, "/Client/LoginWithAndroidDeviceID");
    EXPECT_EQ(login.contentType, "application/json");
    // A missing header reads as an empty string, so this holds when the login sends no ticket, as
    // it has none yet.
    EXPECT_EQ(login.authorization, "");
    EXPECT_EQ(login.body["TitleId"], "T1");
    EXPECT_EQ(login.body["CreateAccount"], true);
    EXPECT_FALSE(login.body["AndroidDeviceId"].get<std::string>().empty());

    backend.Ok("/Client/UpdateUserData", {{"DataVersion", 1}});
    backend.Ok("/CloudScript/ExecuteFunction",
               {{"FunctionName", "ActualizaRanking"}, {"ExecutionTimeMilliseconds", 5}});
    Outcome exp, rank;
    auto s1 = PlayFabController::OnActualizarExpJugador.Subscribe([&](bool ok, std::string m) {
        exp = {exp.calls + 1, ok, m};
    });
    auto s2 = PlayFabController::OnActualizaRanking.Subscribe([&](bool ok, std::string m) {
        rank = {rank.calls + 1, ok, m};
    });
    c.SetPlayerExp(37);
    c.ActualizaRankingAzure(4, 25);
    ASSERT_TRUE(RunUntil([&] { return exp.calls && rank.calls; }));
    EXPECT_TRUE(exp.ok);
    EXPECT_TRUE(rank.ok);

    auto seen = backend.seen();
    // Login plus two calls. The exact count also rules out a repeated login or a retry.
    ASSERT_EQ(seen.size(), 3u);
    // Index 0 is the login. The other two were sent together, so each is found by its path.
    const auto& data = seen[1].path == "/Client/UpdateUserData" ? seen[1] : seen[2];
    const auto& fn = seen[1].path == "/Client/UpdateUserData" ? seen[2] : seen[1];
    EXPECT_EQ(data.authorization, "ticket-1");
    // User data values are sent as text, so the number 37 arrives as "37".
    EXPECT_EQ(data.body["Data"]["exp"], "37");
    EXPECT_EQ(data.body["Permission"], "Private");
    EXPECT_EQ(fn.entityToken, "token-P1");
    EXPECT_EQ(fn.body["Entity"]["Id"], "ent-P1");
    EXPECT_EQ(fn.body["FunctionParameter"], (json{{"idJuego", 4}, {"newScore", 25}}));
    EXPECT_EQ(fn.body["GeneratePlayStreamEvent"], true);
}

TEST_F(PlayFabControllerTest, WithoutALoginGuardedCallsSendNothingButStillFail) {
    // Replaces the success from SetUp, and has to come before Client() because the first frame
    // sends the login.
    backend.Error("/Client/LoginWithAndroidDeviceID", 400, "PlayerCreationDisabled", 22000, "no");
    auto& c = Client(false);
    ASSERT_TRUE(RunUntil([&] { return backend.count() == 1; }));
    // The backend counts a request before its reply is sent, so a few more frames follow before
    // the ids are checked.
    Frames(3);
    EXPECT_EQ(c.pfCharId, "");
    EXPECT_EQ(c.pfEntityId, "");

    Outcome grant, plays, unlink;
    int codeChecks = 0, registros = 0;
    std::string registroCode;
    // Starts at zeros, so the -1 values expected below can only have come from the event.
    HighScoreResult hs{0, 0};
    auto s1 = PlayFabController::OnGrantItemsToUser.Subscribe([&](bool ok, std::string m) {
        grant = {grant.calls + 1, ok, m};
    });
    auto s2 = PlayFabController::OnActualizarNumPartidas.Subscribe([&](bool ok, std::string m) {
        plays = {plays.calls + 1, ok, m};
    });
    auto s3 = PlayFabController::OnUnlinkDeviceID.Subscribe([&](bool ok, std::string m) {
        unlink = {unlink.calls + 1, ok, m};
    });
    // A success adds 100 and a failure adds 1, so one sum shows both. The 2 expected below means
    // two failures and no success; one of each would give 101.
    auto s4 = PlayFabController::OnCodigoComprobado.Subscribe([&](bool ok) { codeChecks += ok ? 100 : 1; });
    auto s5 = PlayFabController::OnRegistroCodigo.Subscribe([&](bool ok, std::string, std::string code) {
        registros += ok ? 100 : 1;
        registroCode = code;
    });
    auto s6 = PlayFabController::OnGetHighScore.Subscribe([&](HighScoreResult r) { hs = r; });

    c.GrantItemsToUser("colorC_3;");
    c.IncrementaNumeroPartidas("9");
    c.UnlinkID();
    c.SolicitaCodigoVelto();
    c.ReclamaCodigoProducto("ABC");
    c.RegistraCodigoProducto("XYZ", 12);
    c.getHighScore(-1);
    // Reported on the next frame, never inside the call.
    EXPECT_EQ(grant.calls + plays.calls + unlink.calls + codeChecks + registros, 0);
    Frames(1);
    for (const Outcome* o : {&grant, &plays, &unlink}) {
        EXPECT_EQ(o->calls, 1);
        EXPECT_FALSE(o->ok);
        EXPECT_EQ(o->msg, PlayFabController::kNoLogin);
    }
    EXPECT_EQ(codeChecks, 2);
    EXPECT_EQ(registros, 1);
    EXPECT_EQ(registroCode, "XYZ");
    EXPECT_EQ(hs.highScore, -1);
    EXPECT_EQ(hs.gameId, -1);
    EXPECT_EQ(backend.count(), 1u);  // only the failed login went out
}

// The envelope reports 200 and the script even returns true, but the Error object inside the data
// has to win. A client that looked only at the status or the result would report a grant that
// never ran to its end.
TEST_F(PlayFabControllerTest, AScriptsOwnErrorIsAFailure) {
    auto& c = Client();
    json jsError = {{"Error", "JavascriptException"}, {"Message", "boom"}, {"StackTrace", "at handler"}};
    backend.Ok("/Client/ExecuteCloudScript", ScriptData({{"returnValue", true}}, jsError));
    Outcome grant, check, reg;
    auto s1 = PlayFabController::OnGrantItemsToUser.Subscribe([&](bool ok, std::string m) {
        grant = {grant.calls + 1, ok, m};
    });
    auto s2 = PlayFabController::OnCheckRegistroPlayFab.Subscribe([&](bool ok, std::string m) {
        check = {check.calls + 1, ok, m};
    });
    auto s3 = PlayFabController::OnSetRegistrado.Subscribe([&](bool ok, std::string m) {
        reg = {reg.calls + 1, ok, m};
    });
    c.GrantItemsToUser("isla_0;");
    c.checkRegistroPlayFab();
    c.SetRegistradoPlayFab();
    ASSERT_TRUE(RunUntil([&] { return grant.calls && check.calls && reg.calls; }));
    EXPECT_FALSE(grant.ok);
    EXPECT_EQ(grant.msg, "boom");
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.msg, "boom");
    EXPECT_FALSE(reg.ok);
    // This event puts its own text before the script's message, while the two above pass "boom" on
    // unchanged.
    EXPECT_EQ(reg.msg, "Error en SetRegistroPlayFab: boom");
}

// Only an object whose returnValue is the boolean true counts as registered. The text "yes", a
// bare array and a missing result all give false with an empty message, so a malformed result
// looks like "not registered" and not like a failed call.
TEST_F(PlayFabControllerTest, RegistrationCheckReadsOnlyAWellFormedResult) {
    auto& c = Client();
    struct Case {
        json result;
        bool want;
    } cases[] = {{{{"returnValue", true}}, true},
                 {{{"returnValue", false}}, false},
                 {nullptr, false},
                 {{{"returnValue", "yes"}}, false},
                 {json::array({true}), false}};
    // The client stays logged in across the cases. Each turn replaces the script's answer and
    // waits for its own event, so requests of different cases do not overlap.
    for (const auto& k : cases) {
        backend.Ok("/Client/ExecuteCloudScript", ScriptData(k.result));
        Outcome got;
        auto s = PlayFabController::OnCheckRegistroPlayFab.Subscribe([&](bool ok, std::string m) {
            got = {got.calls + 1, ok, m};
        });
        c.checkRegistroPlayFab();
        ASSERT_TRUE(RunUntil([&] { return got.calls == 1; })) << k.result;
        EXPECT_EQ(got.ok, k.want) << k.result;
        EXPECT_EQ(got.msg, "") << k.result;
    }
    auto last = backend.seen().back();
    EXPECT_EQ(last.body["FunctionName"], "checkRegistro");
    EXPECT_EQ(last.body["GeneratePlayStreamEvent"], true);
    // The key has to be absent; a null parameter would fail here too.
    EXPECT_FALSE(last.body.contains("FunctionParameter"));
}

// The flag arrives in a success envelope with no FunctionResult, so the client has to look at the
// flag itself to see the failure.
TEST_F(PlayFabControllerTest, OversizedFunctionAnswersFail) {
    auto& c = Client();
    backend.Ok("/CloudScript/ExecuteFunction",
               {{"FunctionName", "x"}, {"FunctionResultTooLarge", true}, {"ExecutionTimeMilliseconds", 3}});
    Outcome rank;
    // Empty until the event fires, which is what the wait checks. The event also hands back the
    // code, so a listener can tell which registration failed.
    std::optional<std::tuple<bool, std::string, std::string>> reg;
    auto s1 = PlayFabController::OnActualizaRanking.Subscribe([&](bool ok, std::string m) {
        rank = {rank.calls + 1, ok, m};
    });
    auto s2 = PlayFabController::OnRegistroCodigo.Subscribe(
        [&](bool ok, std::string m, std::string code) { reg.emplace(ok, m, code); });
    c.ActualizaRankingAzure(3, 10);
    c.RegistraCodigoProducto("CODE1", 5);
    ASSERT_TRUE(RunUntil([&] { return rank.calls && reg; }));
    EXPECT_FALSE(rank.ok);
    EXPECT_EQ(rank.msg, PlayFabController::kTooLarge);
    EXPECT_EQ(*reg, std::make_tuple(false, std::string(PlayFabController::kTooLarge), std::string("CODE1")));
}

// The sign picks the path and the amount is sent without it: -15 becomes a subtraction of 15. Zero
// goes to the adding path with an amount of 0, and it is still sent and answered.
TEST_F(PlayFabControllerTest, CurrencyChangesFollowTheSign) {
    auto& c = Client();
    backend.Ok("/Client/AddUserVirtualCurrency",
               {{"VirtualCurrency", "ZA"}, {"BalanceChange", 0}, {"Balance", 5}});
    backend.Ok("/Client/SubtractUserVirtualCurrency",
               {{"VirtualCurrency", "ZA"}, {"BalanceChange", -15}, {"Balance", -10}});
    int answers = 0;
    // Adds 1 for a success and 0 for a failure, so a failed call would leave the sum short and the
    // wait would run out.
    auto s = PlayFabController::OnAddZanuis.Subscribe([&](bool ok, std::string) { answers += ok; });
    c.AddZanuis(-15);
    c.AddZanuis(0);
    ASSERT_TRUE(RunUntil([&] { return answers == 2; }));
    // Keyed by path, so the order in which the two requests arrived does not matter.
    std::map<std::string, json> byPath;
    for (auto& r : backend.seen()) byPath[r.path] = r.body;
    EXPECT_EQ(byPath["/Client/SubtractUserVirtualCurrency"],
              (json{{"VirtualCurrency", "ZA"}, {"Amount", 15}}));
    EXPECT_EQ(byPath["/Client/AddUserVirtualCurrency"], (json{{"VirtualCurrency", "ZA"}, {"Amount", 0}}));
}

TEST_F(PlayFabControllerTest, UserDataReadsFallBackPerKey) {
    auto& c = Client();
    auto record = [](const std::string& v) {
        return json{{"Value", v}, {"LastUpdated", "2025-01-01T10:00:00Z"}};
    };
    // All three reads below use this path and get the same answer. It holds a usable avatar_3, an
    // avatar_0 that is not a number, and neither experience nor achievements.
    backend.Ok("/Client/GetUserData",
               {{"DataVersion", 3}, {"Data", {{"avatar_3", record("7")}, {"avatar_0", record("x")}}}});
    // The outer optional tells whether the event came, the inner one is the value it carried. An
    // event that reports "nothing" is thus distinct from no event yet.
    std::optional<std::optional<Avatar>> look;
    // Zero stands for "not answered yet" in the wait below, which works because the expected
    // fallback is -1.
    int xp = 0;
    std::optional<std::optional<std::vector<LogroPlayFab>>> logros;
    auto s1 = PlayFabController::OnGetAvatarUsuario.Subscribe([&](std::optional<Avatar> a) { look = a; });
    auto s2 = PlayFabController::OnObtenerExpJugador.Subscribe([&](int v) { xp = v; });
    auto s3 = PlayFabController::OnGetLogros.Subscribe(
        [&](std::optional<std::vector<LogroPlayFab>> l) { logros = l; });
    c.GetAvatar();
    c.GetPlayerExp();
    c.GetLogrosJugador();
    ASSERT_TRUE(RunUntil([&] { return look && xp != 0 && logros; }));
    ASSERT_TRUE(*look);
    // avatar_3 gives hair 7. The unreadable avatar_0 falls back to 0 like a missing one would, the
    // missing island also to 0, and the other missing parts to -1, so one bad key does not spoil
    // the rest.
    const Avatar& a = **look;
    EXPECT_EQ((std::vector<int>{a.color_cuerpo, a.color_mancha1, a.color_mancha2, a.pelo, a.cara, a.disfraz,
                                a.isla}),
              (std::vector<int>{0, -1, -1, 7, -1, -1, 0}));
    EXPECT_EQ(xp, -1);
    EXPECT_FALSE(*logros);

    auto reads = backend.seen();
    // Three reads went to the same path, so the avatar's is recognised by its seven keys.
    auto avatarRead = std::find_if(reads.begin(), reads.end(), [](auto& r) {
        return r.body.contains("Keys") && r.body["Keys"].size() == 7;
    });
    ASSERT_NE(avatarRead, reads.end());
    EXPECT_EQ(avatarRead->body["Keys"],
              (json{"avatar_0", "avatar_1", "avatar_2", "avatar_3", "avatar_5", "avatar_6", "avatar_8"}));
    EXPECT_EQ(avatarRead->body["PlayFabId"], "P1");
}

// The first look is sent at once and the other three wait for its reply. Hair 2 and 3 are
// overtaken by 4, so two requests serve four calls, and each call still gets its event.
TEST_F(PlayFabControllerTest, ConcurrentLookWritesSendTheLatestAndAnswerEveryCall) {
    auto& c = Client();
    backend.Ok("/Client/UpdateUserData", {{"DataVersion", 1}});
    int answers = 0;
    auto s =
        PlayFabController::OnActualizarAvatarJugador.Subscribe([&](bool ok, std::string) { answers += ok; });
    // No frame runs between the calls, so all four are made before the first reply can be handled.
    for (int hair = 1; hair <= 4; ++hair) c.ActualizaAvatar(Avatar{1, 2, 3, hair, 5, 6, 8});
    ASSERT_TRUE(RunUntil([&] { return answers == 4; }));
    auto seen = backend.seen();
    ASSERT_EQ(seen.size(), 3u);  // login, the first look, then only the latest
    EXPECT_EQ(seen[1].body["Data"]["avatar_3"], "1");
    EXPECT_EQ(seen[2].body["Data"]["avatar_3"], "4");
    // The second write carries the whole latest look, not only the hair that changed.
    EXPECT_EQ(seen[2].body["Data"]["avatar_0"], "1");
    EXPECT_EQ(seen[2].body["Data"]["avatar_8"], "8");
    EXPECT_FALSE(seen[2].body["Data"].contains("avatar_4"));
    EXPECT_FALSE(seen[2].body["Data"].contains("avatar_7"));
}

TEST_F(PlayFabControllerTest, MailLoginReplacesTheIdsOnlyOnSuccess) {
    auto& c = Client();
    // Keeps each event in order, so a duplicate shows as an extra entry.
    std::vector<Outcome> got;
    auto s = PlayFabController::OnLoginWithMailPass.Subscribe([&](bool ok, std::string m) {
        got.push_back({1, ok, m});
    });

    backend.Error("/Client/LoginWithEmailAddress", 400, "InvalidEmailOrPassword", 1142,
                  "Invalid email address or password");
    c.LoginWithMailAddress("ana@example.com", "secret");
    ASSERT_TRUE(RunUntil([&] { return got.size() == 1; }));
    EXPECT_FALSE(got[0].ok);
    EXPECT_EQ(got[0].msg, "Invalid email address or password");
    // The failed mail login leaves the ids of the device login in place.
    EXPECT_EQ(c.pfCharId, "P1");

    backend.Ok("/Client/LoginWithEmailAddress", LoginData("P2", "ticket-2"));
    c.LoginWithMailAddress("ana@example.com", "secret");
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    EXPECT_TRUE(got[1].ok);
    EXPECT_EQ(c.pfCharId, "P2");
    EXPECT_EQ(c.pfEntityId, "ent-P2");
    // Gives a second event for the same call the chance to show up before the size is checked.
    Frames(5);
    EXPECT_EQ(got.size(), 2u);  // once per call
    auto body = backend.seen().back().body;
    // Compares the whole body, so an extra key fails as well. Unlike the device login, this one
    // sends no CreateAccount.
    EXPECT_EQ(body, (json{{"TitleId", "T1"}, {"Email", "ana@example.com"}, {"Password", "secret"}}));

    // Logging out drops the credentials, not the ids.
    c.LogoutCurrentUser();
    EXPECT_EQ(c.pfCharId, "P2");
    EXPECT_FALSE(c.loggedIn());
    backend.Ok("/Client/GetUserInventory", {{"Inventory", json::array()}, {"VirtualCurrency", {{"ZA", 1}}}});
    bool answered = false;
    auto s2 =
        PlayFabController::OnGetInventario.Subscribe([&](std::optional<Inventario>) { answered = true; });
    // This read is not held back by the missing login, unlike the guarded calls that send nothing.
    // It goes out with an empty authorization, which shows that the ticket was dropped.
    c.GetInventory();
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_EQ(backend.seen().back().authorization, "");
}

// Three of the four bad answers come with status 200: an empty body, an envelope without data and
// a cut-off JSON text. The status alone therefore cannot decide success; the body has to parse and
// hold data.
TEST_F(PlayFabControllerTest, GarbageAndTransportFailuresBecomeFailureEvents) {
    auto& c = Client();
    struct Case {
        std::string body;
        int status;
    } cases[] = {{"", 200}, {"<html>bad gateway</html>", 502}, {R"({"code":200})", 200}, {"{", 200}};
    for (const auto& k : cases) {
        backend.Raw("/Client/AddUserVirtualCurrency", k.body, k.status);
        Outcome got;
        auto s = PlayFabController::OnAddZanuis.Subscribe([&](bool ok, std::string m) {
            got = {got.calls + 1, ok, m};
        });
        c.AddZanuis(5);
        ASSERT_TRUE(RunUntil([&] { return got.calls == 1; })) << k.body;
        EXPECT_FALSE(got.ok) << k.body;
        // The wording is left open; a listener just has to receive some text.
        EXPECT_FALSE(got.msg.empty()) << k.body;
    }
}

}  // namespace
}  // namespace bix::test
