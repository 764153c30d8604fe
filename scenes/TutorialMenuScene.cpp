#include "core/startup/SceneNames.h"
#include "core/ui/TutorialHooks.h"
#include "home/menu/BottomButts.h"
#include "home/menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Camera.h"
#include "scenes/MenuPager.h"
#include "scenes/OnboardingScreens.h"
#include "scenes/ScreenServices.h"

namespace bix {
namespace {
// The first-run menu: the same shared services and pager as the menu scene, with the onboarding over
// them. The tutorial reaches the pager only through its hooks.
void BuildTutorialMenuScene(Scene& scene) {
    scene.Create("Main Camera").Add<Camera>();
    GameObject& ui = ScreenServices::UIRootOf(scene);
    GameObject& bar = ScreenServices::TopBar(ui.transform());
    ScreenServices::PopLayer(ui.transform());
    ScreenServices::Tooltip(ui.transform());
    ScreenServices::Burst(scene);
    MenuPager::Build(scene, ui.transform());
    OnboardingScreens::Build(scene, ui.transform(), bar);

    auto& hooks = TutorialHooks::Get();
    hooks.goHome = [] {
        if (MenuController* m = MenuController::_menu.get()) m->GoHome();
    };
    hooks.goGames = [] {
        if (MenuController* m = MenuController::_menu.get()) m->GoGames();
    };
    hooks.goShop = [] {
        if (MenuController* m = MenuController::_menu.get()) m->GoShop();
    };
    hooks.setDock = [](bool on) {
        if (MenuController* m = MenuController::_menu.get())
            for (auto& b : m->botbutts)
                if (b && b->tap) b->tap->set_enabled(on);
    };
}
}  // namespace
BIX_REGISTER_SCENE(kTutorialMenuScene, "TutorialMenuScene", BuildTutorialMenuScene);
}  // namespace bix
