#include "accounts/login/SignOut.h"
#include "core/startup/SceneNames.h"
#include "home/menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "scenes/AccountPrompts.h"
#include "scenes/AchievementsScreen.h"
#include "scenes/MenuPager.h"
#include "scenes/ScreenServices.h"
#include "scenes/XmasGreeting.h"

namespace bix {
namespace {
// The menu's shared services (top bar, pop-up layer, tooltip and reward burst), then the pager with
// its pages, the dock and the game card.
void BuildMenuScene(Scene& scene) {
    scene.Create("Main Camera").Add<Camera>();
    GameObject& ui = ScreenServices::UIRootOf(scene);
    ScreenServices::TopBar(ui.transform());
    ScreenServices::PopLayer(ui.transform());
    ScreenServices::Tooltip(ui.transform());
    ScreenServices::Burst(scene);
    GameObject& strip = MenuPager::Build(scene, ui.transform());
    AchievementsScreen::Banner(ui.transform());
    if (auto* menu = strip.GetComponent<MenuController>()) XmasGreeting::Build(ui.transform(), *menu);
    // Its re-link button signs out, leaving the next start the way to the login that links the e-mail.
    GameObject& relink = AccountPrompts::RelinkPop(ui.transform());
    AccountPrompts::BindRelink(relink, relink.Add<SignOut>());
    AccountPrompts::RestartNotice(ui.transform());
}
}  // namespace
BIX_REGISTER_SCENE(kMenuScene, "MenuScene", BuildMenuScene);
}  // namespace bix
