#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "scenes/SceneNames.h"

namespace bix {
namespace {
// Until its content lands the scene holds its camera and a root that names it.
void BuildGameScene(Scene& scene) {
    scene.Create("Main Camera").Add<Camera>();
    scene.Create(scene.name);
}
}  // namespace
BIX_REGISTER_SCENE(kGameScene, "GameScene", BuildGameScene);
}  // namespace bix
