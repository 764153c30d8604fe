#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sql/Database.h"

namespace bix::localservice {

// Per-game standings built from the plays: each player's best score, best first; on a tie the
// player who reached it first stands higher.
class Rankings {
public:
    struct Entry {
        int64_t player = 0;
        int64_t score = 0;
        std::string name;
        std::array<int64_t, 6> look{};  // body colour, patch 1, patch 2, hair, face, costume
    };

    // Plays at or after `since` only (the weekly list); pass a very old time for all time.
    static SqlResult<std::vector<Entry>> ForGame(Database& db, int64_t juego, double since);
    static int64_t PositionOf(const std::vector<Entry>& ranking, int64_t player);  // 1-based, 0 = absent
};

}  // namespace bix::localservice
