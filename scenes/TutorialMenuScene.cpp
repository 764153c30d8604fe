#include "core/startup/SceneNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "scenes/ScreenServices.h"

namespace bix {
namespace {
// The first-run menu's shared services; the onboarding joins here when it lands, until then a new
// player reads that welcome and sign-up are not in this version.
void BuildTutorialMenuScene(Scene& scene) {
    scene.Create("Main Camera").Add<Camera>();
    GameObject& ui = ScreenServices::UIRootOf(scene);
    ScreenServices::NotBuiltNotice(ui.transform(), "Onboarding/not_built");
    ScreenServices::TopBar(ui.transform());
    ScreenServices::Tooltip(ui.transform());
    ScreenServices::Burst(scene);
}
}  // namespace
BIX_REGISTER_SCENE(kTutorialMenuScene, "TutorialMenuScene", BuildTutorialMenuScene);
}  // namespace bix
