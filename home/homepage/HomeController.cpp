/*
 * Runs the home page and what opens from it: hosted pop-ups, rankings, the wardrobe, the photo
 * share and the bean corner. Other screens reach it through the ScreenHooks that Awake fills and
 * OnDestroy empties. The profile's popup_block is the lock between pop-ups: OpenHosted raises it
 * and Blocked turns further openings away. The wardrobe rearranges the page through WardrobeStage,
 * whose open and close calls must pair up, and it closes in two steps with a short delay.
 * SetIsland passes the island's colour on to the camera and the dock.
 */
#include "home/homepage/HomeController.h"

#include <algorithm>

#include "core/achievements/Logros.h"
#include "core/profile/AvatarCategory.h"
#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/LockEXPnotif.h"
#include "core/ui/LookRig.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/SoonNotice.h"
#include "core/ui/TopUI.h"
#include "core/ui/UnusedAssets.h"
#include "core/ui/pop.h"
#include "home/beans/BeanPot.h"
#include "home/beans/BeanRoulette.h"
#include "home/homepage/BlogPop.h"
#include "home/homepage/Notifications.h"
#include "home/menu/BottomButts.h"
#include "home/menu/MenuController.h"
#include "home/menu/MenuRules.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
Bix* Profile() {
    return Bix::_bix.get();
}
bool Tutorial() {
    return Profile() && Profile()->tuto;
}
int Level() {
    return Profile() ? Profile()->get_level() : 0;
}
void SetBlock(int v) {
    if (Profile()) Profile()->popup_block = v;
}
void TopBar(bool in) {
    if (TopUI* ui = TopUI::_ui.get())
        if (ui->this_tween) {
            if (in)
                ui->this_tween->PlayForward();
            else
                ui->this_tween->PlayReverse();
        }
}
// The two bars' tweens run opposite ways: for the top bar forward means in, while for the dock
// reverse means shown and forward means put away. Going through TopBar and Dock keeps the
// directions from being swapped.
void Dock(bool shown) {
    if (MenuController* menu = MenuController::_menu.get())
        if (menu->botUI_tween) {
            if (shown)
                menu->botUI_tween->PlayReverse();
            else
                menu->botUI_tween->PlayForward();
        }
}
}  // namespace

const MethodTable& HomeController::Methods() const {
    // Delayed calls in this class go by name (LoadPopNews, LockReCheck, DeActivateAvatarShop,
    // PhotoSocial, PhotoOut, LogoOut), so renaming one means changing both the entry here and the
    // string given to Invoke.
    static const auto table = MethodTable::Of<HomeController>({
        {"LogrosPop", &HomeController::LogrosPop},
        {"RankingsIn", &HomeController::RankingsIn},
        {"RankingsOut", &HomeController::RankingsOut},
        {"SettingsIn", &HomeController::SettingsIn},
        {"EmotionalIn", &HomeController::EmotionalIn},
        {"GoAvatarShop", &HomeController::GoAvatarShop},
        {"ExitAvatarShop", &HomeController::ExitAvatarShop},
        {"DeActivateAvatarShop", &HomeController::DeActivateAvatarShop},
        {"GoSocial", &HomeController::GoSocial},
        {"PhotoSocial", &HomeController::PhotoSocial},
        {"PhotoOut", &HomeController::PhotoOut},
        {"LogoOut", &HomeController::LogoOut},
        {"BringThyRoulette", &HomeController::BringThyRoulette},
        {"SurpriseIn", &HomeController::SurpriseIn},
        {"BlogIn", &HomeController::BlogIn},
        {"BlogPopIn", &HomeController::BlogPopIn},
        {"UpdateName", &HomeController::UpdateName},
        {"PlayBGmusic", &HomeController::PlayBGmusic},
        {"LockReCheck", &HomeController::LockReCheck},
        {"LoadPopNews", &HomeController::LoadPopNews},
        {"ReThrow", &HomeController::ReThrow},
        {"RemoveIsland", &HomeController::RemoveIsland},
    });
    return table;
}

