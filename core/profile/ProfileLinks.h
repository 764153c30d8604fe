#pragma once
#include <functional>

namespace bix {

// What the profile asks of the achievements model, which sits above it and counts what the profile
// holds. The model fills these when it wakes; an empty entry means "no model in this run".
struct ProfileLinks {
    std::function<int()> loadableLogros;  // achievements that load with the profile at start-up
    // The number of wardrobe items owned (negative: not known), for the achievement that counts them.
    std::function<void(int owned)> itemsOwned;

    static ProfileLinks& Get() {
        static ProfileLinks links;
        return links;
    }
};

}  // namespace bix
