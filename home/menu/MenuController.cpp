/*
 * Moves a strip of pages by asking the dock button of the wanted page to change, then switches the
 * page objects on and off around the slide. Awake claims the shared _menu, fills the ScreenHooks
 * entries and places the strip; Start acts on the stored target and books the start-up pop-ups;
 * Update reads the back key and swipes. Activator, followed by Activator_phase2, settles which
 * pages are active. Both call CancelInvoke, so a timer booked before a page change may not survive
 * it. popup_block and onMarket hold back swipes and level-up notices.
 */
#include "home/menu/MenuController.h"

#include "core/profile/Bix.h"
#include "core/profile/SeasonalEvents.h"
#include "core/startup/SceneNames.h"
#include "core/ui/AudioController.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/TopUI.h"
#include "core/ui/UnusedAssets.h"
#include "core/ui/pop.h"
#include "game/catalogue/MindarooGames.h"
#include "game/gameplay/GameServices.h"
#include "home/menu/BottomButts.h"
#include "home/menu/MenuRules.h"
#include "platform/anim/TweenPosition.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/TapArea.h"

namespace bix {

namespace {
Bix* Profile() {
    return Bix::_bix.get();
}
int Lock() {
    return Profile() ? Profile()->popup_block : 0;
}
bool Tutorial() {
    return Profile() && Profile()->tuto;
}
}  // namespace

// Invoke and IsInvoking in this class name their targets by these strings, so a renamed entry must
// change there too.
const MethodTable& MenuController::Methods() const {
    static const auto table = MethodTable::Of<MenuController>({
        {"GoShop", &MenuController::GoShop},
        {"GoStats", &MenuController::GoStats},
        {"GoHome", &MenuController::GoHome},
        {"GoGames", &MenuController::GoGames},
        {"GoSocial", &MenuController::GoSocial},
        {"GoCurrent", &MenuController::GoCurrent},
        {"Activator", &MenuController::Activator},
        {"Activator_phase2", &MenuController::Activator_phase2},
        {"ReActivator", &MenuController::ReActivator},
        {"CurrActivator", &MenuController::CurrActivator},
        {"MenuAway", &MenuController::MenuAway},
        {"MenuBack", &MenuController::MenuBack},
        {"EnableSwipe", &MenuController::EnableSwipe},
        {"DisableSwipe", &MenuController::DisableSwipe},
        {"ManageButtonsColliders", &MenuController::ManageButtonsColliders},
        {"CheckXmas", &MenuController::CheckXmas},
        {"CloseObject", &MenuController::CloseObject},
        {"ValorarPop", &MenuController::ValorarPop},
        {"NoLifes_Pop", &MenuController::NoLifes_Pop},
        {"Levelup_check", &MenuController::Levelup_check},
        {"QuitarCli", &MenuController::QuitarCli},
    });
    return table;
}

void MenuController::Awake() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->DoFadeOut();
    UnusedAssets::Release();
    if (TopUI* ui = TopUI::_ui.get()) {
        ui->UpdateUI();
        if (ui->this_tween) ui->this_tween->PlayForward();
    }
    if (botUI_tween) botUI_tween->PlayReverse();
    // A second pager leaves here with woken_ still false: Start and Update then do nothing, and
    // the hooks stay with the first one.
    if (!ClaimSingleton(_menu)) return;
    woken_ = true;
    // The scene opens with no dialog: a lock left by a scene that ended under one would leave the
    // dock dead.
    if (Bix* bix = Profile()) bix->popup_block = 0;

    auto& hooks = ScreenHooks::Get();
    // The hooks look up _menu on each call and do not capture this, so they do nothing once the
    // reference is empty.
    hooks.menuCurrActivator = [] {
        if (_menu) _menu->CurrActivator();
    };
    // The shop's own scrolling to its sections joins when the shop page does.
    hooks.menuGoShopZanuis = [] {
        if (_menu) _menu->GoShop();
        if (auto& f = ScreenHooks::Get().shopScrollToZanuis) f();
    };
    hooks.menuGoShopShields = [] {
        if (_menu) _menu->GoShop();
        if (auto& f = ScreenHooks::Get().shopScrollToLifes) f();
    };
    hooks.menuKeepsTopBarOut = [] { return _menu && _menu->get_curr() == MenuRules::kStats; };
    hooks.menuGoHome = [] {
        if (_menu) _menu->GoHome();
    };
    hooks.menuGoGames = [] {
        if (_menu) _menu->GoGames();
    };
    hooks.menuGoShop = [] {
        if (_menu) _menu->GoShop();
    };
    hooks.menuShowDock = [] {
        if (_menu && _menu->botUI_tween) _menu->botUI_tween->PlayReverse();
    };
    // Stepping aside sets onMarket, which stops the back key, swipes and level-up notices in this
    // class until menuStepBack clears it.
    hooks.menuStepAside = [] {
        if (!_menu) return;
        if (_menu->botUI_tween) _menu->botUI_tween->PlayForward();
        _menu->MenuAway();
        _menu->onMarket = true;
    };
    hooks.menuOnMarket = [] { return _menu && _menu->onMarket; };
    hooks.menuHideDock = [] {
        if (_menu && _menu->botUI_tween) _menu->botUI_tween->PlayForward();
    };
    hooks.menuStepBack = [] {
        if (!_menu) return;
        if (_menu->botUI_tween) _menu->botUI_tween->PlayReverse();
        _menu->MenuBack();
        _menu->onMarket = false;
    };

