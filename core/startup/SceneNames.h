#pragma once

namespace bix {

// Build indices of the game's scenes.
enum SceneIndex : int {
    kBootScene = 0,
    kTutorialMenuScene = 1,
    kMenuScene = 2,
    kGameScene = 3,
    kEventGameScene = 4,
};

}  // namespace bix
