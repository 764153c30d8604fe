#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/backend/Result.h"

namespace bix {

// One row of a backend ranking; the look is the seven stored slots in avatar_N order.
struct RankingPosition {
    int posicion = 0;
    std::string playerId;
    std::string playerName;
    int highScore = 0;
    std::vector<int> playerAvatar;
};

struct TopTenRanking {
    std::vector<RankingPosition> topTen;
    int gameId = 0;
};

// The answer of the ranking function: {"exito", "mensaje", "topTen": {"topTen": [rows], "gameId"}};
// the rows are the top ten, then the caller's own.
struct TopTenResult : Result {
    TopTenRanking topTen;

    TopTenResult() = default;
    TopTenResult(bool newExito, std::string newMessage, TopTenRanking newRank)
        : Result(newExito, std::move(newMessage)), topTen(std::move(newRank)) {}

    // nullopt unless "exito" is a boolean; rows that are not well formed are left out.
    static std::optional<TopTenResult> FromJson(const nlohmann::json& v);
};

}  // namespace bix
