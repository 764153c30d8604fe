#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

// The home page's island behind the mascot, as the mascot renderer reaches it: the home page claims
// the slot, and the home page's own rig previews the island it wears or tries on.
class IslandBackdrop : public Component {
public:
    static inline Ref<IslandBackdrop> _home;

    virtual void SetThisIsland(int island) = 0;  // island 0 and up
    virtual void RemoveIsland() = 0;             // the blurred backdrop, no island
};

}  // namespace bix
