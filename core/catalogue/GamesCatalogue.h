#pragma once
#include <string>
#include <vector>

#include "core/catalogue/BixGame.h"

namespace bix {

// The catalogue as data: resources/data/games.json, one object per game in menu order.
class GamesCatalogue {
public:
    static constexpr const char* kPath = "data/games.json";
    // A file that cannot be read gives an empty catalogue; a bad record is skipped; both are logged.
    static std::vector<BixGame> Load(const std::string& resourcePath = kPath);
    static std::vector<BixGame> Parse(const std::string& json, const std::string& origin);
    // The first record with the id, or null.
    static BixGame* Find(std::vector<BixGame>& games, int id);
    static const BixGame* Find(const std::vector<BixGame>& games, int id);
};

}  // namespace bix
