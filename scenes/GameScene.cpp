/*
 * Registers the game scene under kGameScene and leaves all its building to GameSceneBuilder.
 */
#include "core/startup/SceneNames.h"
#include "platform/core/SceneManager.h"
#include "scenes/GameSceneBuilder.h"

namespace bix {
namespace {
void BuildGameScene(Scene& scene) {
    GameSceneBuilder::Build(scene);
}
}  // namespace
BIX_REGISTER_SCENE(kGameScene, "GameScene", BuildGameScene);
}  // namespace bix
