#pragma once
#include <array>
#include <optional>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace bix {

// The 25 costumes of the look's costume slot: seventeen animal suits drawn from one name, a colour and
// a tail, and eight special costumes with their own routine.
struct CostumeTable {
    enum class Kind { Animal, Astronaut, Aviator, Bikers, Mummy, Ninja, Shaman, Zanui, Elephant };
    struct Entry {
        Kind kind = Kind::Animal;
        const char* name = "";  // drawings under Avatar/Disfraz/<name>/
        Vector3 colour;         // red, green, blue 0..255 through SetColor; animal suits and the elephant
        const char* tail = "null";
        // Special costumes: drawings under Avatar/Disfraz/ ("" = none).
        const char* head = "";
        const char* outline = "";
        const char* belly = "";
        const char* prop = "";  // held by the first front limb
    };
    static constexpr int kCount = 25;
    static std::optional<Entry> Find(int costume);  // none outside 0..24
};

}  // namespace bix