    // A stored 3 puts the strip at x = 3000 - 4500 = -1500, while a value outside 0 to 4 falls
    // back to home, x = 0.
    const int m = MenuRules::StartPage(Prefs::GetInt("MENU", MenuRules::kHome));
    transform().localPosition = Vector3(MenuRules::StripX(m), 0, 0);
    if (m < static_cast<int>(botbutts.size()) && botbutts[m]) botbutts[m]->IniMenuChange();
    Invoke("Activator_phase2", 0.9f);
    // The key is used up once read, so the next menu opens on home unless something stores a page
    // again.
    Prefs::SetInt("MENU", MenuRules::kHome);
    deepLinks_ =
        Device::DeepLinkActivated().Subscribe([this](const std::string& url) { OnDynamicLink(url); });
}

void MenuController::OnEnable() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->DoFadeOut();
    Invoke("QuitarCli", 0.7f);
}

void MenuController::QuitarCli() {
    AudioController* audio = AudioController::_AudioControl.get();
    if (!audio || audio->L_FuntesMusica.empty()) return;
    if (AudioSource* music = audio->L_FuntesMusica[0].get()) {
        music->Stop();
        music->clip.reset();
    }
}

void MenuController::Start() {
    if (!woken_) return;
    if (TopUI* ui = TopUI::_ui.get()) {
        ui->gameObject().SetActive(true);
        ui->UpdateUI();
    }
    // With no stored key this is home, so a plain start still goes through Go. A -1 also leads
    // home, but skips the pop-up choice below, which wants goTo to be exactly 2.
    const int goTo = Prefs::GetInt("MenuGoTo", MenuRules::kHome);
    const MenuRules::GoTo target = MenuRules::ReadGoTo(goTo);
    if (target.page) {
        Go(*target.page);
        if (*target.page < static_cast<int>(botbutts.size()) && botbutts[*target.page])
            botbutts[*target.page]->DelayedBGchange();
        if (target.logros)
            if (auto& logros = ScreenHooks::Get().homeLogrosPop) logros();
    }
    Bix* bix = Profile();
    // Only the menu scene's starts count towards the rating question: the tutorial scene's pager is no
    // menu the player has come back to.
    const bool menuScene = SceneManager::activeIndex() == kMenuScene;
    if (bix && menuScene) bix->valorar -= 1;
    if (goTo == MenuRules::kHome && bix) {
        // valorar has just been lowered in the menu scene, so a stored 1 arrives here as 0, the
        // one value that can bring the rating question.
        const MenuRules::StartPopup popup =
            MenuRules::ChooseStartPopup(goTo, bix->get_level(), bix->valorar, Prefs::GetInt("ValorAPP"),
                                        bix->get_vidas(), bix->get_shield());
        if (popup == MenuRules::StartPopup::Valorar) {
            // The 0.35 s wait is shorter than the 0.39 s or 0.9 s before Activator_phase2, whose
            // CancelInvoke would drop a pop-up still waiting.
            Invoke("ValorarPop", 0.35f);
            Invoke("Levelup_check", 10.0f);
        } else if (popup == MenuRules::StartPopup::NoLifes && menuScene) {
            // The tutorial scene opens its own no-lives panel at the shop step; this one would hide
            // the pager with nothing left to show it again.
            Invoke("NoLifes_Pop", 0.35f);
            Invoke("Levelup_check", 10.0f);
        } else {
            Invoke("Levelup_check", 0.25f);
        }
    }
    Prefs::SetInt("MenuGoTo", MenuRules::kHome);
    CheckXmas();
    // The link the app was opened with acts once a run, when the menu first stands; later menus
    // (back from a game) must not open its card again.
    static bool launchLinkTaken = false;
    if (!launchLinkTaken && !Device::absoluteURL().empty()) {
        launchLinkTaken = true;
        OnDynamicLink(Device::absoluteURL());
    }
}

