#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class IslandCtrl;
class IslandGameControl;

// The older islands map: islands on one screen; opening one moves the camera onto it and fades the
// others, and the game cards slide in one after the other.
class MapCtrl : public Component {
public:
    static inline Ref<MapCtrl> _map;

    std::vector<Ref<IslandCtrl>> Islas;
    std::vector<Ref<IslandGameControl>> Games;

    // Every island but the named one fades and stops taking taps; the cards slide in.
    void FadeIslands(const std::string& name);
    // Every island shows and takes taps again; the cards slide out.
    void ResetFades();

    void Start() override { _map = Ref<MapCtrl>(this); }

    static constexpr float kFadedIsland = 0.04f;
    static constexpr float kCardDelay = 0.33f;
    static constexpr float kCardStagger = 0.035f;
};

}  // namespace bix
