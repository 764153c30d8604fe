/*
 * Builds the list of games with the intelligences and capacities each one trains. The catalogue is
 * read as a JSON array, and entries without an integer id or marked inDev are skipped. If nothing
 * usable remains, because the file is absent, broken or empty, the list is computed from the
 * fallback ids instead; the two sources are never mixed.
 */
#include "localservice/GameTraits.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace bix::localservice {
namespace {

bool IsCode(const std::string& s) {
    for (const char* c : GameTraits::kCodes)
        if (s == c) return true;
    return false;
}

}  // namespace

std::vector<GameTraits> GameTraits::Load(const std::string& catalogPath,
                                         const std::vector<int>& fallbackGames) {
    std::vector<GameTraits> out;
    std::ifstream in(catalogPath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_array()) {
        for (const auto& g : json) {
            if (!g.is_object() || !g.contains("id") || !g["id"].is_number_integer()) continue;
            if (g.value("inDev", false)) continue;
            GameTraits t;
            t.id = g["id"].get<int>();
            for (auto [key, weight] :
                 {std::pair{"PriIntel", 2}, {"PriIntel2", 2}, {"SecIntel", 1}, {"SecIntel2", 1}}) {
                auto it = g.find(key);
                // An unknown code or a value that isn't text drops that one trait; the game stays
                // in the list, even with no traits left.
                if (it != g.end() && it->is_string() && IsCode(it->get<std::string>()))
                    t.intelligences.emplace_back(it->get<std::string>(), weight);
            }
            for (const char* key : {"capacidad1", "capacidad2", "capacidad3"}) {
                auto it = g.find(key);
                if (it != g.end() && it->is_number_integer() && it->get<int>() > 0)
                    t.capacities.push_back(it->get<int>());
            }
            out.push_back(std::move(t));
        }
    }
    if (!out.empty()) return out;
    for (int id : fallbackGames) {  // no catalogue: a fixed spread over the seven codes and 18 sub-capacities
        GameTraits t;
        t.id = id;
        // Game 5 gets "Nat" with weight 2, "LM" with weight 1 (8 % 7 = 1) and capacities 16, 17
        // and 18. The step of 3 keeps the two codes different. Ids must not be negative, as %
        // would then give a negative index.
        t.intelligences = {{kCodes[id % 7], 2}, {kCodes[(id + 3) % 7], 1}};
        t.capacities = {1 + (id * 3) % 18, 1 + (id * 3 + 1) % 18, 1 + (id * 3 + 2) % 18};
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace bix::localservice
