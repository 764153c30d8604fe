#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>

#include "localservice/BackendAccounts.h"
#include "localservice/BackendPlayerData.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// The title's server scripts (ExecuteCloudScript) and server functions (ExecuteFunction), written
// here in C++: registration state, item grants, play counters, rankings and promo codes.
class CloudScripts {
public:
    CloudScripts(ServiceContext& ctx, BackendPlayerData& data) : ctx_(ctx), data_(data) {}

    BackendOutcome ExecuteCloudScript(const BackendCaller& caller, const nlohmann::json& body);
    BackendOutcome ExecuteFunction(const BackendCaller& caller, const nlohmann::json& body);

    // lote-personaje or lote-company-personaje; the company of the short form is "Sorvan".
    static std::optional<std::tuple<int64_t, std::string, int64_t>> ParseProductCode(std::string_view code);

    static constexpr size_t kMaxArgument = 64 * 1024;

private:
    // What a handler gives back: its value, or a script error (name and message) inside a success.
    struct Run {
        Run(nlohmann::json v = nullptr, std::string e = {}, std::string m = {})
            : value(std::move(v)), error(std::move(e)), message(std::move(m)) {}
        nlohmann::json value;
        std::string error;
        std::string message;
        static Run Fail(std::string name, std::string message) {
            return {nullptr, std::move(name), std::move(message)};
        }
    };
    Run Script(const std::string& name, const BackendCaller& caller, const nlohmann::json& arg);
    Run Function(const std::string& name, const BackendCaller& caller, const nlohmann::json& arg);

    Run CheckRegistro(const BackendCaller& caller);
    Run SetRegistro(const BackendCaller& caller);
    Run AddItemsToInventory(const BackendCaller& caller, const nlohmann::json& arg);
    Run ActualizarNumPartidas(const BackendCaller& caller, const nlohmann::json& arg);
    Run ClaimVeltoCode(const BackendCaller& caller, const nlohmann::json& arg);
    Run EventoRegistroCodigo(const BackendCaller& caller, const nlohmann::json& arg);
    Run ClaimProductCode(const BackendCaller& caller, const nlohmann::json& arg);
    Run ActualizaRanking(const BackendCaller& caller, const nlohmann::json& arg);
    Run RegistroCodigo(const BackendCaller& caller, const nlohmann::json& arg);
    Run GetHighScore(const BackendCaller& caller, const nlohmann::json& arg);
    Run GetRanking(const BackendCaller& caller, const nlohmann::json& arg);
    Run HolaMundo(const nlohmann::json& arg);

    bool ClaimCode(const std::string& code, const std::string& owner);

    ServiceContext& ctx_;
    BackendPlayerData& data_;
};

}  // namespace bix::localservice
