/*
 * Turns game operations into JSON POSTs to the backend and the answers into events. An operation
 * builds its parameters, a wrapper (RunScript, RunFunction, UpdateUserData, GetUserData) gives
 * them the shape its endpoint expects, and Send adds the base address and the credential; the
 * parsed reply then climbs back through the same chain of callbacks. AdoptLogin fills the tickets
 * and ids that later requests and guards read, so a login has to be answered first. Awake must run
 * before Start, since the device login needs the address and title it reads.
 */
#include "core/backend/PlayFabController.h"

#include <climits>
#include <utility>

#include "core/backend/BackendJson.h"
#include "core/backend/CommaReply.h"
#include "core/backend/RegistroCodigoResult.h"
#include "core/backend/ScriptFlagResult.h"
#include "core/profile/Bix.h"
#include "core/startup/ServiceEndpoints.h"
#include "platform/app/Settings.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"

namespace bix {

using nlohmann::json;
using ojson = nlohmann::ordered_json;

namespace {
// Paired by index with kAvatarFields, so both lists must keep the same length and order. The
// numbers in the names are not the indexes: avatar_5 sits at index 4 and maps to cara.
const char* const kAvatarKeys[] = {"avatar_0", "avatar_1", "avatar_2", "avatar_3",
                                   "avatar_5", "avatar_6", "avatar_8"};

// Fields, in order, of Avatar as they map to the avatar_N keys above.
int Avatar::*const kAvatarFields[] = {&Avatar::color_cuerpo, &Avatar::color_mancha1, &Avatar::color_mancha2,
                                      &Avatar::pelo,         &Avatar::cara,          &Avatar::disfraz,
                                      &Avatar::isla};

// A missing FunctionResult and an explicit null both come back as nullptr, so callers test one
// case. The pointer leads into r, so it must be read while the reply is still alive.
const json* FunctionResult(const BackendReply& r) {
    const json* v = Json::Member(r.data, "FunctionResult");
    return v && !v->is_null() ? v : nullptr;
}
}  // namespace

// Trailing slashes are cut because every path passed to Send begins with one: a base ending in
// "//" loses both, and "/Client/..." then joins with a single slash.
void PlayFabController::Configure(std::string baseUrl, std::string titleId) {
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
    baseUrl_ = std::move(baseUrl);
    titleId_ = std::move(titleId);
}

void PlayFabController::Awake() {
    Configure(ServiceEndpoints::Backend(), Settings::titleId());
}

std::string PlayFabController::DeviceId() const {
    return Device::UniqueId();
}

void PlayFabController::Start() {
    LoginWithDevice();
}

void PlayFabController::Update() {
    if (later_.empty()) return;
    // The list is emptied before anything runs. A callback may raise an event whose handler calls
    // Later again; that entry lands in the fresh list and waits for the next Update instead of
    // growing the vector being walked.
    auto due = std::exchange(later_, {});
    for (auto& fn : due) fn();
}

// Deferring keeps a guard's failure from being raised inside the call itself, so a caller sees the
// same order as with a real request: the call returns first, the event comes afterwards.
void PlayFabController::Later(std::function<void()> fn) {
    later_.push_back(std::move(fn));
}

// ---- transport

void PlayFabController::Call(const std::string& path, const json& body, Auth auth, Done done) {
    Send(path, Json::Dump(body), auth, std::move(done));
}

// Takes the body already serialized, because UpdateUserData needs its own key order while Call
// dumps plain json. An empty ticket or token adds no header and the request still goes out, so a
// missing session shows up as the backend's error reply unless the operation has its own guard.
void PlayFabController::Send(const std::string& path, std::string body, Auth auth, Done done) {
    HttpFields headers;
    if (auth == Auth::Session && !sessionTicket_.empty())
        headers.emplace_back("X-Authorization", sessionTicket_);
    if (auth == Auth::Entity && !entityToken_.empty()) headers.emplace_back("X-EntityToken", entityToken_);
    auto request = HttpRequest::PostJson(baseUrl_ + path, std::move(body), std::move(headers));
    // The request is tied to this component's lifeline, which matters because several callbacks
    // further up capture this.
    HttpClient::Instance().Send(std::move(request), lifeline(),
                                [done = std::move(done)](const HttpReply& reply) {
                                    // Transport errors and backend errors are folded into one
                                    // BackendReply here, so the code above checks only r.ok.
                                    done(BackendReply::Parse(reply.text, reply.error));
                                });
}

void PlayFabController::RunScript(const std::string& name, const json& param, Done done) {
    json body = {{"FunctionName", name}, {"GeneratePlayStreamEvent", true}};
    // A null param leaves FunctionParameter out altogether; checkRegistro and setRegistroPlayFab
    // are run that way.
    if (!param.is_null()) body["FunctionParameter"] = param;
    Call("/Client/ExecuteCloudScript", body, Auth::Session, [done = std::move(done)](BackendReply r) {
        // The HTTP call can succeed while the script itself failed. This check comes before done
        // so that operations see a script's own error as r.ok being false.
        r.CheckScriptError();
        done(std::move(r));
    });
}

// Unlike RunScript, this authenticates with the entity token and always sends FunctionParameter.
// Each path through the callback calls done exactly once, and logs before moving r away, since r
// must not be read after the move.
void PlayFabController::RunFunction(const std::string& name, const json& param, Done done) {
    json body = {{"FunctionName", name}, {"FunctionParameter", param}, {"GeneratePlayStreamEvent", true}};
    // Without a known entity the backend takes the token's own.
    if (!pfEntityId.empty()) body["Entity"] = {{"Id", pfEntityId}, {"Type", pfEntityType}};
    Call("/CloudScript/ExecuteFunction", body, Auth::Entity, [name, done = std::move(done)](BackendReply r) {
        if (!r.ok) {
            LogError("Error en la llamada a Azure Function.\n" + r.errorMessage);
            done(std::move(r));
            return;
        }
        // An oversized result arrives in a reply that is otherwise ok, without a usable answer, so
        // it is replaced by a failure before any operation tries to read FunctionResult.
        if (Json::Bool(r.data, "FunctionResultTooLarge").value_or(false)) {
            LogError(kTooLarge);
            done(BackendReply::Failure(kTooLarge));
            return;
        }
        Log("AzureFunction:" + name + "\nTiempo ejecución: " +
            std::to_string(JsonInt(r.data, "ExecutionTimeMilliseconds").value_or(0)));
        if (!r.CheckScriptError()) LogError("Error en la llamada a Azure Function.\n" + r.errorMessage);
        done(std::move(r));
    });
}

void PlayFabController::UpdateUserData(ojson data, Done done) {
    // Keys go out in the order given, which plain json would sort.
    ojson body;
    body["Data"] = std::move(data);
    body["Permission"] = "Private";
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw on such text. Every value written through here is a string, numbers included.
    Send("/Client/UpdateUserData", body.dump(-1, ' ', false, ojson::error_handler_t::replace), Auth::Session,
         std::move(done));
}

void PlayFabController::GetUserData(const std::vector<std::string>& keys, Done done) {
    json body = {{"Keys", keys}};
    // Without a known id the field is left out instead of being sent empty.
    if (!pfCharId.empty()) body["PlayFabId"] = pfCharId;
    Call("/Client/GetUserData", body, Auth::Session, std::move(done));
}

// User data nests each value as text inside a record: {"Data":{"exp":{"Value":"120"}}} with key
// "exp" gives 120. Every level may be missing, and any gap ends in nullopt.
std::optional<int> PlayFabController::UserDataInt(const json& data, const std::string& key) {
    const json* records = Json::Member(data, "Data");
    const json* record = records ? Json::Member(*records, key) : nullptr;
    auto value = record ? Json::String(*record, "Value") : std::nullopt;
    return value ? CommaReply::ParseInt(*value) : std::nullopt;
}

Avatar PlayFabController::AvatarFromUserData(const json& data) {
    // These defaults stand for keys that are absent or unreadable. If the reply holds only
    // avatar_3 with "4", pelo becomes 4 and the other fields keep the values given here.
    Avatar a{0, -1, -1, -1, -1, -1, 0};
    for (size_t i = 0; i < std::size(kAvatarKeys); ++i)
        if (auto v = UserDataInt(data, kAvatarKeys[i])) a.*kAvatarFields[i] = *v;
    return a;
}

// ---- sessions and identity

bool PlayFabController::AdoptLogin(const BackendReply& r) {
    // Everything required is checked before any member changes, so a reply without a ticket or
    // player id returns false and leaves the current session as it was.
    auto ticket = Json::String(r.data, "SessionTicket");
    auto id = Json::String(r.data, "PlayFabId");
    if (!ticket || ticket->empty() || !id) return false;
    // The entity part is optional: without it the login still counts, but the entity token and ids
    // become empty. They are overwritten either way, so none survives from a previous login.
    const json* token = Json::Member(r.data, "EntityToken");
    const json* entity = token ? Json::Member(*token, "Entity") : nullptr;
    sessionTicket_ = *ticket;
    entityToken_ = token ? Json::String(*token, "EntityToken").value_or("") : "";
    pfCharId = *id;
    pfEntityId = entity ? Json::String(*entity, "Id").value_or("") : "";
    pfEntityType = entity ? Json::String(*entity, "Type").value_or("") : "";
    return true;
}

void PlayFabController::ForgetLogin() {
    // Clears only the credentials, which makes loggedIn() false. The pf ids stay, so a caller that
    // wants them gone clears them itself, as LoginWithDevice does.
    sessionTicket_.clear();
    entityToken_.clear();
}

void PlayFabController::LoginWithDevice() {
    // CreateAccount makes the backend open an account for a device it has not seen, so a first run
    // needs no separate sign-up.
    json body = {{"TitleId", titleId_}, {"AndroidDeviceId", DeviceId()}, {"CreateAccount", true}};
    Call("/Client/LoginWithAndroidDeviceID", body, Auth::None, [this](BackendReply r) {
        if (r.ok && AdoptLogin(r)) return;
        // Silent: the app goes on without a backend login.
        ForgetLogin();
        // The guards in the other operations test these ids. Emptying them makes those operations
        // report kNoLogin on the next frame instead of sending a request.
        pfCharId.clear();
        pfEntityId.clear();
        pfEntityType.clear();
    });
}

// A failed attempt does not call ForgetLogin, so a session opened earlier, for example by the
// device login, stays in use after a wrong password.
void PlayFabController::LoginWithMailAddress(const std::string& mail, const std::string& pass) {
    json body = {{"TitleId", titleId_}, {"Email", mail}, {"Password", pass}};
    Call("/Client/LoginWithEmailAddress", body, Auth::None, [this](BackendReply r) {
        if (r.ok && AdoptLogin(r)) {
            OnLoginWithMailPass.Raise(true, "");
            return;
        }
        // Reached with r.ok when AdoptLogin rejected the reply. Turning it into a failure gives
        // the event a message to carry.
        if (r.ok) r = BackendReply::Failure("Respuesta no válida del servidor");
        OnLoginWithMailPass.Raise(false, r.errorMessage);
    });
}

void PlayFabController::AddMailPass(const std::string& mail, const std::string& pass) {
    // The user name comes from the profile; with no Bix object it is sent empty and the backend
    // decides what to answer.
    std::string username = Bix::_bix ? Bix::_bix->alias_name : std::string();
    json body = {{"Username", username}, {"Email", mail}, {"Password", pass}};
    Call("/Client/AddUsernamePassword", body, Auth::Session,
         [](BackendReply r) { OnAddUserMailPass.Raise(r.ok, r.ok ? "" : r.errorMessage); });
}

void PlayFabController::LogoutCurrentUser() {
    ForgetLogin();
}

// False with a message means the call failed. False with an empty message means the script
// answered, but its flag was false or could not be read.
void PlayFabController::checkRegistroPlayFab() {
    RunScript("checkRegistro", nullptr, [](BackendReply r) {
        if (!r.ok) {
            OnCheckRegistroPlayFab.Raise(false, r.errorMessage);
            return;
        }
        const json* result = FunctionResult(r);
        auto flag = result ? CheckRegistroPFResult::FromJson(*result) : std::nullopt;
        OnCheckRegistroPlayFab.Raise(flag && flag->returnValue, "");
    });
}

void PlayFabController::SetRegistradoPlayFab() {
    RunScript("setRegistroPlayFab", nullptr, [](BackendReply r) {
        if (r.ok) {
            Log("Éxito en SetRegistroPlayFab.");
            OnSetRegistrado.Raise(true, "");
            return;
        }
        std::string message = "Error en SetRegistroPlayFab: " + r.errorMessage;
        LogError(message);
        OnSetRegistrado.Raise(false, message);
    });
}

void PlayFabController::UnlinkID() {
    // All three ids are required, although the request itself carries only the device id and the
    // session ticket.
    if (pfCharId.empty() || pfEntityId.empty() || pfEntityType.empty()) {
        Later([] { OnUnlinkDeviceID.Raise(false, kNoLogin); });
        return;
    }
    Call("/Client/UnlinkAndroidDeviceID", json{{"AndroidDeviceId", DeviceId()}}, Auth::Session,
         [](BackendReply r) { OnUnlinkDeviceID.Raise(r.ok, r.ok ? "" : r.errorMessage); });
    Log("Desvinculando este dispositivo de PlayFab.");  // the device id is a credential: never logged
}

// ---- currency

void PlayFabController::AddZanuis(int value) {
    // The sign picks the endpoint and the amount is sent without it: -30 subtracts 30, 30 adds 30.
    // Zero goes to the add endpoint with amount 0.
    bool subtract = value < 0;
    // -INT_MIN does not exist; nobody spends that much, but it must not wrap into a gift.
    int amount = subtract ? (value == INT_MIN ? INT_MAX : -value) : value;
    json body = {{"VirtualCurrency", "ZA"}, {"Amount", amount}};
    Call(subtract ? "/Client/SubtractUserVirtualCurrency" : "/Client/AddUserVirtualCurrency", body,
         Auth::Session, [](BackendReply r) {
             if (r.ok) {
                 Log("AddZanuisSuccess");
                 OnAddZanuis.Raise(true, "");
             } else {
                 LogError("AddZanuisFailure:" + r.errorMessage);
                 OnAddZanuis.Raise(false, r.errorMessage);
             }
         });
}

// ---- user data

void PlayFabController::SetPlayerExp(int newXp) {
    // The channel decides when this lambda runs, so newXp is captured by value. calls says how
    // many times to raise the event, so that submissions merged into one write each get their
    // answer.
    expWrites_.Submit([this, newXp](int calls, std::function<void()> released) {
        UpdateUserData(ojson{{"exp", std::to_string(newXp)}}, [calls, released](BackendReply r) {
            // Released before the events are raised, so a handler that sets a new value finds this
            // write already finished. It runs on failure too; otherwise the channel would stay
            // occupied.
            released();
            for (int i = 0; i < calls; ++i) OnActualizarExpJugador.Raise(r.ok, r.ok ? "" : r.errorMessage);
        });
    });
}

void PlayFabController::GetPlayerExp() {
    GetUserData({"exp"}, [](BackendReply r) {
        if (!r.ok) {
            OnObtenerExpJugador.Raise(-1);
            return;
        }
        Log(Json::Dump(r.data));
        // -1 covers a failed call, a missing key and a value that is not a number; listeners
        // cannot tell these apart.
        OnObtenerExpJugador.Raise(UserDataInt(r.data, "exp").value_or(-1));
    });
}

void PlayFabController::ActualizaAvatar(const Avatar& newValues) {
    avatarWrites_.Submit([this, newValues](int calls, std::function<void()> released) {
        // Sends all the avatar keys each time, so a later look fully replaces an earlier one and
        // merged writes lose no field.
        ojson data = ojson::object();
        for (size_t i = 0; i < std::size(kAvatarKeys); ++i)
            data[kAvatarKeys[i]] = std::to_string(newValues.*kAvatarFields[i]);
        UpdateUserData(std::move(data), [calls, released](BackendReply r) {
            released();
            if (r.ok)
                Log("Avatar actualizado en PlayFab con éxito.");
            else
                LogError("Fallo en la actualización del Avatar en PlayFab.");
            for (int i = 0; i < calls; ++i) OnActualizarAvatarJugador.Raise(r.ok, r.ok ? "" : r.errorMessage);
        });
    });
}

void PlayFabController::GetAvatar() {
    std::vector<std::string> keys(std::begin(kAvatarKeys), std::end(kAvatarKeys));
    GetUserData(keys, [](BackendReply r) {
        if (!r.ok) {
            LogError("Error al obtener los datos de avatar del usuario." + r.errorMessage);
            OnGetAvatarUsuario.Raise(std::nullopt);
            return;
        }
        Log(Json::Dump(r.data));
        OnGetAvatarUsuario.Raise(AvatarFromUserData(r.data));
    });
}

void PlayFabController::ActualizaLogros(const std::vector<LogroPlayFab>& logrosActuales) {
    // Serialized before Submit, so the write holds its own text and does not depend on the
    // caller's vector still existing when the channel runs it.
    std::string text = LogrosPlayFab{logrosActuales}.ToJson();
    logrosWrites_.Submit([this, text](int calls, std::function<void()> released) {
        UpdateUserData(ojson{{"logros", text}}, [calls, released](BackendReply r) {
            released();
            for (int i = 0; i < calls; ++i) OnActualizarLogros.Raise(r.ok, r.ok ? "" : r.errorMessage);
        });
    });
}

void PlayFabController::GetLogrosJugador() {
    GetUserData({"logros"}, [](BackendReply r) {
        if (!r.ok) {
            OnGetLogros.Raise(std::nullopt);
            return;
        }
        Log(Json::Dump(r.data));
        const json* records = Json::Member(r.data, "Data");
        const json* record = records ? Json::Member(*records, "logros") : nullptr;
        // The value is itself JSON stored as a string, so it is parsed a second time below.
        // Nullopt is raised when either layer fails, which keeps it distinct from a valid but
        // empty list.
        auto text = record ? Json::String(*record, "Value") : std::nullopt;
        if (!text) {
            OnGetLogros.Raise(std::nullopt);
            return;
        }
        Log(*text);
        auto logros = LogrosPlayFab::FromJson(*text);
        if (!logros) {
            OnGetLogros.Raise(std::nullopt);
            return;
        }
        OnGetLogros.Raise(std::move(logros->logros));
    });
}

// ---- inventory

void PlayFabController::GetInventory() {
    Call("/Client/GetUserInventory", json::object(), Auth::Session,
         [](BackendReply r) { OnGetInventario.Raise(r.ok ? Inventario::FromJson(r.data) : std::nullopt); });
}

void PlayFabController::GrantItemsToUser(const std::string& itemIds) {
    if (pfEntityId.empty()) {
        // The failure is queued and not raised here, so a caller's handler never runs before this
        // method has returned.
        Later([] { OnGrantItemsToUser.Raise(false, kNoLogin); });
        return;
    }
    RunScript("AddItemsToInventory", json{{"ItemIds", itemIds}}, [](BackendReply r) {
        if (r.ok) {
            Log("GrantItemsToUser éxito!");
            OnGrantItemsToUser.Raise(true, "");
        } else {
            LogError("GrantItemsToUser fallo!");
            OnGrantItemsToUser.Raise(false, r.errorMessage);
        }
    });
}

// ---- game results

void PlayFabController::IncrementaNumeroPartidas(const std::string& idjuego) {
    if (pfCharId.empty()) {
        Later([] { OnActualizarNumPartidas.Raise(false, kNoLogin); });
        return;
    }
    RunScript("ActualizarNumPartidas", json{{"idJuego", idjuego}},
              [](BackendReply r) { OnActualizarNumPartidas.Raise(r.ok, r.ok ? "" : r.errorMessage); });
}

void PlayFabController::ActualizaRankingAzure(int gameId, int newScore) {
    // There is no id guard here: RunFunction leaves out an unknown entity, and a refusal comes
    // back through the reply.
    RunFunction("ActualizaRanking", json{{"idJuego", gameId}, {"newScore", newScore}},
                [](BackendReply r) { OnActualizaRanking.Raise(r.ok, r.ok ? "" : r.errorMessage); });
}

// ---- promo codes

void PlayFabController::ClaimCode(const std::string& script, const json& param) {
    RunScript(script, param, [](BackendReply r) {
        if (!r.ok) {
            LogError(r.errorMessage);
            OnCodigoComprobado.Raise(false);
            return;
        }
        const json* result = FunctionResult(r);
        auto flag = result ? CodigoVeltoResult::FromJson(*result) : std::nullopt;
        if (flag) Log(std::string("csRes.exito: ") + (flag->returnValue ? "True" : "False"));
        // A failed call, an unreadable result and a refused code all raise false; only the log
        // separates them.
        OnCodigoComprobado.Raise(flag && flag->returnValue);
    });
}

void PlayFabController::SolicitaCodigoVelto() {
    if (pfCharId.empty()) {
        Later([] { OnCodigoComprobado.Raise(false); });
        return;
    }
    ClaimCode("claimVeltoCode", nullptr);
}

// Runs the same script as SolicitaCodigoVelto, but passes idUser and answers through
// OnCodigoCanjeado, which also carries the reward.
void PlayFabController::CanjeaCodigoVelto(int idUser) {
    if (pfCharId.empty()) {
        Later([] { OnCodigoCanjeado.Raise(false, kNoLogin, CodeGrant{}); });
        return;
    }
    RunScript("claimVeltoCode", json{{"idUser", idUser}}, [](BackendReply r) {
        const json* result = r.ok ? FunctionResult(r) : nullptr;
        auto flag = result ? CodigoVeltoResult::FromJson(*result) : std::nullopt;
        std::optional<CodeGrant> grant;
        // The flag is tested first because a set flag implies result is not null. contains must
        // come before the lookup: operator[] on a const json requires the key to exist.
        if (flag && flag->returnValue && result->contains("premio"))
            grant = CodeGrant::FromJson((*result)["premio"]);
        if (!grant) {
            // The message tells the two refusals apart: empty when the service answered without a
            // usable grant, kNoAnswer when the call failed.
            OnCodigoCanjeado.Raise(false, r.ok ? "" : kNoAnswer, CodeGrant{});
            return;
        }
        OnCodigoCanjeado.Raise(true, "", *grant);
    });
}

void PlayFabController::ReclamaCodigoProducto(const std::string& productCode) {
    if (pfEntityId.empty()) {
        Later([] { OnCodigoComprobado.Raise(false); });
        return;
    }
    ClaimCode("claimProductCode", json{{"code", productCode}});
}

// Every path raises two events, OnRegistroCodigo first and OnCodigoCanjeado second. The first
// reports the registration, the second whether there is a reward to show.
void PlayFabController::RegistraCodigoProducto(const std::string& productCode, int idUser) {
    if (pfEntityId.empty()) {
        Later([productCode] {
            OnRegistroCodigo.Raise(false, kNoLogin, productCode);
            OnCodigoCanjeado.Raise(false, kNoLogin, CodeGrant{});
        });
        return;
    }
    RunFunction("RegistroCodigo", json{{"idUser", idUser}, {"codigo", productCode}},
                [productCode](BackendReply r) {
                    if (!r.ok) {
                        OnRegistroCodigo.Raise(false, r.errorMessage, productCode);
                        OnCodigoCanjeado.Raise(false, kNoAnswer, CodeGrant{});
                        return;
                    }
                    const json* result = FunctionResult(r);
                    auto answer = result ? RegistroCodigoResult::FromJson(*result) : std::nullopt;
                    if (!answer) {
                        OnRegistroCodigo.Raise(false, "Respuesta no válida del servidor", productCode);
                        OnCodigoCanjeado.Raise(false, kNoAnswer, CodeGrant{});
                        return;
                    }
                    OnRegistroCodigo.Raise(answer->exito, answer->mensaje, answer->codigo);
                    // Accepted with nothing granted cannot be shown: it reads as refused.
                    std::optional<CodeGrant> grant;
                    // The two events can disagree: with exito true and no readable premio,
                    // OnRegistroCodigo has already reported true while OnCodigoCanjeado reports
                    // false with an empty CodeGrant.
                    if (answer->exito && result->contains("premio"))
                        grant = CodeGrant::FromJson((*result)["premio"]);
                    OnCodigoCanjeado.Raise(answer->exito && grant.has_value(), answer->mensaje,
                                           grant.value_or(CodeGrant{}));
                });
}

// Raises no event in any case, so the guard has nobody to notify and just logs.
void PlayFabController::EventoReclamarCodigo(const std::string& productCode) {
    if (pfEntityId.empty()) {
        LogError(kNoLogin);
        return;
    }
    RunScript("eventoRegistroCodigo", json{{"code", productCode}}, [](BackendReply r) {
        if (r.ok)
            Log("[PlayFab] Evento generado con éxito.");
        else
            LogError(r.errorMessage);
    });
}

// ---- reads

void PlayFabController::getHighScore(int gameId) {
    if (gameId < 0) {
        // A negative game id is answered locally with a score of -1, the same value a failed call
        // gives. The id travels with the result so a listener can match it to its question.
        Later([gameId] { OnGetHighScore.Raise(HighScoreResult{-1, gameId}); });
        return;
    }
    RunFunction("GetHighScore", json{{"idJuego", gameId}}, [gameId](BackendReply r) {
        HighScoreResult out{-1, gameId};
        if (const json* result = r.ok ? FunctionResult(r) : nullptr) {
            // The function may answer with text or with a number: "1500" and 1500 both give 1500.
            // Anything unreadable gives -1.
            if (result->is_string())
                out.highScore = CommaReply::ParseInt(result->get<std::string>()).value_or(-1);
            else
                out.highScore = JsonInt(*result).value_or(-1);
        }
        OnGetHighScore.Raise(out);
    });
}

void PlayFabController::GetRankingAzure(int gameId, int tipoRanking) {
    RunFunction(
        "GetRanking", json{{"tipoRanking", tipoRanking}, {"idJuego", gameId}}, [gameId](BackendReply r) {
            const json* result = r.ok ? FunctionResult(r) : nullptr;
            auto ranking = result ? TopTenResult::FromJson(*result) : std::nullopt;
            if (!ranking) {
                // A failed or unreadable answer still becomes a TopTenResult, with its success
                // argument false and an empty list, so listeners handle one type and find the
                // reason inside it.
                ranking = TopTenResult(false, r.ok ? "Respuesta no válida del servidor" : r.errorMessage, {});
            }
            // Set from the request and not from the reply, so the failure result built above also
            // names its game.
            ranking->topTen.gameId = gameId;
            OnGetRanking.Raise(std::move(*ranking));
        });
}

void PlayFabController::LlamaAzureFunction(const std::string& name) {
    // The function called is fixed; name is only the input value sent to it. The result goes to
    // the log and no event is raised.
    RunFunction("HolaMundo", json{{"inputValue", name}}, [](BackendReply r) {
        if (!r.ok) return;  // already logged by the function call
        const json* result = FunctionResult(r);
        Log("Resultado: " + (result ? Json::Dump(*result) : std::string("null")));
    });
}

}  // namespace bix