std::string HomeController::IslandPath(int island) {
    return AvatarCategory::IslandArt(island);
}

// The hooks capture no page pointer and look _home up when they are called, so one that fires
// without a page skips the page call instead of touching a dead object.
void HomeController::Awake() {
    _home = *this;
    IslandBackdrop::_home = *this;
    auto& hooks = ScreenHooks::Get();
    hooks.homeSetColliderOnPopup = [](bool on) {
        if (_home) _home->set_collider_on_popup(on);
    };
    hooks.homeShowHidden = [] {
        if (_home) _home->set_collider_on_popup(true);
    };
    hooks.homeLogrosPop = [] {
        if (_home) _home->LogrosPop();
    };
    hooks.homeRankingsOut = [] {
        if (_home) _home->RankingsOut();
    };
    hooks.homeTryOnRig = []() -> LookRig* { return _home ? _home->bix.get() : nullptr; };
    hooks.homeExitWardrobe = [] {
        if (_home) _home->ExitAvatarShop();
    };
    // The tutorial's wardrobe step: the wardrobe opens in its first-run form; closing it leads on.
    hooks.tutoOpenWardrobe = [](std::function<void()> closed) {
        // The callback has to run in the end, or the tutorial would not be led on: at once when
        // there is no page or when GoAvatarShop returned without a wardrobe (pop-up lock, missing
        // prefab), otherwise from DeActivateAvatarShop when the wardrobe closes.
        if (!_home) {
            if (closed) closed();
            return;
        }
        _home->tutoClosed_ = std::move(closed);
        _home->GoAvatarShop();
        if (!_home->avatar_shop)
            if (auto done = std::move(_home->tutoClosed_)) done();
    };
    hooks.homeUpdateName = [] {
        if (_home) _home->UpdateName();
    };
    hooks.homePlayMusic = [] {
        if (_home) _home->PlayBGmusic();
    };
    hooks.homeBeanPlanted = [] {
        if (_home) _home->BeanPlanted();
    };
    hooks.homeBeanHarvested = [] {
        if (_home) _home->ShowBeanCorner();
    };
}

void HomeController::OnDestroy() {
    // If a newer home page has already claimed _home, its hooks must survive the end of this one.
    if (_home.get() != this) return;
    auto& hooks = ScreenHooks::Get();
    hooks.homeSetColliderOnPopup = nullptr;
    hooks.homeShowHidden = nullptr;
    hooks.homeLogrosPop = nullptr;
    hooks.homeRankingsOut = nullptr;
    hooks.homeTryOnRig = nullptr;
    hooks.homeExitWardrobe = nullptr;
    hooks.tutoOpenWardrobe = nullptr;
    hooks.homeUpdateName = nullptr;
    hooks.homePlayMusic = nullptr;
    hooks.homeBeanPlanted = nullptr;
    hooks.homeBeanHarvested = nullptr;
    _home.reset();
    if (IslandBackdrop::_home.get() == this) IslandBackdrop::_home.reset();
}

void HomeController::Start() {
    // OnEnable leaves the island alone until this is set, so the first drawing happens here, after
    // the base colour.
    started_ = true;
    PlayBGmusic();
    MenuFeedback::CameraTo(Home_bg_color);
    SetIsland();
    UpdateName();
    // The badge shows while market_push differs from the value stored at the last wardrobe visit.
    // LockReCheck must come after this line, because it hides the badge again when the shop is
    // locked.
    if (push_svg) push_svg->SetActive(!market_push.empty() && Prefs::GetString("Market_push") != market_push);
    SetActive(SpinBix_btns, Level() >= spin_lvl_unlock);
    LockReCheck();
}

