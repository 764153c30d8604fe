#include "core/startup/ProfileObjects.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "scenes/SceneNames.h"

namespace bix {
namespace {
// Until its content lands the scene holds its camera and a root that names it.
void BuildBootScene(Scene& scene) {
    scene.Create("Main Camera").Add<Camera>();
    scene.Create(scene.name);
    CreateProfileObjects(scene);
}
}  // namespace
BIX_REGISTER_SCENE(kBootScene, "BootScene", BuildBootScene);
}  // namespace bix