// An id of 0 or more must exist in the catalogue; -1 and -2, for statistics and events, skip that
// lookup. A refused link goes to the log cut to 80 characters.
void MenuController::OnDynamicLink(const std::string& url) {
    dynamicLinkEventArgs = url;
    auto id = MenuRules::DeepLinkTarget(url);
    if (id && *id >= 0 && !GameServices::FindGame(*id))
        id.reset();  // no card for a game not in the catalogue
    if (id) {
        DeepLink_OpenGame(url, *id);
    } else {
        LogError("enlace no reconocido: " + url.substr(0, 80));
    }
}

void MenuController::OnDestroy() {
    // Only the pager that holds _menu may clear the hooks; a rejected duplicate would otherwise
    // cut off the live one.
    if (_menu.get() != this) return;
    auto& hooks = ScreenHooks::Get();
    hooks.menuCurrActivator = nullptr;
    hooks.menuGoShopZanuis = nullptr;
    hooks.menuGoShopShields = nullptr;
    hooks.menuKeepsTopBarOut = nullptr;
    hooks.menuGoHome = nullptr;
    hooks.menuGoGames = nullptr;
    hooks.menuGoShop = nullptr;
    hooks.menuShowDock = nullptr;
    hooks.menuStepAside = nullptr;
    hooks.menuOnMarket = nullptr;
    hooks.menuHideDock = nullptr;
    hooks.menuStepBack = nullptr;
}

void MenuController::Update() {
    if (!woken_) return;
    // EnableSwipe may still fire on its timer during the tutorial, but this clears the flag again
    // before the swipe test below.
    if (Tutorial()) swipe_enable = false;
    if (Input::GetKeyDown(Key::Escape) && !onMarket) {
        auto& shopBack = ScreenHooks::Get().shopBack;
        if (curr == MenuRules::kShop && shopBack && shopBack()) {
            // the shop's purchase panel closed, as its cross would
        } else if (pop* layer = pop::_pop.get()) {
            // A negative pop_open counts as nothing open: the key then opens small pop-up 2 and
            // hides the current page. Otherwise it closes the open pop-up and shows the page
            // again.
            if (layer->pop_open < 0) {
                layer->OpenPop_small(2);
                SetPage(curr, false);
            } else {
                layer->ClosePop();
                SetPage(curr, true);
            }
        }
    }
    if (Lock() > 0 || onMarket || curr == MenuRules::kStats) {
        swipe_enable = false;
        return;
    }
    if (!swipe_enable) {
        // Swipes come back 0.1 s after the last frame that blocked them.
        const bool waitsForEvents = curr == MenuRules::kEvents && events_page_loads;
        // IsInvoking keeps a single timer pending; without it, each blocked frame would book
        // another.
        if (!waitsForEvents && !IsInvoking("EnableSwipe")) Invoke("EnableSwipe", 0.1f);
        return;
    }
    if (auto target = MenuRules::SwipeTarget(curr, Input::swipe(), StatsUnlocked())) Go(*target);
}

bool MenuController::StatsUnlocked() const {
    // Button 1 is the statistics button. If it asks for level 3, a player at level 2 gets false
    // and swipes pass over that page. With no profile the answer is false.
    const int need = botbutts.size() > 1 && botbutts[1] ? botbutts[1]->lvl_unlock : 0;
    return Profile() && Profile()->get_level() >= need;
}

void MenuController::Go(int page) {
    // The button's MenuChange carries out the move, so swipes, hooks and links all take the same
    // path. A page with no button is ignored.
    if (page >= 0 && page < static_cast<int>(botbutts.size()) && botbutts[page]) botbutts[page]->MenuChange();
}
void MenuController::GoShop() {
    Go(MenuRules::kShop);
}
void MenuController::GoStats() {
    Go(MenuRules::kStats);
}
void MenuController::GoHome() {
    Go(MenuRules::kHome);
}
void MenuController::GoGames() {
    Go(MenuRules::kGames);
}
void MenuController::GoSocial() {
    Go(MenuRules::kEvents);
}

void MenuController::GoCurrent() {
    // The events page may be holding the dock inert while it loads, so taps are not switched back
    // on for it.
    if (curr == MenuRules::kEvents) {
        GoSocial();
        return;
    }
    if (!Tutorial()) DockTaps(true);
    Go(curr);
}

void MenuController::SetPage(int page, bool on) {
    if (page >= 0 && page < static_cast<int>(menuses.size()))
        if (GameObject* g = menuses[page].get()) g->SetActive(on);
}

