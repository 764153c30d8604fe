#include "core/backend/TopTenResult.h"

#include "core/backend/JsonFields.h"

namespace bix {

std::optional<TopTenResult> TopTenResult::FromJson(const nlohmann::json& v) {
    auto base = Result::FromJson(v);
    if (!base) return std::nullopt;
    TopTenResult out(base->exito, base->mensaje, {});
    const auto* ranking = JsonFields::Find(v, "topTen");
    const auto* rows = ranking ? JsonFields::Find(*ranking, "topTen") : nullptr;
    if (ranking) out.topTen.gameId = JsonFields::Int(*ranking, "gameId").value_or(0);
    if (rows && rows->is_array())
        for (const auto& row : *rows) {
            auto pos = JsonFields::Int(row, "posicion"), score = JsonFields::Int(row, "puntuacion");
            auto name = JsonFields::String(row, "nombre");
            if (pos && score && name) out.topTen.topTen.push_back({*pos, *name, *score});
        }
    return out;
}

}  // namespace bix
