#pragma once
#include <string_view>

#include "localservice/BackendAccounts.h"
#include "localservice/BackendPlayerData.h"
#include "localservice/CloudScripts.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceRequest.h"

namespace bix::localservice {

// The game-backend stand-in: the twelve JSON operations the game uses, with the backend's headers,
// envelopes and error codes.
class GameBackend {
public:
    explicit GameBackend(ServiceContext& ctx) : ctx_(ctx), accounts_(ctx), data_(ctx), scripts_(ctx, data_) {}

    static bool Serves(std::string_view path);
    ServiceResponse Handle(const ServiceRequest& request);

    static constexpr size_t kMaxBody = 1024 * 1024;

private:
    BackendOutcome Dispatch(std::string_view op, const ServiceRequest& request, const nlohmann::json& body);
    ServiceContext& ctx_;
    BackendAccounts accounts_;
    BackendPlayerData data_;
    CloudScripts scripts_;
};

}  // namespace bix::localservice
