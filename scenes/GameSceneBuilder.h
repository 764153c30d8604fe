#pragma once

namespace bix {

class Scene;

// What both game scenes hold: camera, loader, the in-game bar with its pause menu and no-lives pop-up,
// and the score screen. The game itself comes from the loader.
class GameSceneBuilder {
public:
    static void Build(Scene& scene);
};

}  // namespace bix
