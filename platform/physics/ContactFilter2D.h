#pragma once
#include <string>
#include <string_view>

namespace bix {

class GameObject;

// Which objects a contact callback wants to hear about: by tag, by name and by layer. Empty strings
// match anything; every set condition must hold.
struct ContactFilter2D {
    std::string tag;
    std::string name;
    unsigned layerMask = ~0u;

    static ContactFilter2D Any() { return {}; }
    static ContactFilter2D Tag(std::string t) { return {std::move(t), {}, ~0u}; }
    static ContactFilter2D Name(std::string n) { return {{}, std::move(n), ~0u}; }
    static ContactFilter2D Layers(unsigned mask) { return {{}, {}, mask}; }
    static constexpr unsigned LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    bool Matches(const GameObject& other) const;
};

}  // namespace bix