void HomeController::OnEnable() {
    ShowBeanCorner();
    SetActive(profile, true);
    SetActive(rankings, false);
    // Leaving the page with the wardrobe open only schedules its removal 0.25 s later; a page
    // shown again with the wardrobe still there removes it at once.
    if (GameObject* shop = avatar_shop.get()) {
        Destroy(*shop);
        avatar_shop.reset();
        WardrobeStage(false);
        UnusedAssets::Release();
    }
    if (bixLogo) bixLogo->gameObject().SetActive(false);
    // The page's colour comes back each time it shows (the rankings view may have changed it).
    if (started_) SetIsland();
}

void HomeController::OnDisable() {
    if (avatar_shop) ExitAvatarShop();
}

// A bean value of 0 or more shows the pot button; -1 with a spin on record shows the roulette
// button; -1 without one shows firstSpin, except in the tutorial, where the buttons stay as they
// are. Without a profile the value is -1 as well.
void HomeController::ShowBeanCorner() {
    Bix* b = Profile();
    const int bean = b ? b->get_habichuela() : -1;
    const Logro* firstSpinDone = Logros::_o ? Logros::_o->Find(1) : nullptr;
    // A spin is known by achievement 1 when the list has it, else by the roulette's own mark.
    const bool spun =
        (firstSpinDone && firstSpinDone->interacciones > 0) || Prefs::GetInt(BeanRoulette::kSpunKey) > 0;
    if (bean >= 0 || spun) {
        SetActive(firstSpin, false);
        SetActive(roulette_btn, bean < 0);
        SetActive(surprise_btn, bean >= 0);
        Invoke("LoadPopNews", 2.0f);
    } else if (!Tutorial() && bean == -1) {
        SetActive(roulette_btn, false);
        SetActive(surprise_btn, false);
        SetActive(flower_pot, false);
        SetActive(firstSpin, true);
    }
}

// A tutorial player leaves before the key is written and so can still get the pop-up later. Once
// "who" is stored it does not come again, which also absorbs the repeated Invokes from
// ShowBeanCorner.
void HomeController::LoadPopNews() {
    if (Prefs::HasKey("who") || Tutorial()) return;
    Prefs::SetInt("who", 1);
    if (pop::_pop) pop::_pop->OpenPop_med(11);
}

// ------------------------------------------------------------------------------------ the island

void HomeController::SetIsland() {
    const int island = Profile() ? Profile()->av_isla : -1;
    if (island < 0) {
        RemoveIsland();
        return;
    }
    Island(island, true);
}

void HomeController::SetThisIsland(int island) {
    Island(island, MenuController::_menu.get() != nullptr);
}

void HomeController::Island(int island, bool dock) {
    // An island the colour list does not have (a stored value from an older stock) shows no island
    // rather than reading past the list.
    if (island < 0 || island + 1 >= static_cast<int>(L_ColoresIsla.size())) {
        RemoveIsland();
        return;
    }
    SetActive(desenfoqueNoIsla, false);
    if (Sprite* s = isla.get()) {
        s->set_path(IslandPath(island));
        s->gameObject().SetActive(true);
    }
    // Entry 0 is the no-island colour, so island n uses entry n + 1. With a list of 5, island 3
    // reads entry 4, and island 4 has already been sent to RemoveIsland by the check above.
    const Color c = L_ColoresIsla[static_cast<size_t>(island) + 1];
    if (InView()) MenuFeedback::CameraTo(c);
    if (dock) DockColours(c);
}

// The island's colour is the camera's only while the home page is the page in view: a look that
// arrives while the strip slides away (the home page is still active then) must not paint the next page.
bool HomeController::InView() const {
    if (!gameObject().activeInHierarchy()) return false;
    MenuController* menu = MenuController::_menu.get();
    return !menu || menu->get_curr() == MenuRules::kHome;
}

void HomeController::DockColours(const Color& c) {
    // The games page and the home page itself take the island's colour: the dock paints the camera
    // with its button's colour on every page change.
    if (MenuController* menu = MenuController::_menu.get())
        for (int page : {MenuRules::kHome, MenuRules::kGames})
            if (menu->botbutts.size() > static_cast<size_t>(page) && menu->botbutts[page])
                menu->botbutts[page]->bg_col = c;
}

