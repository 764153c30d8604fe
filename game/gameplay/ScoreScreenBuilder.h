#pragma once

namespace bix {

class Scene;

// The score screen of the game scenes, hidden until a game ends.
class ScoreScreenBuilder {
public:
    static void Build(Scene& scene);
};

}  // namespace bix
