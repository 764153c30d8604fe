#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace bix {

// What the service granted for a redeemed code (the "premio" of its answer): the code's zanuis, each
// item with the zanuis it paid instead when the player owned it already, and the shield seconds.
struct CodeGrant {
    struct Item {
        int tipo = 0;    // AvatarCategory code
        int idx = 0;     // entry in its stock list
        int pagado = 0;  // above 0: owned already, paid in zanuis
    };
    int zanuis = 0;
    std::vector<Item> items;
    double escudo = 0;

    int TotalZanuis() const;  // the code's zanuis and every owned item's payment
    // nullopt when "premio" is not an object of that form.
    static std::optional<CodeGrant> FromJson(const nlohmann::json& premio);
};

}  // namespace bix
