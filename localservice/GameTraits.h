#pragma once
#include <string>
#include <utility>
#include <vector>

namespace bix::localservice {

// What each game trains: its intelligences (primary ones weigh twice the secondary ones) and its three
// sub-capacities. Read from the game's catalogue file, so statistics follow the same data the game
// shows; a built-in table stands in when there is no catalogue.
struct GameTraits {
    int id = 0;
    std::vector<std::pair<std::string, int>> intelligences;  // code, weight
    std::vector<int> capacities;

    static std::vector<GameTraits> Load(const std::string& catalogPath,
                                        const std::vector<int>& fallbackGames);
    static constexpr const char* kCodes[7] = {"Lin", "LM", "VS", "Mu", "Cin", "Nat", "Emo"};
};

}  // namespace bix::localservice
