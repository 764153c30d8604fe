#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "scenes/SceneNames.h"
#include "scenes/ScreenServices.h"

namespace bix {
namespace {
// The menu's shared services: top bar, pop-up layer, tooltip and reward burst. The pager and its
// pages join here when they land.
void BuildMenuScene(Scene& scene) {
    scene.Create("Main Camera").Add<Camera>();
    GameObject& ui = ScreenServices::UIRootOf(scene);
    ScreenServices::SceneTitle(ui.transform(), scene.name);
    ScreenServices::TopBar(ui.transform());
    ScreenServices::PopLayer(ui.transform());
    ScreenServices::Tooltip(ui.transform());
    ScreenServices::Burst(scene);
}
}  // namespace
BIX_REGISTER_SCENE(kMenuScene, "MenuScene", BuildMenuScene);
}  // namespace bix
