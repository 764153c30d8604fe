/*
 * Builds a ranking from the backend's nested reply. The base result decides whether there is an
 * answer at all; after that, a missing ranking or row list just leaves the ranking empty.
 */
#include "core/backend/TopTenResult.h"

#include "core/backend/BackendJson.h"

namespace bix {

std::optional<TopTenResult> TopTenResult::FromJson(const nlohmann::json& v) {
    auto base = Result::FromJson(v);
    if (!base) return std::nullopt;
    TopTenResult out(base->exito, base->mensaje, {});
    const auto* ranking = Json::Member(v, "topTen");
    const auto* rows = ranking ? Json::Member(*ranking, "topTen") : nullptr;
    if (ranking) out.topTen.gameId = JsonInt(*ranking, "gameId").value_or(0);
    if (rows && rows->is_array())
        for (const auto& row : *rows) {
            auto pos = JsonInt(row, "posicion"), score = JsonInt(row, "highScore");
            // Position and score are required, while a missing id or name becomes empty text.
            if (!pos || !score) continue;
            RankingPosition p{*pos,
                              Json::String(row, "playerId").value_or(""),
                              Json::String(row, "playerName").value_or(""),
                              *score,
                              {}};
            // An unreadable slot becomes 0 instead of being dropped, so the slots after it keep
            // their index.
            if (const auto* look = Json::Member(row, "playerAvatar"); look && look->is_array())
                for (const auto& slot : *look) p.playerAvatar.push_back(JsonInt(slot).value_or(0));
            out.topTen.topTen.push_back(std::move(p));
        }
    return out;
}

}  // namespace bix