void HomeController::RemoveIsland() {
    SetActive(desenfoqueNoIsla, true);
    if (Sprite* s = isla.get()) s->gameObject().SetActive(false);
    const Color c = L_ColoresIsla.empty() ? Home_bg_color : L_ColoresIsla[0];
    if (InView()) MenuFeedback::CameraTo(c);
    DockColours(c);
}

// ------------------------------------------------------------------------------------ level locks

void HomeController::LockReCheck() {
    if (SpinBix_btns && !SpinBix_btns->activeSelf() && Level() >= spin_lvl_unlock)
        SpinBix_btns->SetActive(true);
    // A page built without the lock art counts as unlocked.
    if (!shop_lock_svg) {
        shop_locked = false;
        shop_lvl_unlock = 0;
        return;
    }
    // Below the level the method calls itself again every 0.5 s, so the shop opens soon after the
    // level is gained without anyone reporting it. Once there, the limit is set to 0 and the
    // polling ends.
    if (Level() < shop_lvl_unlock) {
        shop_locked = true;
        shop_lock_svg->SetActive(true);
        SetActive(push_svg, false);
        Invoke("LockReCheck", 0.5f);
        return;
    }
    shop_locked = false;
    shop_lvl_unlock = 0;
    shop_lock_svg->SetActive(false);
}

void HomeController::UpdateName() {
    if (!name_label) return;
    const std::string alias = Profile() ? Profile()->alias_name : "";
    // An account without a name yet still gets a plate that reads.
    name_label->set_text(alias.empty() || alias == "vacio" ? Localization::Get("Home/no_alias") : alias);
}

void HomeController::PlayBGmusic() {
    if (!menu_snd.empty() && AudioController::_AudioControl)
        AudioController::_AudioControl->DoFadeTo(menu_snd);
}

void HomeController::set_collider_on_popup(bool on) {
    // A pop-up over the wardrobe (the codes screen) gives back only what the wardrobe left shown: the
    // buttons it put away return when it closes.
    auto stagedAway = [this](const Ref<GameObject>& go) {
        return staged_ && std::any_of(stagedAway_.begin(), stagedAway_.end(),
                                      [&](const Ref<GameObject>& s) { return s.get() == go.get(); });
    };
    for (auto& go : deactivate_on_popup)
        if (!on || !stagedAway(go)) SetActive(go, on);
}

// ------------------------------------------------------------------------------------ pop-ups

bool HomeController::Blocked() const {
    return Profile() && Profile()->popup_block > 0;
}

// Returns false with no lock taken when the layer, the prefab or the instance is missing, which
// lets callers show SoonNotice instead. The lock goes up only once an instance exists; raised
// earlier, a failed open would leave other pop-ups refused.
bool HomeController::OpenHosted(const char* path, int size) {
    pop* layer = pop::_pop.get();
    if (!layer || !Prefabs::Exists(path)) return false;
    GameObject* instance = Prefabs::Instantiate(path, &layer->transform());
    if (!instance) return false;
    SetBlock(1);
    layer->Adopt(*instance);
    layer->OpenPop(*instance, size);
    return true;
}

void HomeController::LogrosPop() {
    if (Blocked()) return;
    if (MenuController* menu = MenuController::_menu.get()) menu->GoHome();
    // With a bubble on the page the request goes to Shoot(-1); only without one is the panel
    // hosted here. The early return on failure leaves the page's buttons on, since no pop-up came
    // whose closing would give them back.
    if (Notifications* bubble = Notifications::_n.get())
        bubble->Shoot(-1);
    else if (!OpenHosted(kLogros, 2)) {
        SoonNotice::Open("Home/logros");
        return;
    }
    set_collider_on_popup(false);
    MenuFeedback::Event("LogroPop", {});
}

void HomeController::SettingsIn() {
    if (Blocked()) return;
    if (!OpenHosted(kSettings, 2)) SoonNotice::Open("Home/settings");
}

void HomeController::EmotionalIn() {
    if (Blocked()) return;
    if (!OpenHosted(kEmotional, 0)) SoonNotice::Open("Home/mood");
}

