#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace bix {

// A snapshot of the player's backend inventory: currency balances and owned item instances.
struct Inventario {
    struct ItemInstance {
        std::string ItemId;  // kind + "_" + list position, e.g. "colorC_3"
        std::string ItemInstanceId;
        std::string ItemClass;
        std::string DisplayName;
    };

    std::map<std::string, int> monedas;  // currency code -> balance
    std::vector<ItemInstance> inventario;

    // From a GetUserInventory result; nullopt when it is not an object. Items without an id are dropped.
    static std::optional<Inventario> FromJson(const nlohmann::json& data);
};

}  // namespace bix
