#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/backend/BackendReply.h"
#include "core/backend/CodeGrant.h"
#include "core/backend/HighScoreResult.h"
#include "core/backend/Inventario.h"
#include "core/backend/LogrosPlayFab.h"
#include "core/backend/TopTenResult.h"
#include "core/backend/WriteChannel.h"
#include "core/profile/Avatar.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace bix {

// The game-backend client: logins, currency "ZA", private user data, inventory, server scripts and
// server functions, over the backend's JSON web interface. Every operation sends one request and
// returns; its answer raises the operation's static event once, on the main thread. A caller
// subscribes just before the call and drops the subscription in its handler.
//
// An operation that cannot be sent because no login id is known still raises its failure (on the next
// frame), so nobody waits forever. A script or function that reports its own error is a failure.
class PlayFabController : public Component {
public:
    // One event type per kind of result, named after what it reports.
    using ActualizarAvatarJugador = Event<bool, std::string>;  // (correcto, msg); msg empty on success
    using ActualizarExpJugador = Event<bool, std::string>;
    using ActualizarLogros = Event<bool, std::string>;
    using ActualizarNumPartidasJuego = Event<bool, std::string>;
    using ActualizaRankingJuego = Event<bool, std::string>;
    using AddUserMailPass = Event<bool, std::string>;
    using AddZanuisCall = Event<bool, std::string>;
    using CheckRegistroPlayFab = Event<bool, std::string>;
    using CodigoComprobado = Event<bool>;
    // A redeemed code: (exito, msg, what the service granted); both code checks raise it.
    using CodigoCanjeado = Event<bool, std::string, CodeGrant>;
    using GetAvatarUsuario = Event<std::optional<Avatar>>;
    using GetHighScoreGame = Event<HighScoreResult>;
    using GetInventario = Event<std::optional<Inventario>>;
    using GetLogros = Event<std::optional<std::vector<LogroPlayFab>>>;
    using GetRanking = Event<TopTenResult>;
    using GrantItemsToPlayer = Event<bool, std::string>;
    using LoginWithMailPass = Event<bool, std::string>;  // (exito, codigoError)
    using ObtenerExpJugador = Event<int>;
    using RegistrarCodigoProducto = Event<bool, std::string, std::string>;  // (exito, msg, codigoProducto)
    using SetRegistradoPF = Event<bool, std::string>;
    using UnlinkDeviceID = Event<bool, std::string>;

    static inline ActualizarAvatarJugador OnActualizarAvatarJugador;
    static inline ActualizarExpJugador OnActualizarExpJugador;
    static inline ActualizarLogros OnActualizarLogros;
    static inline ActualizarNumPartidasJuego OnActualizarNumPartidas;
    static inline ActualizaRankingJuego OnActualizaRanking;
    static inline AddUserMailPass OnAddUserMailPass;
    static inline AddZanuisCall OnAddZanuis;
    static inline CheckRegistroPlayFab OnCheckRegistroPlayFab;
    static inline CodigoComprobado OnCodigoComprobado;
    static inline CodigoCanjeado OnCodigoCanjeado;
    static inline GetAvatarUsuario OnGetAvatarUsuario;
    static inline GetHighScoreGame OnGetHighScore;
    static inline GetInventario OnGetInventario;
    static inline GetLogros OnGetLogros;
    static inline GetRanking OnGetRanking;
    static inline GrantItemsToPlayer OnGrantItemsToUser;
    static inline LoginWithMailPass OnLoginWithMailPass;
    static inline ObtenerExpJugador OnObtenerExpJugador;
    static inline RegistrarCodigoProducto OnRegistroCodigo;
    static inline SetRegistradoPF OnSetRegistrado;
    static inline UnlinkDeviceID OnUnlinkDeviceID;

    static constexpr const char* kTooLarge = "Respuesta de AzureFunction demasiado grande.";
    static constexpr const char* kNoLogin = "No hay sesión iniciada en PlayFab.";
    static constexpr const char* kNoAnswer =
        "El servidor de juego no respondió.";  // a code check lost on the way

    // The backend's ids of the logged-in player; empty until a login succeeds.
    std::string pfCharId;
    std::string pfEntityId;
    std::string pfEntityType;

    const std::string& baseUrl() const { return baseUrl_; }
    bool loggedIn() const { return !sessionTicket_.empty(); }

    void Awake() override;  // reads the settings
    void Start() override;  // logs in with the device
    void Update() override;

    // Sessions and identity.
    void LoginWithDevice();
    void LoginWithMailAddress(const std::string& mail, const std::string& pass);
    void AddMailPass(const std::string& mail, const std::string& pass);
    void LogoutCurrentUser();
    void checkRegistroPlayFab();
    void SetRegistradoPlayFab();
    void UnlinkID();

    // Currency.
    void AddZanuis(int value);

    // User data.
    void SetPlayerExp(int newXp);
    void GetPlayerExp();
    void ActualizaAvatar(const Avatar& newValues);
    void GetAvatar();
    void ActualizaLogros(const std::vector<LogroPlayFab>& logrosActuales);
    void GetLogrosJugador();

    // Inventory.
    void GetInventory();
    void GrantItemsToUser(const std::string& itemIds);

    // Game results.
    void IncrementaNumeroPartidas(const std::string& idjuego);
    void ActualizaRankingAzure(int gameId, int newScore);

    // Promo codes.
    void SolicitaCodigoVelto();
    // The partner code for data-service player idUser, who gets its reward on the service.
    void CanjeaCodigoVelto(int idUser);
    void RegistraCodigoProducto(const std::string& productCode, int idUser);
    void EventoReclamarCodigo(const std::string& productCode);
    void ReclamaCodigoProducto(const std::string& productCode);

    // Reads kept for the data they check against what is written.
    void getHighScore(int gameId);
    void GetRankingAzure(int gameId, int tipoRanking);
    void LlamaAzureFunction(const std::string& name);

    // The look read back from user data: defaults, then every avatar_N key that is a decimal int.
    static Avatar AvatarFromUserData(const nlohmann::json& data);
    // The user-data value of `key` as a decimal int; nullopt when missing or not a number.
    static std::optional<int> UserDataInt(const nlohmann::json& data, const std::string& key);

private:
    enum class Auth { None, Session, Entity };
    // Where the backend is and which title this is: the settings, read when the component wakes.
    void Configure(std::string baseUrl, std::string titleId);
    using Done = std::function<void(BackendReply)>;

    void Call(const std::string& path, const nlohmann::json& body, Auth auth, Done done);
    void Send(const std::string& path, std::string body, Auth auth, Done done);
    void RunScript(const std::string& name, const nlohmann::json& param, Done done);
    void RunFunction(const std::string& name, const nlohmann::json& param, Done done);
    void UpdateUserData(nlohmann::ordered_json data, Done done);
    void GetUserData(const std::vector<std::string>& keys, Done done);
    bool AdoptLogin(const BackendReply& reply);
    void ForgetLogin();
    void Later(std::function<void()> fn);  // raise a guard's failure on the next frame
    void ClaimCode(const std::string& script, const nlohmann::json& param);
    std::string DeviceId() const;

    std::string baseUrl_;
    std::string titleId_;
    std::string sessionTicket_;  // credentials: kept in memory only, never logged
    std::string entityToken_;
    std::vector<std::function<void()>> later_;

    // The absolute user-data values: one write in flight each, the latest value wins.
    WriteChannel expWrites_, avatarWrites_, logrosWrites_;
};

}  // namespace bix