void HomeController::BlogIn() {
    if (Blocked()) return;
    OpenHosted(kBlog, 1);
}

void HomeController::BlogPopIn() {
    const std::string url = Settings::Get(BlogPop::AddressSetting(true, Localization::CurrentLanguage()));
    if (url.empty()) {
        Log("blog: no news address set");
        return;
    }
    Device::OpenURL(url);
}

void HomeController::RankingsIn() {
    if (Blocked()) return;
    // A page built without the rankings view says so rather than showing nothing.
    if (!rankings) {
        SoonNotice::Open("Home/rankings");
        return;
    }
    if (MenuController* menu = MenuController::_menu.get()) menu->GoHome();
    Dock(true);
    SetActive(profile, false);
    SetActive(rankings, true);
    if (avatar_shop) avatar_shop->SetActive(false);
    MenuFeedback::Event("Ranking", {});
}

void HomeController::RankingsOut() {
    SetActive(profile, true);
    SetActive(rankings, false);
    SetIsland();
    Dock(true);
}

// ------------------------------------------------------------------------------------ the wardrobe

void HomeController::GoAvatarShop() {
    if (Blocked()) return;
    // The first-run tutorial opens the wardrobe before its level: the step is the tutorial's.
    if (shop_locked && !Tutorial()) {
        LockEXPnotif::Open("Market", shop_lvl_unlock);
        return;
    }
    if (avatar_shop) return;
    const char* path = Tutorial() ? kWardrobeTuto : kWardrobe;
    if (!Prefabs::Exists(path)) {
        SoonNotice::Open("Home/wardrobe");
        return;
    }
    if (MenuController* menu = MenuController::_menu.get()) menu->GoHome();
    Transform* holder = transform().childCount() > 0 ? transform().GetChild(0) : &transform();
    // From here a failure has to be undone: buttons are put away and the mascot is lifted, so a
    // failed Instantiate must call WardrobeStage(false) before returning. The earlier checks
    // return with the stage untouched.
    WardrobeStage(true);
    GameObject* shop = Prefabs::Instantiate(path, holder);
    if (!shop) {
        WardrobeStage(false);
        return;
    }
    shop->name = "AvatarShop";
    shop->transform().localPosition = Vector3(0, 0, 0);
    avatar_shop = *shop;
    MenuFeedback::Event("Market", {{"Event", "Abrir_market"}});
    shop->SetActive(true);
    Dock(false);
    if (MenuController* menu = MenuController::_menu.get()) menu->onMarket = true;
    if (!market_push.empty() && push_svg) {
        // Storing the value seen here keeps Start from showing the badge again until market_push
        // changes.
        Prefs::SetString("Market_push", market_push);
        push_svg->SetActive(false);
    }
}

// While the wardrobe is open the mascot and its island stand higher, over the wardrobe's grid, and the
// page's own buttons make way; closing puts back what was shown.
void HomeController::WardrobeStage(bool open) {
    GameObject* view = profile.get();
    // The test on staged_ matters because the lift is relative: two opens in a row would raise the
    // island twice, and a close without an open would sink it. From y = 10, one open gives 10 +
    // kWardrobeLift and one close gives 10 again.
    if (!view || staged_ == open) return;
    staged_ = open;
    const float dy = open ? kWardrobeLift : -kWardrobeLift;
    for (int i = 0; i < view->transform().childCount(); ++i) {
        GameObject& child = view->transform().GetChild(i)->gameObject();
        if (child.name == "AvatarShop") continue;
        if (child.name == "Island" || child.name == "NoIsland" || child.name == "Bix") {
            child.transform().localPosition.y += dy;
            continue;
        }
        if (open) {
            // Children that were already hidden are not recorded, so closing does not bring them
            // up.
            if (child.activeSelf()) stagedAway_.emplace_back(child);
            child.SetActive(false);
        }
    }
    if (!open) {
        for (auto& go : stagedAway_) SetActive(go, true);
        stagedAway_.clear();
    }
}

