#pragma once
#include <nlohmann/json.hpp>

#include "localservice/BackendAccounts.h"
#include "localservice/BackendReply.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// A backend player's key-value data, inventory and virtual currency.
class BackendPlayerData {
public:
    explicit BackendPlayerData(ServiceContext& ctx) : ctx_(ctx) {}

    BackendOutcome UpdateUserData(const BackendCaller& caller, const nlohmann::json& body);
    BackendOutcome GetUserData(const BackendCaller& caller, const nlohmann::json& body);
    BackendOutcome GetUserInventory(const BackendCaller& caller, const nlohmann::json& body);
    BackendOutcome ModifyCurrency(const BackendCaller& caller, const nlohmann::json& body, bool add);

    // Used by the server scripts.
    SqlStatus GrantItem(const std::string& playfabId, const std::string& itemId,
                        const std::string& itemClass);
    bool OwnsItem(const std::string& playfabId, const std::string& itemId);

    static constexpr const char* kCurrency = "ZA";
    static constexpr size_t kMaxKey = 100;
    static constexpr size_t kMaxValue = 300000;
    static constexpr int64_t kMaxBytes = 1'000'000;  // keys and values of one account together

private:
    ServiceContext& ctx_;
};

}  // namespace bix::localservice
