/*
 * Publishes the opening of the achievements pop-up as a hook, so callers need not know this
 * component. Awake fills the hook and OnDestroy empties it. In between, a call sends the menu home
 * before the pop-up goes over it.
 */
#include "home/achievements/LogrosOpener.h"

#include "core/profile/Bix.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/pop.h"
#include "home/achievements/LogrosPop.h"
#include "home/menu/MenuController.h"

namespace bix {

namespace {
constexpr int kLargeBackground = 2;
}

const MethodTable& LogrosOpener::Methods() const {
    static const auto table = MethodTable::Of<LogrosOpener>({{"LogrosPop", &LogrosOpener::LogrosPop}});
    return table;
}

void LogrosOpener::Awake() {
    ScreenHooks::Get().homeLogrosPop = [this] { LogrosPop(); };
}

void LogrosOpener::OnDestroy() {
    // The hook's lambda holds `this`, so it must not outlive the component.
    ScreenHooks::Get().homeLogrosPop = nullptr;
}

void LogrosOpener::LogrosPop() {
    if (Bix::_bix && Bix::_bix->popup_block > 0) return;
    if (MenuController::_menu) MenuController::_menu->GoHome();
    if (pop::_pop) pop::_pop->OpenPop(LogrosPop::kPrefab, kLargeBackground);
    if (auto& hide = ScreenHooks::Get().homeSetColliderOnPopup) hide(false);
    MenuFeedback::Event("LogroPop", {});
}

}  // namespace bix
