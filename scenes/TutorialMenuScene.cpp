#include "core/startup/SceneNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "scenes/AchievementsScreen.h"
#include "scenes/MenuPager.h"
#include "scenes/OnboardingScreens.h"
#include "scenes/ScreenServices.h"

namespace bix {
namespace {
// The first-run menu: the same shared services and pager as the menu scene, with the onboarding over
// them; the tutorial reaches the pager through the screen hooks.
void BuildTutorialMenuScene(Scene& scene) {
    scene.Create("Main Camera").Add<Camera>();
    GameObject& ui = ScreenServices::UIRootOf(scene);
    GameObject& bar = ScreenServices::TopBar(ui.transform());
    ScreenServices::PopLayer(ui.transform());
    ScreenServices::Tooltip(ui.transform());
    ScreenServices::Burst(scene);
    MenuPager::Build(scene, ui.transform());
    OnboardingScreens::Build(scene, ui.transform(), bar);
    AchievementsScreen::Banner(ui.transform());
}
}  // namespace
BIX_REGISTER_SCENE(kTutorialMenuScene, "TutorialMenuScene", BuildTutorialMenuScene);
}  // namespace bix
