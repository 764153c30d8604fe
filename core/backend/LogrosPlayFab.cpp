#include "core/backend/LogrosPlayFab.h"

#include "core/backend/JsonFields.h"

namespace bix {

std::string LogrosPlayFab::ToJson() const {
    // Fields in declared order, as the other clients of this value write them.
    auto list = nlohmann::ordered_json::array();
    for (const auto& l : logros) {
        nlohmann::ordered_json e;
        e["id"] = l.id;
        e["estado"] = l.estado;
        e["interacciones"] = l.interacciones;
        list.push_back(std::move(e));
    }
    nlohmann::ordered_json doc;
    doc["logros"] = std::move(list);
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<LogrosPlayFab> LogrosPlayFab::FromJson(std::string_view text) {
    auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    auto* list = JsonFields::Find(doc, "logros");
    if (!list || !list->is_array()) return std::nullopt;
    LogrosPlayFab out;
    for (const auto& e : *list) {
        auto id = JsonFields::String(e, "id");
        if (!id) {
            if (auto n = JsonFields::Int(e, "id")) id = std::to_string(*n);  // tolerate a numeric id
        }
        auto estado = JsonFields::Int(e, "estado"), count = JsonFields::Int(e, "interacciones");
        if (!id || !estado || !count) continue;
        out.logros.push_back({*id, *estado, *count});
    }
    return out;
}

}  // namespace bix
