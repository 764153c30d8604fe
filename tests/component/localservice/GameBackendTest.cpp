// The game-backend stand-in over HTTP: logins, tickets and entity tokens, player data, inventory,
// currency, server scripts and functions, and the error envelopes.
#include <fstream>
#include <iterator>

#include "LocalServiceFixture.h"

namespace bix::localservice::testing {
namespace {

using nlohmann::json;

// Adds the calls the backend tests share. A login sends no credential, Client and Script send the
// session ticket in X-Authorization, and Function sends the entity token in X-EntityToken. The
// Session is passed in explicitly, so one test can act as several players.
class GameBackend : public LocalServiceTest {
protected:
    // DeviceLogin fills this by position, and the fields are all strings, so reordering them would
    // still compile and silently swap ids with credentials.
    struct Session {
        std::string playfabId, ticket, entityToken, entityId;
    };

    // Returns an empty Session when the login is refused, so a test that depends on the login can
    // check the ticket. The full answer is available through reply, also for a refusal.
    Session DeviceLogin(const std::string& device, bool create = true, json* reply = nullptr) {
        json r = Call("/Client/LoginWithAndroidDeviceID", {{"TitleId", "B1X"},
                                                           {"AndroidDeviceId", device},
                                                           {"OS", "Linux"},
                                                           {"AndroidDevice", "PC"},
                                                           {"CreateAccount", create}});
        // Copied before the code check below, because the tests for refused logins read the error
        // envelope from it.
        if (reply) *reply = r;
        if (r.value("code", 0) != 200) return {};
        const json& d = r["data"];
        // d is const, so operator[] cannot insert a missing key: a 200 reply has to carry all of
        // these members.
        return {d["PlayFabId"], d["SessionTicket"], d["EntityToken"]["EntityToken"],
                d["EntityToken"]["Entity"]["Id"]};
    }
    // op is the bare operation name, appended to "/Client/". status, when given, receives the HTTP
    // status, which can differ from the code in the body.
    json Client(const Session& s, const std::string& op, const json& body, int* status = nullptr) {
        return Call("/Client/" + op, body, {{"X-Authorization", s.ticket}}, status);
    }
    // A null param leaves FunctionParameter out of the request altogether instead of sending a
    // JSON null, so scripts can be tried with no argument.
    json Script(const Session& s, const std::string& name, const json& param = nullptr) {
        json body = {{"FunctionName", name}, {"GeneratePlayStreamEvent", true}};
        if (!param.is_null()) body["FunctionParameter"] = param;
        return Client(s, "ExecuteCloudScript", body);
    }
    // Names the session's own entity and sends the matching token. A test that needs the two to
    // disagree has to build the call by hand, as the end of the ranking test does.
    json Function(const Session& s, const std::string& name, const json& param) {
        return Call("/CloudScript/ExecuteFunction",
                    {{"Entity", {{"Id", s.entityId}, {"Type", "title_player_account"}}},
                     {"FunctionName", name},
                     {"FunctionParameter", param},
                     {"GeneratePlayStreamEvent", true}},
                    {{"X-EntityToken", s.entityToken}});
    }
    // Checks the envelope in the body, not the transport status. The defaults make a missing field
    // show up as 0 or an empty string, so it fails the comparison with the reply printed instead
    // of throwing. An error must carry no data member.
    static void ExpectError(const json& r, int code, const std::string& name, int errorCode) {
        EXPECT_EQ(r.value("code", 0), code) << r.dump();
        EXPECT_EQ(r.value("error", ""), name) << r.dump();
        EXPECT_EQ(r.value("errorCode", 0), errorCode) << r.dump();
        EXPECT_FALSE(r.contains("data"));
    }
};

TEST_F(GameBackend, DeviceLoginCreatesOnceAndReturnsTheSameAccount) {
    json first;
    Session a = DeviceLogin("device-A", true, &first);
    ASSERT_FALSE(a.ticket.empty());
    const json& d = first["data"];
    EXPECT_TRUE(d["NewlyCreated"]);
    // A first login has no earlier one to report, so the year 1 date stands for "never". The
    // second login below must show something else.
    EXPECT_EQ(d["LastLoginTime"], "0001-01-01T00:00:00Z");
    EXPECT_EQ(d["EntityToken"]["Entity"]["Type"], "title_player_account");
    EXPECT_NE(a.entityId, a.playfabId);
    EXPECT_FALSE(d["EntityToken"]["TokenExpiration"].get<std::string>().empty());

    json second;
    Session again = DeviceLogin("device-A", true, &second);
    EXPECT_FALSE(second["data"]["NewlyCreated"]);
    EXPECT_EQ(again.playfabId, a.playfabId);
    // The account is the same but the ticket is issued anew at the second login.
    EXPECT_NE(again.ticket, a.ticket);
    EXPECT_NE(second["data"]["LastLoginTime"], "0001-01-01T00:00:00Z");

    // With CreateAccount false an unknown device is an error, not a new account. The returned
    // Session is empty here, so only the reply is checked.
    json unknown;
    DeviceLogin("device-B", false, &unknown);
    ExpectError(unknown, 400, "AccountNotFound", 1001);
}

TEST_F(GameBackend, LoginRequestsAreChecked) {
    // TitleId is the field left out. errorDetails is keyed by field name, which lets the test tell
    // which field was refused and not just that one was.
    json r = Call("/Client/LoginWithAndroidDeviceID", {{"AndroidDeviceId", "x"}, {"CreateAccount", true}});
    ExpectError(r, 400, "InvalidParams", 1000);
    EXPECT_TRUE(r["errorDetails"].contains("TitleId"));
    // A number is not converted to a string: 12 is refused as a device id.
    r = Call("/Client/LoginWithAndroidDeviceID", {{"TitleId", "B1X"}, {"AndroidDeviceId", 12}});
    ExpectError(r, 400, "InvalidParams", 1000);
    EXPECT_TRUE(r["errorDetails"].contains("AndroidDeviceId"));
    // A three-character password is reported as a bad parameter (1000), not as a failed sign-in
    // (1142).
    r = Call("/Client/LoginWithEmailAddress", {{"TitleId", "B1X"}, {"Email", "a@b.es"}, {"Password", "123"}});
    ExpectError(r, 400, "InvalidParams", 1000);
    EXPECT_TRUE(r["errorDetails"].contains("Password"));

    // Posted through the raw client because these cases need a content type or body chosen by
    // hand. The body here is valid JSON, so the text/plain header is what gets refused.
    auto res = client_->Post("/Client/LoginWithCustomID", R"({"TitleId":"B1X"})", "text/plain");
    ASSERT_TRUE(res);
    ExpectError(json::parse(res->body), 400, "InvalidContentType", 1144);
    // Now the header is right and the body does not parse, which has its own error, distinct from
    // the one for a bad field.
    res = client_->Post("/Client/LoginWithCustomID", "{not json", "application/json");
    ASSERT_TRUE(res);
    ExpectError(json::parse(res->body), 400, "InvalidRequest", 1071);
    // An unknown operation is checked by its HTTP status alone.
    res = client_->Post("/Client/DeleteEverything", "{}", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

TEST_F(GameBackend, TicketThenUpdateUserDataThenGetUserData) {
    Session s = DeviceLogin("device-data");
    json w = Client(s, "UpdateUserData",
                    {{"Data", {{"avatar_0", "3"}, {"exp", "120"}}}, {"Permission", "Private"}});
    ASSERT_EQ(w["code"], 200) << w.dump();
    // The first write to a new account takes the data version to 1.
    EXPECT_EQ(w["data"]["DataVersion"], 1);

    // Asking for a key that does not exist is no error; the key is just left out of the answer.
    json r = Client(s, "GetUserData", {{"Keys", {"exp", "avatar_0", "missing"}}, {"PlayFabId", s.playfabId}});
    ASSERT_EQ(r["code"], 200);
    EXPECT_EQ(r["data"]["DataVersion"], 1);
    EXPECT_EQ(r["data"]["Data"]["exp"]["Value"], "120");
    EXPECT_EQ(r["data"]["Data"]["exp"]["Permission"], "Private");
    EXPECT_FALSE(r["data"]["Data"]["exp"]["LastUpdated"].get<std::string>().empty());
    EXPECT_EQ(r["data"]["Data"]["avatar_0"]["Value"], "3");
    EXPECT_FALSE(r["data"]["Data"].contains("missing"));

    // A merge: null and KeysToRemove delete, other keys stay; every write moves the version on.
    w = Client(s, "UpdateUserData",
               {{"Data", {{"exp", nullptr}, {" logros ", "{}"}}}, {"KeysToRemove", {"avatar_0"}}});
    // One request counts as one write: it adds a key and deletes two, yet the version goes from 1
    // to 2 only.
    EXPECT_EQ(w["data"]["DataVersion"], 2);
    r = Client(s, "GetUserData", json::object());
    // exp went through its null value and avatar_0 through KeysToRemove, which leaves the one key
    // just added.
    EXPECT_EQ(r["data"]["Data"].size(), 1u);
    // The key was sent as " logros " and is stored with the surrounding spaces trimmed.
    EXPECT_EQ(r["data"]["Data"]["logros"]["Value"], "{}");
    // The stored version is 2 as well, so nothing has changed since and Data comes back empty
    // although logros exists.
    r = Client(s, "GetUserData", {{"IfChangedFromDataVersion", 2}});
    EXPECT_TRUE(r["data"]["Data"].empty());

    // A key starting with "!" is refused, and so on the next line is a value that is not a string.
    ExpectError(Client(s, "UpdateUserData", {{"Data", {{"!secret", "1"}}}}), 400, "InvalidParams", 1000);
    ExpectError(Client(s, "UpdateUserData", {{"Data", {{"n", 5}}}}), 400, "InvalidParams", 1000);
    EXPECT_EQ(Client(s, "GetUserData", json::object())["data"]["DataVersion"],
              2);  // refused writes change nothing
}

TEST_F(GameBackend, AnotherPlayerSeesOnlyPublicKeys) {
    Session a = DeviceLogin("dev-a"), b = DeviceLogin("dev-b");
    // Sent without a Permission, and the other player must not see it: a key is private unless the
    // write says otherwise.
    Client(a, "UpdateUserData", {{"Data", {{"secret", "1"}}}});
    // Permission covers the keys of its own write. If it applied to the whole account, secret
    // would turn public here and the count below would be 2.
    Client(a, "UpdateUserData", {{"Data", {{"shown", "2"}}}, {"Permission", "Public"}});
    json r = Client(b, "GetUserData", {{"PlayFabId", a.playfabId}});
    ASSERT_EQ(r["code"], 200);
    EXPECT_EQ(r["data"]["Data"].size(), 1u);
    EXPECT_EQ(r["data"]["Data"]["shown"]["Value"], "2");
    // An id that belongs to no player is an error, not an empty result.
    ExpectError(Client(b, "GetUserData", {{"PlayFabId", "0000000000000000"}}), 400, "AccountNotFound", 1001);
}

TEST_F(GameBackend, BadOrMissingCredentialsAreRefused) {
    Session s = DeviceLogin("dev-auth");
    int status = 0;
    json r = Call("/Client/GetUserData", json::object(), {}, &status);
    ExpectError(r, 401, "NotAuthenticated", 1074);
    EXPECT_EQ(status, 401);
    // One extra character on a live ticket is enough for a refusal, with the same error as no
    // ticket at all.
    r = Call("/Client/GetUserData", json::object(), {{"X-Authorization", s.ticket + "x"}});
    ExpectError(r, 401, "NotAuthenticated", 1074);
    r = Call("/Client/GetUserData", json::object(), {{"X-Authorization", s.entityToken}});  // wrong kind
    ExpectError(r, 401, "NotAuthenticated", 1074);

    // Entity tokens, unlike tickets, have separate errors for a missing and an unusable
    // credential. The second call sends a live ticket, so only its kind is wrong.
    r = Call("/CloudScript/ExecuteFunction", {{"FunctionName", "HolaMundo"}});
    ExpectError(r, 401, "EntityTokenMissing", 1334);
    r = Call("/CloudScript/ExecuteFunction", {{"FunctionName", "HolaMundo"}}, {{"X-EntityToken", s.ticket}});
    ExpectError(r, 401, "EntityTokenInvalid", 1335);

    // Errors as success: transport 200, the real code in the body.
    r = Call("/Client/GetUserData", json::object(), {{"X-ReportErrorAsSuccess", "true"}}, &status);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(r["code"], 401);

    // One step past the session lifetime, both credentials report expiry instead of being unknown.
    // This has to stay last, since the session is of no use to later calls.
    Advance(options_.sessionLifetime + 1);
    ExpectError(Client(s, "GetUserData", json::object()), 401, "ExpiredAuthToken", 1153);
    r = Call("/CloudScript/ExecuteFunction", {{"FunctionName", "HolaMundo"}},
             {{"X-EntityToken", s.entityToken}});
    ExpectError(r, 401, "EntityTokenExpired", 1336);
}

TEST_F(GameBackend, EmailSignInIsAddedToTheDeviceAccount) {
    Session s = DeviceLogin("dev-mail");
    // The three refusals come before the success because a linked account answers
    // AccountAlreadyLinked. Each has one bad field, so the error can be tied to it: first the
    // four-character password, then the two-character name, then the address.
    json r = Client(s, "AddUsernamePassword",
                    {{"Username", "Bixie"}, {"Email", "bix@example.com"}, {"Password", "abcC"}});
    ExpectError(r, 400, "InvalidPassword", 1008);
    r = Client(s, "AddUsernamePassword",
               {{"Username", "Bi"}, {"Email", "bix@example.com"}, {"Password", "abcCCC"}});
    ExpectError(r, 400, "InvalidUsername", 1007);
    r = Client(s, "AddUsernamePassword",
               {{"Username", "Bixie"}, {"Email", "not-an-address"}, {"Password", "abcCCC"}});
    ExpectError(r, 400, "InvalidEmailAddress", 1005);
    r = Client(s, "AddUsernamePassword",
               {{"Username", "Bixie"}, {"Email", "bix@example.com"}, {"Password", "abcCCC"}});
    ASSERT_EQ(r["code"], 200) << r.dump();
    EXPECT_EQ(r["data"]["Username"], "Bixie");
    // Name, address and password are all acceptable and unused here. What stands in the way is
    // that the account already has a sign-in.
    ExpectError(Client(s, "AddUsernamePassword",
                       {{"Username", "Other"}, {"Email", "o@example.com"}, {"Password", "abcCCC"}}),
                400, "AccountAlreadyLinked", 1011);

    Session t = DeviceLogin("dev-other");
    // A second account is needed to reach the uniqueness checks. The address is new, so the taken
    // name alone causes the refusal.
    ExpectError(Client(t, "AddUsernamePassword",
                       {{"Username", "Bixie"}, {"Email", "t@example.com"}, {"Password", "abcCCC"}}),
                400, "UsernameNotAvailable", 1009);
    // The name is new and the address differs from the stored one only in letter case, so
    // addresses are compared without regard to case.
    ExpectError(Client(t, "AddUsernamePassword",
                       {{"Username", "Tom"}, {"Email", "BIX@example.com"}, {"Password", "abcCCC"}}),
                400, "EmailAddressNotAvailable", 1006);

    // Signing in by email must lead to the device's own account, not to a second one.
    json login = Call("/Client/LoginWithEmailAddress",
                      {{"TitleId", "B1X"}, {"Email", "bix@example.com"}, {"Password", "abcCCC"}});
    ASSERT_EQ(login["code"], 200) << login.dump();
    EXPECT_EQ(login["data"]["PlayFabId"], s.playfabId);
    EXPECT_FALSE(login["data"]["NewlyCreated"]);
    // The first differs in its last letter, the second only in letter case. The unknown address
    // below gets the same error, so the reply does not tell which of the two was wrong.
    for (const char* pass : {"abcCCD", "ABCCCC"}) {
        json bad = Call("/Client/LoginWithEmailAddress",
                        {{"TitleId", "B1X"}, {"Email", "bix@example.com"}, {"Password", pass}});
        ExpectError(bad, 400, "InvalidEmailOrPassword", 1142);
    }
    ExpectError(Call("/Client/LoginWithEmailAddress",
                     {{"TitleId", "B1X"}, {"Email", "nobody@example.com"}, {"Password", "abcCCC"}}),
                400, "InvalidEmailOrPassword", 1142);
}

TEST_F(GameBackend, StoredStateHoldsNoPasswordTicketOrToken) {
    Session s = DeviceLogin("dev-secret");
    Client(s, "AddUsernamePassword",
           {{"Username", "Secreta"}, {"Email", "s@example.com"}, {"Password", "hunter2C"}});
    // This route takes a pass value of its own. It is searched for below exactly as it was sent.
    Post("/UserData/create",
         {{"nombre", "Secreta"}, {"mail", "s@example.com"}, {"pass", "5eb65d433a752f20d1da4eb86c784c8a"}});
    // Stopped before reading, so the files are not being written while the test scans them.
    service_.Stop();
    std::string file;
    // SQLite may keep recent pages in the "-wal" file beside the database, so both are searched.
    // If that file does not exist, the stream yields nothing and the append adds nothing.
    for (const char* suffix : {"", "-wal"}) {
        std::ifstream in(options_.dbPath + suffix, std::ios::binary);
        file.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Without this, a wrong path would give an empty string and the searches below would pass
    // without having looked at anything.
    ASSERT_FALSE(file.empty());
    for (const std::string& secret :
         {std::string("hunter2C"), std::string("5eb65d433a752f20d1da4eb86c784c8a"), s.ticket, s.entityToken})
        EXPECT_EQ(file.find(secret), std::string::npos) << "found a secret in the database";
    // The opposite check: the hash prefix must be there, which shows that a password record was
    // written and can be found in these bytes.
    EXPECT_NE(file.find("pbkdf2-sha256$"), std::string::npos);
}

TEST_F(GameBackend, UnlinkingTheDeviceLeavesItUnknown) {
    Session s = DeviceLogin("dev-unlink");
    json r = Client(s, "UnlinkAndroidDeviceID", json::object());  // the device last used to sign in
    ASSERT_EQ(r["code"], 200) << r.dump();
    EXPECT_TRUE(r["data"].empty());
    json again;
    // create is false because a login that may create would make a new account and hide the
    // missing link.
    DeviceLogin("dev-unlink", false, &again);
    ExpectError(again, 400, "AccountNotFound", 1001);
    // The ticket still works after the unlink. With no device linked the error is
    // AccountNotLinked; naming a device that is not this account's gives DeviceNotLinked instead.
    ExpectError(Client(s, "UnlinkAndroidDeviceID", json::object()), 400, "AccountNotLinked", 1014);
    ExpectError(Client(s, "UnlinkAndroidDeviceID", {{"AndroidDeviceId", "someone-else"}}), 400,
                "DeviceNotLinked", 1120);
}

TEST_F(GameBackend, CurrencyMayGoNegativeAndShowsInTheInventory) {
    Session s = DeviceLogin("dev-za");
    json r = Client(s, "AddUserVirtualCurrency", {{"VirtualCurrency", "ZA"}, {"Amount", 50}});
    ASSERT_EQ(r["code"], 200) << r.dump();
    EXPECT_EQ(r["data"]["Balance"], 50);
    EXPECT_EQ(r["data"]["BalanceChange"], 50);
    // 50 - 70 = -20: the balance may drop below zero, and BalanceChange carries the sign, so a
    // subtraction of 70 reports -70.
    r = Client(s, "SubtractUserVirtualCurrency", {{"VirtualCurrency", "ZA"}, {"Amount", 70}});
    EXPECT_EQ(r["data"]["Balance"], -20);
    EXPECT_EQ(r["data"]["BalanceChange"], -70);
    // Zero is a valid amount and changes nothing. Leaving Amount out, as tried below, is an error,
    // so a missing field must not be read as 0.
    r = Client(s, "AddUserVirtualCurrency", {{"VirtualCurrency", "ZA"}, {"Amount", 0}});
    EXPECT_EQ(r["data"]["Balance"], -20);
    ExpectError(Client(s, "AddUserVirtualCurrency", {{"VirtualCurrency", "GC"}, {"Amount", 1}}), 400,
                "InvalidVirtualCurrency", 1051);
    ExpectError(Client(s, "AddUserVirtualCurrency", {{"VirtualCurrency", "ZA"}}), 400, "InvalidParams", 1000);
    r = Client(s, "GetUserInventory", json::object());
    // Still -20: the two refused calls in between did not touch the balance.
    EXPECT_EQ(r["data"]["VirtualCurrency"]["ZA"], -20);
    EXPECT_TRUE(r["data"]["Inventory"].empty());
}

// The same fixture with one option turned off, kept as its own class because Configure applies to
// a whole fixture and not to a single call.
class BackendWithoutClientCurrency : public GameBackend {
    void Configure(LocalServiceOptions& o) override { o.clientCurrencyChanges = false; }
};

TEST_F(BackendWithoutClientCurrency, CurrencyCallsAreNotEnabled) {
    Session s = DeviceLogin("dev-off");
    // The currency and amount are ones the default setup accepts, so the 403 comes from the option
    // alone.
    ExpectError(Client(s, "AddUserVirtualCurrency", {{"VirtualCurrency", "ZA"}, {"Amount", 5}}), 403,
                "APINotEnabledForGameClientAccess", 1082);
}

TEST_F(GameBackend, RegistrationScriptsAndItemGrants) {
    Session s = DeviceLogin("dev-scripts");
    // checkRegistro answers true while the registration is still to be done, and false once
    // setRegistroPlayFab has run.
    json r = Script(s, "checkRegistro");
    ASSERT_EQ(r["code"], 200);
    EXPECT_EQ(r["data"]["FunctionResult"]["returnValue"], true);
    EXPECT_TRUE(r["data"].contains("ExecutionTimeSeconds"));
    EXPECT_EQ(Script(s, "setRegistroPlayFab")["code"], 200);
    EXPECT_EQ(Script(s, "checkRegistro")["data"]["FunctionResult"]["returnValue"], false);

    // The list is split at semicolons, and the last one adds no empty item. colorC_3 is listed
    // twice but granted once, and ropa_2 is reported as skipped, so four entries leave two items
    // in the inventory.
    r = Script(s, "AddItemsToInventory", {{"ItemIds", "colorC_3;isla_0;ropa_2;colorC_3;"}});
    ASSERT_EQ(r["code"], 200);
    EXPECT_EQ(r["data"]["FunctionResult"]["ItemsSkipped"], json::array({"ropa_2"}));
    json inv = Client(s, "GetUserInventory", json::object())["data"]["Inventory"];
    ASSERT_EQ(inv.size(), 2u);
    // Compared as a set, so the test does not depend on the order of the inventory.
    std::set<std::string> ids = {inv[0]["ItemId"], inv[1]["ItemId"]};
    EXPECT_EQ(ids, (std::set<std::string>{"colorC_3", "isla_0"}));
    // A script that fails still answers 200. The failure is in data.Error, so callers cannot go by
    // the code alone.
    r = Script(s, "AddItemsToInventory", {{"ItemIds", 5}});
    EXPECT_EQ(r["code"], 200);
    EXPECT_EQ(r["data"]["Error"]["Error"], "JavascriptException");

    // The count for a game starts from nothing, so the first call returns 1 and the same call
    // again returns 2.
    EXPECT_EQ(Script(s, "ActualizarNumPartidas", {{"idJuego", "7"}})["data"]["FunctionResult"]["partidas"],
              1);
    EXPECT_EQ(Script(s, "ActualizarNumPartidas", {{"idJuego", "7"}})["data"]["FunctionResult"]["partidas"],
              2);

    r = Script(s, "noSuchScript");
    EXPECT_EQ(r["code"], 200);
    EXPECT_EQ(r["data"]["Error"]["Error"], "CloudScriptNotFound");
    EXPECT_FALSE(r["data"].contains("FunctionResult"));
}

TEST_F(GameBackend, CodesPayOnce) {
    Session s = DeviceLogin("dev-codes");
    // These players are separate from the session's account. The session only authorises the
    // calls, while idUser in the parameter decides who redeems, so one session can act for both.
    const int64_t a = std::stoll(CreateAnonymous()), b = std::stoll(CreateAnonymous());
    EXPECT_EQ(Script(s, "claimVeltoCode")["data"]["FunctionResult"]["returnValue"], false)
        << "no player named: nothing to grant, nothing claimed";
    EXPECT_EQ(Script(s, "claimVeltoCode", {{"idUser", 999999}})["data"]["FunctionResult"]["returnValue"],
              false)
        << "an unknown player: nothing claimed";
    // True only if the two refused claims above used nothing up. The repeat on the next line is
    // then refused.
    EXPECT_EQ(Script(s, "claimVeltoCode", {{"idUser", a}})["data"]["FunctionResult"]["returnValue"], true);
    EXPECT_EQ(Script(s, "claimVeltoCode", {{"idUser", a}})["data"]["FunctionResult"]["returnValue"], false);
    EXPECT_EQ(Script(s, "claimProductCode", {{"code", "12-5"}})["data"]["FunctionResult"]["returnValue"],
              true);
    EXPECT_EQ(Script(s, "claimProductCode", {{"code", "12-5"}})["data"]["FunctionResult"]["returnValue"],
              false);
    EXPECT_EQ(Script(s, "eventoRegistroCodigo", {{"code", "12-5"}})["code"], 200);

    struct Case {
        json param;
        bool exito;
    };
    // The rows run in order on the same state: the first registers the code, so the second fails,
    // and the third succeeds because use is tracked per player. Moving rows changes the expected
    // results.
    const Case cases[] = {
        {{{"idUser", a}, {"codigo", "12-velto-5"}}, true},
        {{{"idUser", a}, {"codigo", "12-velto-5"}}, false},  // already registered by this user
        {{{"idUser", b}, {"codigo", "12-velto-5"}}, true},
        {{{"idUser", 999999}, {"codigo", "12-5"}}, false},   // no such player: the code stays unused
        {{{"idUser", a}, {"codigo", "12-Velto-5"}}, false},  // letter case counts: no such code
        {{{"idUser", a}, {"codigo", "99-1"}}, false},        // well formed, but not a code that exists
        {{{"idUser", a}, {"codigo", "abc"}}, false},
        {{{"idUser", a}, {"codigo", "x-5"}}, false},
        {{{"idUser", a}, {"codigo", "12-velto"}}, false},
        {{{"codigo", "12-5"}}, false},
    };
    // A refused code is not a failed call: each row answers 200 and echoes codigo, and only exito
    // tells the outcome.
    for (const auto& c : cases) {
        json r = Function(s, "RegistroCodigo", c.param);
        ASSERT_EQ(r["code"], 200) << r.dump();
        EXPECT_EQ(r["data"]["FunctionResult"]["exito"], c.exito) << c.param.dump();
        EXPECT_EQ(r["data"]["FunctionResult"]["codigo"], c.param.value("codigo", "")) << c.param.dump();
    }
}

// A redeemed code is paid on the service from its own table, and the function says what was paid.
TEST_F(GameBackend, ARedeemedCodeIsGrantedOnTheService) {
    Session s = DeviceLogin("dev-grant");
    const std::string id = CreateAnonymous();
    const int64_t user = std::stoll(id);
    // Field 1 of the split firstdata reply, counted from 0, is the balance; field 12, read below,
    // is the shield time left. Both are fetched anew at each call.
    auto balance = [&] { return Split(Post("/UserData/firstdata", {{"idUser", id}}))[1]; };
    auto shield = [&] { return std::stod(Split(Post("/UserData/firstdata", {{"idUser", id}}))[12]); };
    // The reply lists the owned ids of one tipo with a comma after each, such as "1,".
    auto owned = [&](int tipo) {
        return Post("/Bixstyle/iventario", {{"idUser", id}, {"tipo", std::to_string(tipo)}});
    };

    // The player owns hair 4 already (tier 3 in the stock list): 1-2 pays it as 2000 zanuis.
    Post("/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", "2000"}});
    // Spends the whole 2000 just set, so the balance starts from 0 for the sums below.
    ASSERT_EQ(
        Post("/Bixstyle/compravatar", {{"idUser", id}, {"tipo", "3"}, {"objeto", "4"}, {"zanuis", "2000"}}),
        "0");
    json r = Function(s, "RegistroCodigo", {{"idUser", user}, {"codigo", "1-2"}})["data"]["FunctionResult"];
    ASSERT_EQ(r["exito"], true) << r.dump();
    EXPECT_EQ(r["premio"]["zanuis"], 300);
    ASSERT_EQ(r["premio"]["items"].size(), 2u);
    // pagado is what was paid in place of the item: 2000 for the hair already owned, 0 for the
    // item that is really granted.
    EXPECT_EQ(r["premio"]["items"][0], (json{{"tipo", 3}, {"id", 4}, {"pagado", 2000}}));
    EXPECT_EQ(r["premio"]["items"][1], (json{{"tipo", 8}, {"id", 1}, {"pagado", 0}}));
    // 0 + 300 from the code + 2000 for the owned hair = 2300.
    EXPECT_EQ(balance(), "2300");
    EXPECT_EQ(owned(8), "1,");

    // Shield only: 1-1 adds an hour and no zanuis.
    r = Function(s, "RegistroCodigo", {{"idUser", user}, {"codigo", "1-1"}})["data"]["FunctionResult"];
    ASSERT_EQ(r["exito"], true);
    EXPECT_EQ(r["premio"]["escudo"], 3600.0);
    EXPECT_EQ(balance(), "2300");
    // The remaining time may already have run down a little by the time it is read, hence the
    // tolerance of 1.
    EXPECT_NEAR(shield(), 3600, 1);

    // The partner's reward is its whole definition: zanuis and the costume.
    r = Script(s, "claimVeltoCode", {{"idUser", user}})["data"]["FunctionResult"];
    ASSERT_EQ(r["returnValue"], true);
    EXPECT_EQ(r["premio"]["zanuis"], 250);
    EXPECT_EQ(r["premio"]["items"][0], (json{{"tipo", 6}, {"id", 2}, {"pagado", 0}}));
    // 2300 + 250 = 2550. The costume was not owned before, so it adds nothing to the balance.
    EXPECT_EQ(balance(), "2550");
    EXPECT_EQ(owned(6), "2,");

    // A refused code changes nothing.
    r = Function(s, "RegistroCodigo", {{"idUser", user}, {"codigo", "1-2"}})["data"]["FunctionResult"];
    EXPECT_EQ(r["exito"], false);
    // premio is left out on a refusal, so a reader has to look at exito first.
    EXPECT_FALSE(r.contains("premio"));
    EXPECT_EQ(balance(), "2550");
}

// A code-only wardrobe entry is never sold; its code grants it into the inventory the wardrobe reads,
// once, and the purchase then refuses it as owned.
TEST_F(GameBackend, ACodeOnlyItemComesOnlyFromItsCode) {
    Session s = DeviceLogin("dev-code-only");
    const std::string id = CreateAnonymous();
    const int64_t user = std::stoll(id);
    Post("/UserData/actualizarMonedero", {{"idUser", id}, {"zanuis", "50000"}});
    // Neither a free price nor a plausible one gets the item, even though 50000 would cover both.
    for (const char* price : {"0", "12000"})
        EXPECT_EQ(Post("/Bixstyle/compravatar",
                       {{"idUser", id}, {"tipo", "3"}, {"objeto", "19"}, {"zanuis", price}}),
                  "algo normal")
            << price;
    EXPECT_EQ(
        Post("/Bixstyle/compravatar", {{"idUser", id}, {"tipo", "3"}, {"objeto", "19"}, {"zanuis", "-100"}}),
        "");  // not a price at all
    // "vacio" is the reply for an empty list, so none of the refused purchases left an item
    // behind.
    EXPECT_EQ(Post("/Bixstyle/iventario", {{"idUser", id}, {"tipo", "3"}}), "vacio");
    json r = Function(s, "RegistroCodigo", {{"idUser", user}, {"codigo", "3-19"}})["data"]["FunctionResult"];
    ASSERT_EQ(r["exito"], true) << r.dump();
    // json::array makes the one-element list explicit; nested braces alone can be read by the
    // library in another way.
    EXPECT_EQ(r["premio"]["items"], (json::array({{{"tipo", 3}, {"id", 19}, {"pagado", 0}}})));
    EXPECT_EQ(Post("/Bixstyle/iventario", {{"idUser", id}, {"tipo", "3"}}), "19,");
    // The same text as before the item was owned, so this reply does not tell the two refusals
    // apart.
    EXPECT_EQ(
        Post("/Bixstyle/compravatar", {{"idUser", id}, {"tipo", "3"}, {"objeto", "19"}, {"zanuis", "0"}}),
        "algo normal");
    r = Function(s, "RegistroCodigo", {{"idUser", user}, {"codigo", "3-19"}})["data"]["FunctionResult"];
    EXPECT_EQ(r["exito"], false);
    // A second grant would show up here as a repeated id.
    EXPECT_EQ(Post("/Bixstyle/iventario", {{"idUser", id}, {"tipo", "3"}}), "19,");
    // The balance is as it was set: no refused purchase charged anything and the code paid no
    // zanuis.
    EXPECT_EQ(Split(Post("/UserData/firstdata", {{"idUser", id}}))[1], "50000");
}

TEST_F(GameBackend, RankingFunctionsKeepTheBestScore) {
    Session a = DeviceLogin("dev-r1"), b = DeviceLogin("dev-r2");
    Client(a, "AddUsernamePassword",
           {{"Username", "Alfa"}, {"Email", "a@example.com"}, {"Password", "abcCCC"}});
    // -1 means no score yet, which keeps it apart from a real score of 0.
    EXPECT_EQ(Function(a, "GetHighScore", {{"idJuego", 4}})["data"]["FunctionResult"], -1);
    // The 50 comes after the 80 to show that a lower score does not replace the best. It is still
    // accepted with exito true.
    for (int score : {30, 80, 50}) {
        json r = Function(a, "ActualizaRanking", {{"idJuego", 4}, {"newScore", score}});
        ASSERT_EQ(r["code"], 200) << r.dump();
        EXPECT_EQ(r["data"]["FunctionResult"]["exito"], true);
    }
    Function(b, "ActualizaRanking", {{"idJuego", 4}, {"newScore", 60}});
    EXPECT_EQ(Function(a, "GetHighScore", {{"idJuego", 4}})["data"]["FunctionResult"], 80);

    json r = Function(b, "GetRanking", {{"tipoRanking", 0}, {"idJuego", 4}});
    ASSERT_EQ(r["code"], 200) << r.dump();
    // res and top refer into r, so r must not be assigned again while they are in use.
    const json& res = r["data"]["FunctionResult"];
    EXPECT_EQ(res["exito"], true);
    EXPECT_EQ(res["topTen"]["gameId"], 4);
    const json& top = res["topTen"]["topTen"];
    // Ten places plus one more row for the player who asks. With two scores, places 3 to 10 are
    // filler: an empty playerId, but posicion still counts on. Row 10 is player b, who is second
    // with 60 against 80.
    ASSERT_EQ(top.size(), 11u);
    EXPECT_EQ(top[0]["playerName"], "Alfa");
    EXPECT_EQ(top[0]["highScore"], 80);
    EXPECT_EQ(top[1]["highScore"], 60);
    EXPECT_EQ(top[2]["playerId"], "");
    EXPECT_EQ(top[2]["posicion"], 3);
    EXPECT_EQ(top[10]["playerId"], b.playfabId);
    EXPECT_EQ(top[10]["posicion"], 2);
    // size() of a JSON string is 1, so 7 means a container with seven entries.
    EXPECT_EQ(top[0]["playerAvatar"].size(), 7u);

    json hola = Function(a, "HolaMundo", {{"inputValue", "Bix"}});
    EXPECT_EQ(hola["data"]["FunctionName"], "HolaMundo");
    EXPECT_TRUE(hola["data"].contains("ExecutionTimeMilliseconds"));
    EXPECT_EQ(Function(a, "Nope", json::object())["data"]["Error"]["Error"], "CloudScriptNotFound");

    // The token's own entity only.
    json other = Call(
        "/CloudScript/ExecuteFunction",
        {{"Entity", {{"Id", b.entityId}, {"Type", "title_player_account"}}}, {"FunctionName", "HolaMundo"}},
        {{"X-EntityToken", a.entityToken}});
    // The token is valid but belongs to another entity than the one named, so the answer is 403
    // and not one of the 401 token errors.
    ExpectError(other, 403, "NotAuthorized", 1089);
}

}  // namespace
}  // namespace bix::localservice::testing
