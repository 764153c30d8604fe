#include "core/startup/SceneNames.h"
#include "platform/core/SceneManager.h"
#include "scenes/GameSceneBuilder.h"

namespace bix {
namespace {
// The same frame as GameScene; the game, the bar and the score screen tell the event scene by its index.
void BuildEventGameScene(Scene& scene) {
    GameSceneBuilder::Build(scene);
}
}  // namespace
BIX_REGISTER_SCENE(kEventGameScene, "EventGameScene", BuildEventGameScene);
}  // namespace bix
