/*
 * Builds the inventory snapshot leniently: a missing or mistyped section leaves its list empty,
 * and an entry without its key value is dropped without losing its neighbours.
 */
#include "core/backend/Inventario.h"

#include "core/backend/BackendJson.h"

namespace bix {

std::optional<Inventario> Inventario::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    Inventario out;
    // A balance that is not a whole number within int is left out, so its code is absent from
    // monedas rather than 0.
    if (auto* vc = Json::Member(data, "VirtualCurrency"); vc && vc->is_object())
        for (auto it = vc->begin(); it != vc->end(); ++it)
            if (auto v = JsonInt(*vc, it.key())) out.monedas[it.key()] = *v;
    if (auto* items = Json::Member(data, "Inventory"); items && items->is_array())
        for (const auto& i : *items) {
            auto id = Json::String(i, "ItemId");
            if (!id) continue;
            out.inventario.push_back({*id, Json::String(i, "ItemInstanceId").value_or(""),
                                      Json::String(i, "ItemClass").value_or(""),
                                      Json::String(i, "DisplayName").value_or("")});
        }
    return out;
}

}  // namespace bix
