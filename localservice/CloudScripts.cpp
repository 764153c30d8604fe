/*
 * Runs the named scripts and functions a logged-in caller asks for and wraps their results in a
 * response envelope. The two Execute methods check the request and the argument size, time the
 * call and hand over to Script or Function, which pick a handler by name. Handlers read loosely
 * typed JSON arguments, work on the shared database and return a Run. A handler's failure travels
 * inside a successful response as "Error"; only a bad request becomes a BackendError.
 */
#include "localservice/CloudScripts.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>

#include "localservice/FormFields.h"
#include "localservice/PromoCodes.h"

namespace bix::localservice {
namespace {

using nlohmann::json;

constexpr std::array<const char*, 7> kItemKinds = {"colorC", "colorMI", "colorMD", "cabeza",
                                                   "cara",   "disfraz", "isla"};

// "kind_index" with a known kind and a decimal index.
bool ValidItemId(std::string_view id) {
    // The last underscore splits the id, so "colorMI_12" is kind "colorMI" with index 12.
    size_t u = id.rfind('_');
    if (u == std::string_view::npos) return false;
    auto index = ParseDecimal(id.substr(u + 1));
    // Signs are refused as well as non-numbers, so "cabeza_+3" cannot stand beside "cabeza_3" as a
    // second id for the same item.
    if (!index || *index < 0 || id.substr(u + 1).front() == '+') return false;
    std::string_view kind = id.substr(0, u);
    return std::any_of(kItemKinds.begin(), kItemKinds.end(), [&](const char* k) { return kind == k; });
}

// An integer argument that may come as a number or as decimal text.
std::optional<int64_t> IntArg(const json& arg, const char* name) {
    // A call sent without a parameter reaches the handlers as JSON null; anything but an object
    // simply has no arguments.
    if (!arg.is_object()) return std::nullopt;
    auto it = arg.find(name);
    if (it == arg.end()) return std::nullopt;
    // Only whole JSON numbers pass: 7 and "7" both give 7, while 7.0 is a floating-point value and
    // gives nothing.
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_string()) return ParseDecimal(it->get_ref<const std::string&>());
    return std::nullopt;
}

// Makes no conversion, unlike IntArg: a number gives nothing, while an empty string is returned as
// a value.
std::optional<std::string> StringArg(const json& arg, const char* name) {
    if (!arg.is_object()) return std::nullopt;
    auto it = arg.find(name);
    if (it == arg.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

// Splits on every "-" and lets the second part choose the form. "12-7" has a number there and
// gives (12, "Sorvan", 7); "12-abc-7" does not, so it is the company and the third part is read,
// giving (12, "abc", 7). A missing or non-numeric number gives nullopt. This checks the shape
// only; whether the code exists is a question for PromoCodes.
std::optional<std::tuple<int64_t, std::string, int64_t>> CloudScripts::ParseProductCode(
    std::string_view code) {
    // The parts are views into the caller's text, so the company is copied into a string before it
    // is returned.
    std::vector<std::string_view> parts;
    size_t pos = 0;
    for (;;) {
        size_t d = code.find('-', pos);
        parts.push_back(code.substr(pos, d == std::string_view::npos ? std::string_view::npos : d - pos));
        // The piece is stored before this test, so the text after the last dash is kept and a code
        // without dashes gives one part.
        if (d == std::string_view::npos) break;
        pos = d + 1;
    }
    if (parts.size() < 2) return std::nullopt;
    auto lote = ParseDecimal(parts[0]);
    if (!lote) return std::nullopt;
    // The short form is tried first, so a company made only of digits would be read as the
    // personaje.
    if (auto personaje = ParseDecimal(parts[1]))
        return std::make_tuple(*lote, std::string("Sorvan"), *personaje);
    if (parts.size() < 3 || parts[1].empty()) return std::nullopt;
    auto personaje = ParseDecimal(parts[2]);
    if (!personaje) return std::nullopt;
    return std::make_tuple(*lote, std::string(parts[1]), *personaje);
}

// Runs a script and reports its outcome in the script envelope. An unknown script name is not a
// request error: it comes back from Script as a Run with an error.
BackendOutcome CloudScripts::ExecuteCloudScript(const BackendCaller& caller, const json& body) {
    BK_READ(String, name, body, "FunctionName");
    if (!name || name->empty())
        return BackendError::InvalidParams("FunctionName", "The FunctionName field is required.");
    json arg = body.contains("FunctionParameter") ? body["FunctionParameter"] : json();
    // The limit applies to the argument written out again as compact JSON, not to the bytes
    // received: 65536 passes, 65537 is refused.
    if (arg.dump().size() > kMaxArgument)
        return BackendError::Named("CloudScriptFunctionArgumentSizeExceeded", 1208, "Argument too large");
    // A steady clock is used so that a change of the system time cannot give a negative duration.
    auto start = std::chrono::steady_clock::now();
    Run run = Script(*name, caller, arg);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Only the elapsed time is measured; it also fills the processor time. The revision, the empty
    // log and the counters are constants that complete the envelope.
    json data = {{"FunctionName", *name},           {"Revision", 1},
                 {"Logs", json::array()},           {"ExecutionTimeSeconds", seconds},
                 {"ProcessorTimeSeconds", seconds}, {"MemoryConsumedBytes", 0},
                 {"APIRequestsIssued", 0},          {"HttpRequestsIssued", 0}};
    // The error name alone decides between the two shapes, so a handler may return null as a valid
    // result.
    if (!run.error.empty())
        data["Error"] = {{"Error", run.error}, {"Message", run.message}, {"StackTrace", ""}};
    else
        data["FunctionResult"] = run.value;
    return data;
}

BackendOutcome CloudScripts::ExecuteFunction(const BackendCaller& caller, const json& body) {
    BK_READ(String, name, body, "FunctionName");
    if (!name || name->empty())
        return BackendError::InvalidParams("FunctionName", "The FunctionName field is required.");
    // The entity is optional, and null counts as absent. When one is given it must be the caller's
    // own: the wrong type or another Id stops the call before any function runs.
    if (auto it = body.find("Entity"); it != body.end() && !it->is_null()) {
        if (!it->is_object() || !it->contains("Id") || !(*it)["Id"].is_string())
            return BackendError::InvalidParams("Entity", "Entity must have an Id.");
        if (it->contains("Type") && (*it)["Type"] != BackendAccounts::kEntityType)
            return BackendError::Named("InvalidEntityType", 1373, "This entity type may not call functions");
        if ((*it)["Id"].get<std::string>() != caller.entityId)
            return BackendError::Named("NotAuthorized", 1089, "The token does not belong to that entity",
                                       403);
    }
    json arg = body.contains("FunctionParameter") ? body["FunctionParameter"] : json();
    if (arg.dump().size() > kMaxArgument)
        return BackendError::Named("CloudScriptAzureFunctionsArgumentSizeExceeded", 1471,
                                   "Argument too large");
    auto start = std::chrono::steady_clock::now();
    Run run = Function(*name, caller, arg);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                  .count();
    json data = {{"FunctionName", *name},
                 {"ExecutionTimeMilliseconds", static_cast<int64_t>(ms)},
                 {"FunctionResultTooLarge", false}};
    if (!run.error.empty()) {
        data["Error"] = {{"Error", run.error}, {"Message", run.message}, {"StackTrace", ""}};
    } else {
        data["FunctionResult"] = run.value;
        // The size is the length of the compact JSON text, so the result {"a":1} counts as 7.
        data["FunctionResultSize"] = static_cast<int64_t>(run.value.dump().size());
    }
    return data;
}

// Names must match exactly, including case. The unknown name is echoed in the message but cut to
// 64 bytes, so a long one cannot swell the reply.
CloudScripts::Run CloudScripts::Script(const std::string& name, const BackendCaller& caller,
                                       const json& arg) {
    if (name == "checkRegistro") return CheckRegistro(caller);
    if (name == "setRegistroPlayFab") return SetRegistro(caller);
    if (name == "AddItemsToInventory") return AddItemsToInventory(caller, arg);
    if (name == "ActualizarNumPartidas") return ActualizarNumPartidas(caller, arg);
    if (name == "claimVeltoCode") return ClaimVeltoCode(caller, arg);
    if (name == "eventoRegistroCodigo") return EventoRegistroCodigo(caller, arg);
    if (name == "claimProductCode") return ClaimProductCode(caller, arg);
    return Run::Fail("CloudScriptNotFound", "No handler named " + name.substr(0, 64));
}

// A separate set of names from Script: a handler listed in one is not found through the other
// entry point.
CloudScripts::Run CloudScripts::Function(const std::string& name, const BackendCaller& caller,
                                         const json& arg) {
    if (name == "ActualizaRanking") return ActualizaRanking(caller, arg);
    if (name == "RegistroCodigo") return RegistroCodigo(caller, arg);
    if (name == "GetHighScore") return GetHighScore(caller, arg);
    if (name == "GetRanking") return GetRanking(caller, arg);
    if (name == "HolaMundo") return HolaMundo(arg);
    return Run::Fail("CloudScriptNotFound", "No function named " + name.substr(0, 64));
}

// True while the account still has to receive its e-mail and password.
CloudScripts::Run CloudScripts::CheckRegistro(const BackendCaller& caller) {
    auto r = ctx_.db().QueryFirst<int64_t>("SELECT registered FROM bk_accounts WHERE playfab_id = ?",
                                           {caller.playfabId}, [](const Row& row) { return row.Int64(0); });
    // A failed query and a missing account give the same error, so the client never takes either
    // for an unregistered account.
    if (!r || !r->has_value()) return Run::Fail("JavascriptException", "Account not found");
    return {json{{"returnValue", **r == 0}}};
}

// Sets the flag that CheckRegistro reads, which then answers false. Repeating the call leaves the
// flag as it is.
CloudScripts::Run CloudScripts::SetRegistro(const BackendCaller& caller) {
    if (!ctx_.db().Execute("UPDATE bk_accounts SET registered = 1 WHERE playfab_id = ?", {caller.playfabId}))
        return Run::Fail("JavascriptException", "Database error");
    return {json{{"returnValue", true}}};
}

// "ItemIds" is "kind_index;" repeated. Unknown kinds are skipped and reported; owned items stay single.
CloudScripts::Run CloudScripts::AddItemsToInventory(const BackendCaller& caller, const json& arg) {
    auto ids = StringArg(arg, "ItemIds");
    if (!ids) return Run::Fail("JavascriptException", "ItemIds must be a string");
    json granted = json::array(), skipped = json::array();
    // One transaction covers the whole list: a database error on a later item undoes the earlier
    // grants, and the lists gathered so far are not sent.
    auto s = ctx_.db().InTransaction([&]() -> SqlStatus {
        size_t pos = 0;
        std::string_view text(*ids);
        while (pos < text.size()) {
            size_t semi = text.find(';', pos);
            std::string id(
                text.substr(pos, semi == std::string_view::npos ? std::string_view::npos : semi - pos));
            // The position moves on before the checks below, since their continue would otherwise
            // read the same piece forever. "cara_1;;isla_2;" yields cara_1 and isla_2, the empty
            // pieces being dropped.
            pos = semi == std::string_view::npos ? text.size() : semi + 1;
            if (id.empty()) continue;
            if (!ValidItemId(id)) {
                skipped.push_back(id.substr(0, 64));
                continue;
            }
            // An item already owned is not granted again but is still listed as granted, so a
            // client repeating the call gets the same answer.
            if (!data_.OwnsItem(caller.playfabId, id)) {
                if (auto e = data_.GrantItem(caller.playfabId, id, id.substr(0, id.rfind('_'))); !e) return e;
            }
            granted.push_back(id);
        }
        return SqlStatus::Ok();
    });
    if (!s) return Run::Fail("JavascriptException", "Database error");
    return {json{{"ItemsGranted", granted}, {"ItemsSkipped", skipped}}};
}

CloudScripts::Run CloudScripts::ActualizarNumPartidas(const BackendCaller& caller, const json& arg) {
    auto juego = IntArg(arg, "idJuego");
    if (!juego) return Run::Fail("JavascriptException", "idJuego must be a game id");
    // Turning the number back into text gives each game one key: 7 and "7" count in the same row.
    // The reply carries this text too.
    std::string key = std::to_string(*juego);
    Database& db = ctx_.db();
    // The first play inserts a row with 1 and later ones add 1 inside the database, so no count
    // has to be read beforehand.
    auto s = db.Execute(
        "INSERT INTO bk_game_plays(playfab_id, juego, plays) VALUES(?,?,1) "
        "ON CONFLICT(playfab_id, juego) DO UPDATE SET plays = plays + 1",
        {caller.playfabId, key});
    auto n = db.QueryFirst<int64_t>("SELECT plays FROM bk_game_plays WHERE playfab_id = ? AND juego = ?",
                                    {caller.playfabId, key}, [](const Row& r) { return r.Int64(0); });
    // Both statements are judged together: if the upsert failed, a count read afterwards is an old
    // one and is not sent.
    if (!s || !n || !n->has_value()) return Run::Fail("JavascriptException", "Database error");
    return {json{{"idJuego", key}, {"partidas", **n}}};
}

// What a redemption granted, for the client to show: the code's zanuis, the items (each with what it
// paid when owned already) and the shield seconds.
static json GrantedJson(const PromoCodes::Granted& g) {
    // Started as an array so that a reward without items is sent as [] and not as null.
    json items = json::array();
    for (const auto& i : g.items) items.push_back({{"tipo", i.tipo}, {"id", i.idx}, {"pagado", i.pagado}});
    return {{"zanuis", g.zanuis}, {"items", items}, {"escudo", g.escudo}};
}

// The partner code pays once per account, to the data-service player "idUser", the partner's whole
// reward (its zanuis, items and shield), granted here.
CloudScripts::Run CloudScripts::ClaimVeltoCode(const BackendCaller& caller, const json& arg) {
    Database& db = ctx_.db();
    auto user = IntArg(arg, "idUser");
    auto code = PromoCodes::PartnerCode(db);
    // Without a player or a configured partner code the answer is false and the account's claim is
    // left unused.
    if (!user || !code) return {json{{"returnValue", false}}};
    std::optional<PromoCodes::Granted> granted;
    auto s = db.InTransaction([&]() -> SqlStatus {
        // The condition on velto_claimed makes the test and the claim a single step: the first
        // call changes one row, a repeated one changes none.
        if (auto e = db.Execute(
                "UPDATE bk_accounts SET velto_claimed = 1 WHERE playfab_id = ? AND velto_claimed = 0",
                {caller.playfabId});
            !e)
            return e;
        // An earlier claim ends the transaction normally, with nothing to undo; granted stays
        // empty, and that is what makes the answer false below.
        if (db.changes() != 1) return SqlStatus::Ok();
        // The prefix keeps this owner apart from the "user:" and "pf:" owners used for product
        // codes.
        granted = PromoCodes::Redeem(db, *code, "partner:" + caller.playfabId, *user, ctx_.Now());
        // Nothing granted (an unknown player): the account may claim again.
        return granted ? SqlStatus::Ok() : SqlStatus::Fail(-1, "nothing granted");
    });
    if (!s || !granted) return {json{{"returnValue", false}}};
    return {json{{"returnValue", true}, {"premio", GrantedJson(*granted)}}};
}

// Only records the text as an event row. The code is neither parsed nor redeemed, so true means it
// was stored, not that it is valid.
CloudScripts::Run CloudScripts::EventoRegistroCodigo(const BackendCaller& caller, const json& arg) {
    auto code = StringArg(arg, "code");
    if (!code || code->size() > 128) return Run::Fail("JavascriptException", "code must be a string");
    if (!ctx_.db().Execute("INSERT INTO bk_script_events(playfab_id, name, payload, at) VALUES(?,?,?,?)",
                           {caller.playfabId, "eventoRegistroCodigo", *code, ctx_.Now()}))
        return Run::Fail("JavascriptException", "Database error");
    return {json{{"returnValue", true}}};
}

bool CloudScripts::ClaimCode(const std::string& code, const std::string& owner) {
    return PromoCodes::Use(ctx_.db(), code, owner, ctx_.Now());
}

// A known product code pays once per account.
CloudScripts::Run CloudScripts::ClaimProductCode(const BackendCaller& caller, const json& arg) {
    auto code = StringArg(arg, "code");
    if (!code || code->size() > 128) return Run::Fail("JavascriptException", "code must be a string");
    // The shape is tested first, so malformed text is never looked up. A code that cannot be used
    // is an ordinary false, not a script error.
    bool ok = ParseProductCode(*code) && ClaimCode(*code, "pf:" + caller.playfabId);
    return {json{{"returnValue", ok}}};
}

// Keeps the player's best score per game.
CloudScripts::Run CloudScripts::ActualizaRanking(const BackendCaller& caller, const json& arg) {
    auto juego = IntArg(arg, "idJuego");
    auto score = IntArg(arg, "newScore");
    // Scores run from 0 to 2147483647. Keeping negatives out also lets GetHighScore use -1 for "no
    // score".
    if (!juego || !score || *score < 0 || *score > INT32_MAX)
        return {json{{"exito", false}, {"mensaje", "Parámetros no válidos"}}};
    // In the update, plain score is the value already stored, also in the CASE. With 500 stored,
    // sending 300 or 500 changes nothing, while 700 replaces both the score and its time. The time
    // must stay with the best score because GetRanking uses it for the weekly filter and to order
    // ties.
    auto s = ctx_.db().Execute(
        "INSERT INTO bk_scores(playfab_id, juego, score, updated_at) VALUES(?1,?2,?3,?4) "
        "ON CONFLICT(playfab_id, juego) DO UPDATE SET score = MAX(score, ?3), "
        "updated_at = CASE WHEN ?3 > score THEN ?4 ELSE updated_at END",
        {caller.playfabId, *juego, *score, ctx_.Now()});
    if (!s) return Run::Fail("CloudScriptAzureFunctionsHTTPRequestError", "Database error");
    return {json{{"exito", true}, {"mensaje", ""}}};
}

// A known product code registers once per data-service user, who gets its rewards at once.
CloudScripts::Run CloudScripts::RegistroCodigo(const BackendCaller&, const json& arg) {
    auto user = IntArg(arg, "idUser");
    auto code = StringArg(arg, "codigo");
    // Gives the refusal below a text to echo even when no code was sent.
    std::string sent = code.value_or("");
    if (!user || !code || code->size() > 128 || !ParseProductCode(*code) ||
        !PromoCodes::Exists(ctx_.db(), *code))
        return {json{{"exito", false}, {"mensaje", "Código no válido"}, {"codigo", sent.substr(0, 128)}}};
    // Malformed and unknown codes have been answered above, so an empty result here is reported as
    // a code already registered. The owner is the data-service user, so the limit follows that
    // user and not the calling account.
    auto granted = PromoCodes::Redeem(ctx_.db(), *code, "user:" + std::to_string(*user), *user, ctx_.Now());
    if (!granted) return {json{{"exito", false}, {"mensaje", "Código ya registrado"}, {"codigo", sent}}};
    return {json{{"exito", true},
                 {"mensaje", "Código registrado"},
                 {"codigo", sent},
                 {"premio", GrantedJson(*granted)}}};
}

CloudScripts::Run CloudScripts::GetHighScore(const BackendCaller& caller, const json& arg) {
    auto juego = IntArg(arg, "idJuego");
    if (!juego) return Run::Fail("JavascriptException", "idJuego must be a game id");
    auto r = ctx_.db().QueryFirst<int64_t>("SELECT score FROM bk_scores WHERE playfab_id = ? AND juego = ?",
                                           {caller.playfabId, *juego},
                                           [](const Row& row) { return row.Int64(0); });
    if (!r) return Run::Fail("CloudScriptAzureFunctionsHTTPRequestError", "Database error");
    // The result is a bare number and not an object; -1 stands for no score in that game, which
    // differs from a real score of 0.
    return {json(r->value_or(-1))};
}

// tipoRanking 1: scores set in the last seven days; anything else: all time. Eleven rows: the top
// ten, then the caller with their own position (0 when unranked).
CloudScripts::Run CloudScripts::GetRanking(const BackendCaller& caller, const json& arg) {
    auto juego = IntArg(arg, "idJuego");
    auto tipo = IntArg(arg, "tipoRanking").value_or(0);
    if (!juego) return {json{{"exito", false}, {"mensaje", "idJuego no válido"}}};
    // The all-time case uses a limit below any real time, so one query serves both. With now at
    // 1000000 the weekly limit is 395200.
    double since = tipo == 1 ? ctx_.Now() - 7 * 86400.0 : -1e18;
    struct Score {
        std::string id, name;
        int64_t score;
    };
    Database& db = ctx_.db();
    // All the rows are read, not just ten, because the caller's position is an index in this list.
    // Equal scores go to the one set earlier, and the id settles what is left so that the order
    // stays the same between calls.
    auto rows = db.Query<Score>(
        "SELECT s.playfab_id, COALESCE(a.username, 'vacio'), s.score FROM bk_scores s JOIN bk_accounts a "
        "ON a.playfab_id = s.playfab_id WHERE s.juego = ? AND s.updated_at >= ? "
        "ORDER BY s.score DESC, s.updated_at ASC, s.playfab_id ASC",
        {*juego, since}, [](const Row& r) {
            return Score{r.Text(0), r.Text(1), r.Int64(2)};
        });
    if (!rows) return Run::Fail("CloudScriptAzureFunctionsHTTPRequestError", "Database error");
    // Builds the avatar as seven numbers in this key order, so index 4 holds avatar_5. A value
    // that is missing, unreadable or not decimal becomes 0, which keeps the later ones in place.
    auto avatarOf = [&](const std::string& id) {
        json a = json::array();
        for (const char* key :
             {"avatar_0", "avatar_1", "avatar_2", "avatar_3", "avatar_5", "avatar_6", "avatar_8"}) {
            auto v =
                db.QueryFirst<std::string>("SELECT value FROM bk_userdata WHERE playfab_id = ? AND key = ?",
                                           {id, key}, [](const Row& r) { return r.Text(0); });
            auto n = v && v->has_value() ? ParseDecimal(**v) : std::nullopt;
            a.push_back(n.value_or(0));
        }
        return a;
    };
    json top = json::array();
    // Ten rows are sent however few scores there are: with three scores, positions 4 to 10 are
    // blank entries of the same shape.
    for (size_t i = 0; i < 10; ++i) {
        if (i < rows->size()) {
            const Score& s = (*rows)[i];
            top.push_back({{"posicion", i + 1},
                           {"playerId", s.id},
                           {"playerName", s.name},
                           {"highScore", s.score},
                           {"playerAvatar", avatarOf(s.id)}});
        } else {
            top.push_back({{"posicion", i + 1},
                           {"playerId", ""},
                           {"playerName", ""},
                           {"highScore", 0},
                           {"playerAvatar", json::array({0, 0, 0, 0, 0, 0, 0})}});
        }
    }
    // These defaults are what an unranked caller gets: position 0 and no name, but their real
    // avatar.
    json me = {{"posicion", 0},
               {"playerId", caller.playfabId},
               {"playerName", ""},
               {"highScore", 0},
               {"playerAvatar", avatarOf(caller.playfabId)}};
    for (size_t i = 0; i < rows->size(); ++i)
        if ((*rows)[i].id == caller.playfabId) {
            // Positions count from 1, so index 36 becomes 37. A player has a single row per game,
            // so at most one entry matches.
            me["posicion"] = i + 1;
            me["playerName"] = (*rows)[i].name;
            me["highScore"] = (*rows)[i].score;
        }
    // Added even when the caller is already among the ten, so the last row is the caller in every
    // reply.
    top.push_back(me);
    return {json{{"exito", true}, {"mensaje", ""}, {"topTen", {{"topTen", top}, {"gameId", *juego}}}}};
}

CloudScripts::Run CloudScripts::HolaMundo(const json& arg) {
    // A missing or non-text input falls back to "mundo", giving "Hola, mundo!".
    auto name = StringArg(arg, "inputValue").value_or("mundo");
    return {json{{"mensaje", "Hola, " + name.substr(0, 128) + "!"}}};
}

}  // namespace bix::localservice
