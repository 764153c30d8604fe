/*
 * Converts the achievement list to and from its JSON text. ToJson writes ids as strings while
 * FromJson takes strings or whole numbers, so a numeric id comes back as text after one round
 * trip.
 */
#include "core/backend/LogrosPlayFab.h"

#include "core/backend/BackendJson.h"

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
    auto doc = Json::Parse(text);
    // list points into doc, which therefore has to stay alive through the loop.
    auto* list = doc ? Json::Member(*doc, "logros") : nullptr;
    if (!list || !list->is_array()) return std::nullopt;
    LogrosPlayFab out;
    for (const auto& e : *list) {
        auto id = Json::String(e, "id");
        if (!id) {
            if (auto n = JsonInt(e, "id")) id = std::to_string(*n);  // tolerate a numeric id
        }
        auto estado = JsonInt(e, "estado"), count = JsonInt(e, "interacciones");
        // No default for estado or interacciones: a 0 put in here would read as lost progress.
        if (!id || !estado || !count) continue;
        out.logros.push_back({*id, *estado, *count});
    }
    return out;
}

}  // namespace bix