// First step of closing: the dock starts back at once, and the shop goes 0.25 s later in
// DeActivateAvatarShop. In between avatar_shop is still set, so GoAvatarShop does not build a
// second one.
void HomeController::ExitAvatarShop() {
    if (MenuController* menu = MenuController::_menu.get()) menu->onMarket = false;
    Dock(true);
    Invoke("DeActivateAvatarShop", 0.25f);
}

// Also copes with a shop that OnEnable has already removed: the stage call then returns at once
// and a waiting tutorial callback still runs. That callback comes last so that it finds the page
// put back, and it is moved to a local first so that it can store a new one by reopening the
// wardrobe.
void HomeController::DeActivateAvatarShop() {
    if (GameObject* shop = avatar_shop.get()) {
        SetIsland();
        Destroy(*shop);
        avatar_shop.reset();
    }
    WardrobeStage(false);
    UnusedAssets::Release();
    if (auto closed = std::move(tutoClosed_)) closed();
}

// ------------------------------------------------------------------------------------ photo share

void HomeController::GoSocial() {
    // The share ends by giving back the lock it found, not by clearing one another dialog holds.
    if (!sharing_) blockBeforeShare_ = Profile() ? Profile()->popup_block : 0;
    sharing_ = true;
    TopBar(false);
    Dock(false);
    for (auto* b : {&Ranking_btn, &Settings_btn, &Shop_btn, &Logros_btn, &Blog_btn, &notifis, &spinbix_btns})
        SetActive(*b, false);
    if (name_tween) {
        name_tween->PlayForward();
        name_tween->transform().localPosition = Vector3(0, -492, 0);
    }
    if (bixLogo) {
        bixLogo->gameObject().SetActive(true);
        bixLogo->Restart();
    }
    Invoke("PhotoSocial", 0.75f);
}

void HomeController::PhotoSocial() {
    MenuFeedback::Share("Perfil");
    Log("Photo!");
    Invoke("PhotoOut", 1.25f);
}

void HomeController::PhotoOut() {
    SetBlock(blockBeforeShare_);
    sharing_ = false;
    TopBar(true);
    Dock(true);
    if (name_tween) name_tween->PlayReverse();
    for (auto* b : {&Ranking_btn, &Settings_btn, &Shop_btn, &Logros_btn, &Blog_btn, &notifis, &spinbix_btns})
        SetActive(*b, true);
    // LogoOut hides the logo a quarter of a second later, which leaves time for the reverse run to
    // be seen.
    if (bixLogo) bixLogo->PlayReverse();
    Invoke("LogoOut", 0.25f);
}

void HomeController::LogoOut() {
    if (name_tween) name_tween->transform().localPosition = Vector3(0, 452, 0);
    if (bixLogo) bixLogo->gameObject().SetActive(false);
}

// ------------------------------------------------------------------------------------ bean corner

void HomeController::BringThyRoulette() {
    if (Blocked()) return;
    // A value of 0 or more means a bean is there, which rules out a new spin. ShowBeanCorner hides
    // the roulette button on the same test, but this method can also be called by name.
    if (Profile() && Profile()->get_habichuela() >= 0) return;
    if (!OpenHosted(BeanRoulette::kPrefab, 0)) SoonNotice::Open("Home/roulette");
}

void HomeController::SurpriseIn() {
    if (Blocked()) return;
    if (GameObject* pot = surprise_btn.get())
        if (auto* counter = pot->GetComponent<BeanPot>()) {
            counter->Click();
            return;
        }
    SoonNotice::Open("Home/bean");
}

// The profile must already hold the new bean, because ShowBeanCorner reads it to switch the pot
// button on; Add comes afterwards so that the button is up by then.
void HomeController::BeanPlanted() {
    ShowBeanCorner();
    if (GameObject* pot = surprise_btn.get())
        if (auto* counter = pot->GetComponent<BeanPot>()) counter->Add();
}

}  // namespace bix