void MenuController::Activator(int new_curr) {
    // The new page is the current one before any page wakes again, so the old page, woken for the
    // slide, does not take itself for the page in view (and paint the camera with its colour).
    const int old = curr;
    curr = new_curr;
    SetPage(old, false);
    // The old page stays in view while the strip slides; the events page goes at once.
    if (old != MenuRules::kEvents) SetPage(old, true);
    // Switching a page off and on again makes its enable callbacks run, even when it was already
    // active.
    SetPage(new_curr, false);
    SetPage(new_curr, true);
    // Drops the timers of an earlier move, so a quick second change restarts the 0.39 s wait.
    // Going from 2 to 3 keeps both pages active until Activator_phase2 leaves only 3.
    CancelInvoke();
    Invoke("Activator_phase2", 0.39f);
    Invoke("Levelup_check", 0.5f);
}

void MenuController::Activator_phase2() {
    for (int i = 0; i < static_cast<int>(menuses.size()); ++i) SetPage(i, i == curr);
    // This also drops the Levelup_check booked by Activator, so polling after a move begins 0.39 +
    // 0.5 = 0.89 s from its start, with one timer pending.
    CancelInvoke();
    Invoke("Levelup_check", 0.5f);
}

void MenuController::ReActivator(int the_curr) {
    SetPage(the_curr, false);
    SetPage(the_curr, true);
}

void MenuController::CurrActivator() {
    SetPage(curr, true);
}

void MenuController::MenuAway() {
    // x is kept and no page is switched off, so MenuBack returns the strip to the same page.
    transform().localPosition = Vector3(transform().localPosition.x, -2000, 0);
}
void MenuController::MenuBack() {
    transform().localPosition = Vector3(transform().localPosition.x, 0, 0);
}

void MenuController::DockTaps(bool on) {
    for (auto& b : botbutts)
        if (b && b->tap) b->tap->set_enabled(on);
}

void MenuController::ManageButtonsColliders(bool inert) {
    if (Tutorial()) return;
    DockTaps(!inert);
}

void MenuController::CheckXmas() {
    Bix* bix = Profile();
    if (!bix || !bix->mostrar_pop_xmas || !pop_xmas) return;
    const SeasonalDates* period = nullptr;
    if (auto* seasons = bix->gameObject().GetComponent<SeasonalEvents>()) period = seasons->getCurrentEvent();
    if (!period || period->indice != 1) return;
    pop_xmas->transform().set_position(Vector3(0, 0, 0));
    pop_xmas->SetActive(true);
    // Cleared only once the pop-up has been shown: outside the period the flag stays set and a
    // later menu start tries again.
    bix->mostrar_pop_xmas = false;
}

void MenuController::CloseObject(bool target) {
    if (!target || !pop_xmas) return;
    pop_xmas->transform().set_position(Vector3(2000, 2000, 0));
    pop_xmas->SetActive(false);
}

void MenuController::ValorarPop() {
    GoHome();
    if (pop::_pop) pop::_pop->OpenPop("Notifs/RateMindaroo", 1);
}

void MenuController::NoLifes_Pop() {
    GoHome();
    if (pop::_pop) pop::_pop->OpenPop(0, {Ref<GameObject>(gameObject())});
    gameObject().SetActive(false);
}

void MenuController::Levelup_check() {
    const int key = Prefs::GetInt("lvlup_pop");
    pop* layer = pop::_pop.get();
    if (key >= 2 && Lock() <= 0 && !onMarket && layer) {
        const MenuRules::LevelUp notice = MenuRules::LevelUpNotice(key);
        // Keys 2 to 4 are cleared before the template loads, so a missing one is logged once and
        // not at each poll. From 5 up this method leaves the key set.
        if (notice.clearsKey) Prefs::SetInt("lvlup_pop", 0);
        if (GameObject* instance = Prefabs::Instantiate(notice.path, &layer->transform())) {
            layer->Adopt(*instance);
            GoHome();
            layer->ClosePop();
            layer->OpenPop(*instance, 1);
        } else {
            LogError("no pop-up template " + notice.path);
        }
    }
    // Booked after GoHome, since a page change can cancel pending timers.
    Invoke("Levelup_check", 0.5f);
}

void MenuController::DeepLink_OpenGame(const std::string& url, int id) {
    // Acts only for the link received last, so a call with an older URL does nothing.
    if (dynamicLinkEventArgs.empty() || dynamicLinkEventArgs != url) return;
    if (pop::_pop) pop::_pop->ClosePop();
    if (id >= 0) {
        GoGames();
        if (MindarooGames::_ctrl) MindarooGames::_ctrl->OpenGame(id);
    } else if (id == -2) {
        GoSocial();
    } else if (id == -1) {
        GoStats();
    }
}

}  // namespace bix
