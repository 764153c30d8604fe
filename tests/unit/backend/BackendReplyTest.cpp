/*
 * Feeds fixed JSON texts to the backend parsers and checks what comes out, above all for broken
 * replies. BackendReply opens the outer envelope, and the result types then read the JSON or text
 * they are given. The shared rule is that a reply of the wrong shape gives no result, while a bad
 * entry inside a sound list costs only that entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/backend/BackendJson.h"
#include "core/backend/BackendReply.h"
#include "core/backend/Inventario.h"
#include "core/backend/LogrosPlayFab.h"
#include "core/backend/RegistroCodigoResult.h"
#include "core/backend/ScriptFlagResult.h"
#include "core/backend/TopTenResult.h"

using namespace bix;
using nlohmann::json;

// Parse sees only the body and the transport error, not the HTTP status, so the code inside the
// body decides. It must be the number 200, not the text "200", and data must be an object, though
// an empty one will do. The message comes from errorMessage, then from error, and last from a
// fixed text. An error number stays 0 when the server sent none.
TEST(BackendReply, SuccessNeedsCode200AndAnObjectData) {
    struct Case {
        std::string body;
        std::string transport;
        bool ok;
        std::string message;
        int errorCode;
    } cases[] = {
        {R"({"code":200,"status":"OK","data":{"Balance":5}})", "", true, "", 0},
        {R"({"code":200,"status":"OK","data":{}})", "", true, "", 0},
        {R"({"code":200,"status":"OK"})", "", false, "Respuesta no válida del servidor", 0},
        {R"({"code":200,"data":"text"})", "", false, "Respuesta no válida del servidor", 0},
        {R"({"code":"200","data":{}})", "", false, "Respuesta no válida del servidor", 0},
        {R"({"code":400,"status":"BadRequest","error":"AccountNotFound","errorCode":1001,"errorMessage":"User not found"})",
         "", false, "User not found", 1001},
        {R"({"code":401,"error":"NotAuthenticated","errorCode":1074})", "", false, "NotAuthenticated", 1074},
        // An error reported as success keeps its real code in the body.
        {R"({"code":400,"error":"InvalidParams","errorCode":1000,"errorMessage":"Invalid input parameters","data":{}})",
         "", false, "Invalid input parameters", 1000},
        {"", "Couldn't connect to server", false, "Couldn't connect to server", 0},
        {"<html>502</html>", "", false, "Respuesta no válida del servidor", 0},
        {"[1,2]", "", false, "Respuesta no válida del servidor", 0},
    };
    for (const auto& c : cases) {
        auto r = BackendReply::Parse(c.body, c.transport);
        EXPECT_EQ(r.ok, c.ok) << c.body;
        EXPECT_EQ(r.errorMessage, c.message) << c.body;
        EXPECT_EQ(r.errorCode, c.errorCode) << c.body;
    }
    // The table checks only the verdict, so this shows that the content of data comes through as
    // well.
    EXPECT_EQ(BackendReply::Parse(R"({"code":200,"data":{"Balance":5}})").data["Balance"], 5);
}

// A script can fail inside a call that itself succeeded. Parse leaves such a reply ok, so code
// that runs scripts must also call CheckScriptError, which turns ok to false and fills in the
// message.
TEST(BackendReply, ScriptErrorInsideSuccessIsAFailure) {
    struct Case {
        std::string data;
        bool ok;
        std::string message;
    } cases[] = {
        {R"({"FunctionResult":{"x":1}})", true, ""},
        {R"({"FunctionResult":{"x":1},"Error":null})", true, ""},
        {R"({"Error":{"Error":"JavascriptException","Message":"boom","StackTrace":"at x"}})", false, "boom"},
        {R"({"Error":{"Error":"CloudScriptNotFound"}})", false, "CloudScriptNotFound"},
        {R"({"Error":"weird"})", false, "Error en el script del servidor"},
    };
    // The message is taken from Message, then from the inner Error name, then from a fixed text
    // when Error is not an object. An Error of null counts as no error.
    for (const auto& c : cases) {
        auto r = BackendReply::Parse(R"({"code":200,"status":"OK","data":)" + c.data + "}");
        // The envelope is sound in every row, so a failure here would mean that Parse had begun to
        // judge the script error itself.
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.CheckScriptError(), c.ok) << c.data;
        EXPECT_EQ(r.ok, c.ok) << c.data;
        EXPECT_EQ(r.errorMessage, c.message) << c.data;
    }
}

TEST(JsonInt, WholeNumbersThatFitAnInt) {
    // 2.0 is accepted as 2 because it is whole, but 2.5 is not rounded. 3000000000 is above the
    // int limit of 2147483647 and is refused instead of wrapping. Text, true and null are not
    // turned into numbers.
    json v = json::parse(R"({"i":7,"neg":-3,"f":2.0,"half":2.5,"big":3000000000,"s":"7","b":true,"n":null})");
    struct Case {
        const char* key;
        std::optional<int> want;
    } cases[] = {{"i", 7},
                 {"neg", -3},
                 {"f", 2},
                 {"half", std::nullopt},
                 {"big", std::nullopt},
                 {"s", std::nullopt},
                 {"b", std::nullopt},
                 {"n", std::nullopt},
                 {"missing", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(JsonInt(v, c.key), c.want) << c.key;
        // The check matters because operator[] on a JSON object that is not const adds a missing
        // key with a null value.
        if (v.contains(c.key)) {
            EXPECT_EQ(JsonInt(v[c.key]), c.want) << c.key;
        }
    }
    // Asking an array for a key gives no value rather than an exception.
    EXPECT_EQ(JsonInt(json::array(), "i"), std::nullopt);
}

// A false answer and an unreadable one are kept apart: the first parses with the flag false, the
// second gives no result. The text "true" counts as unreadable, so it can never pass as a yes.
TEST(ScriptResults, AMissingOrMalformedResultIsNeverASuccess) {
    struct Case {
        std::string value;
        bool parses;
        bool flag;
    } cases[] = {
        {R"({"returnValue":true})", true, true},
        {R"({"returnValue":false})", true, false},
        {R"({"returnValue":"true"})", false, false},
        {R"({})", false, false},
        {R"(null)", false, false},
        {R"([true])", false, false},
    };
    for (const auto& c : cases) {
        auto r = ScriptFlagResult::FromJson(json::parse(c.value));
        // Ends the test on a mismatch; the check below then skips the rows that rightly have no
        // result.
        ASSERT_EQ(r.has_value(), c.parses) << c.value;
        if (r) {
            EXPECT_EQ(r->returnValue, c.flag) << c.value;
        }
    }

    auto code =
        RegistroCodigoResult::FromJson(json::parse(R"({"exito":true,"mensaje":"ok","codigo":"ABC"})"));
    ASSERT_TRUE(code);
    EXPECT_TRUE(code->exito);
    EXPECT_EQ(code->mensaje, "ok");
    EXPECT_EQ(code->codigo, "ABC");
    // Without exito there is no telling whether the code was accepted, so the other fields are not
    // enough for a result.
    EXPECT_FALSE(RegistroCodigoResult::FromJson(json::parse(R"({"mensaje":"ok","codigo":"ABC"})")));
    EXPECT_FALSE(RegistroCodigoResult::FromJson(json::parse(R"("ok")")));
}

TEST(LogrosPlayFab, RoundTripsAndSkipsBadEntries) {
    LogrosPlayFab l{{{"10", 1, 25}, {"16", 0, 3}}};
    // The comparison is on the exact text, with id before estado. A default nlohmann::json object
    // sorts its keys and would put estado first, so the writer has to keep this order itself.
    EXPECT_EQ(
        l.ToJson(),
        R"({"logros":[{"id":"10","estado":1,"interacciones":25},{"id":"16","estado":0,"interacciones":3}]})");
    auto back = LogrosPlayFab::FromJson(l.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->logros, l.logros);

    // Four entries go in and two come out. The numeric id 5 is kept as the text "5", "7" falls out
    // because its estado is text, and "8" because it has no estado at all.
    auto mixed = LogrosPlayFab::FromJson(
        R"({"logros":[{"id":"x","estado":2,"interacciones":4},{"id":5,"estado":1,"interacciones":2},{"id":"7","estado":"1"},{"id":"8"}]})");
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->logros.size(), 2u);  // "x" is kept: the caller skips ids that are not numbers
    EXPECT_EQ(mixed->logros[1].id, "5");

    // Text without a logros array gives no result, which is not the same as an empty array: that
    // is a valid list with nothing in it.
    for (std::string text : {"", "{}", R"({"logros":{}})", "not json"})
        EXPECT_FALSE(LogrosPlayFab::FromJson(text)) << text;
    EXPECT_TRUE(LogrosPlayFab::FromJson(R"({"logros":[]})")->logros.empty());
}

TEST(Inventario, CurrencyAndItems) {
    auto inv = Inventario::FromJson(json::parse(R"({
        "Inventory":[{"ItemId":"colorC_3","ItemInstanceId":"A1","UnitPrice":0},{"ItemInstanceId":"no id"},{"ItemId":"isla_0"}],
        "VirtualCurrency":{"ZA":120,"XX":"bad"},
        "VirtualCurrencyRechargeTimes":{}})"));
    ASSERT_TRUE(inv);
    // The entry without an ItemId is dropped, since nothing says what it is. The one without an
    // ItemInstanceId stays, so code using that field must expect it to be unfilled.
    ASSERT_EQ(inv->inventario.size(), 2u);
    EXPECT_EQ(inv->inventario[0].ItemId, "colorC_3");
    EXPECT_EQ(inv->inventario[0].ItemInstanceId, "A1");
    EXPECT_EQ(inv->inventario[1].ItemId, "isla_0");
    // A balance that is not a number is left out of the map instead of being entered as 0.
    EXPECT_EQ(inv->monedas, (std::map<std::string, int>{{"ZA", 120}}));
    // Missing sections count as empty, so an empty object still parses; only a value that is not
    // an object is refused.
    EXPECT_TRUE(Inventario::FromJson(json::object())->inventario.empty());
    EXPECT_FALSE(Inventario::FromJson(json::array()));
}

TEST(TopTenResult, RowsAndGameId) {
    auto r = TopTenResult::FromJson(json::parse(R"({"exito":true,"mensaje":"","topTen":{"gameId":3,"topTen":[
        {"posicion":1,"playerId":"A1","playerName":"Ana","highScore":50,"playerAvatar":[1,2,3,4,5,6,"x"]},
        {"posicion":2,"playerName":"Luis"}]}})"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->exito);
    EXPECT_EQ(r->topTen.gameId, 3);
    // The second row has neither playerId nor highScore and is dropped, while the first one stays.
    ASSERT_EQ(r->topTen.topTen.size(), 1u);
    EXPECT_EQ(r->topTen.topTen[0].playerName, "Ana");
    EXPECT_EQ(r->topTen.topTen[0].playerId, "A1");
    EXPECT_EQ(r->topTen.topTen[0].highScore, 50);
    // The unreadable last value becomes 0 instead of being removed, so the list keeps its seven
    // places and each number still belongs to its slot.
    EXPECT_EQ(r->topTen.topTen[0].playerAvatar, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_FALSE(TopTenResult::FromJson(json::parse(R"({"topTen":{}})")));
}
