#include "core/backend/Inventario.h"

#include "core/backend/JsonFields.h"

namespace bix {

std::optional<Inventario> Inventario::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    Inventario out;
    if (auto* vc = JsonFields::Find(data, "VirtualCurrency"); vc && vc->is_object())
        for (auto it = vc->begin(); it != vc->end(); ++it)
            if (auto v = JsonFields::AsInt(it.value())) out.monedas[it.key()] = *v;
    if (auto* items = JsonFields::Find(data, "Inventory"); items && items->is_array())
        for (const auto& i : *items) {
            auto id = JsonFields::String(i, "ItemId");
            if (!id) continue;
            out.inventario.push_back({*id, JsonFields::String(i, "ItemInstanceId").value_or(""),
                                      JsonFields::String(i, "ItemClass").value_or(""),
                                      JsonFields::String(i, "DisplayName").value_or("")});
        }
    return out;
}

}  // namespace bix
