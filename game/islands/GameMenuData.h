#pragma once
#include <string>

namespace bix {

// One game of an island on the islands map, as scene data: its name, the island's name and its
// intelligence codes (empty or "NULL" for none).
struct GameMenuData {
    std::string name;
    std::string island;
    std::string prim_intel_1;
    std::string prim_intel_2;
    std::string sec_intel_1;
    std::string sec_intel_2;
};

}  // namespace bix
