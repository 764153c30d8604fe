#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "localservice/BackendReply.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// The caller of a backend operation, as its ticket or entity token names it.
struct BackendCaller {
    std::string playfabId;
    std::string entityId;
};

// Backend accounts and their credentials: device links, e-mail sign-in, session tickets and entity
// tokens. Tickets and tokens are random, expire, and are stored only as SHA-256 digests, so the
// database never holds a live credential; passwords only as salted slow hashes.
class BackendAccounts {
public:
    explicit BackendAccounts(ServiceContext& ctx) : ctx_(ctx) {}

    BackendOutcome LoginWithDevice(const nlohmann::json& body, const char* idField);
    BackendOutcome LoginWithEmail(const nlohmann::json& body);
    BackendOutcome AddUsernamePassword(const BackendCaller& caller, const nlohmann::json& body);
    BackendOutcome UnlinkDevice(const BackendCaller& caller, const nlohmann::json& body);

    enum class Check { Ok, Missing, Invalid, Expired };
    Check FromTicket(std::string_view ticket, BackendCaller& out);
    Check FromEntityToken(std::string_view token, BackendCaller& out);

    static constexpr const char* kEntityType = "title_player_account";

private:
    std::optional<BackendError> CheckTitle(const nlohmann::json& body) const;
    BackendOutcome IssueLogin(const std::string& playfabId, bool created, const std::string& device);
    Check Lookup(std::string_view secret, int kind, BackendCaller& out);
    std::string NewId();
    ServiceContext& ctx_;
};

}  // namespace bix::localservice
