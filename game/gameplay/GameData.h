#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "platform/core/Color.h"

namespace bix {

// The values a game's template sets, kept in resources/data/games/ so they can be tuned without code.
class GameData {
public:
    // The file's JSON, or null (logged) when it is missing or broken.
    static nlohmann::json Load(const std::string& relativePath);
    static GameSetup ReadSetup(const nlohmann::json& j);
    static Color ReadColor(const nlohmann::json& j, const char* key, Color fallback);
    // The strings of an array under `key`; anything else in it is skipped.
    static std::vector<std::string> ReadStrings(const nlohmann::json& j, const char* key);
};

}  // namespace bix
