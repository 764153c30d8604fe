#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ui/IslandBackdrop.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class LookRig;
class Sprite;
class TweenScale;
class TweenPosition;

// Page 2 of the menu: the mascot on the player's island, the alias, the buttons to the rankings, the
// settings, the wardrobe, the achievements, the blog and the notice bubble, and the bean corner.
// It locks the wardrobe and the bean corner until their levels and is the one other screens reach
// through `_home` (and the ScreenHooks entries it fills).
class HomeController : public IslandBackdrop {
public:
    static inline Ref<HomeController> _home;

    // Screens that come with later versions: their buttons open the "not in this version" notice
    // until a template of this name exists.
    static constexpr const char* kWardrobe = "AvatarShop";
    static constexpr const char* kWardrobeTuto = "AvatarShop 1";
    static constexpr const char* kSettings = "Settings";
    static constexpr const char* kEmotional = "EmotionalQuestion";
    static constexpr const char* kLogros = "Notifs/Logros";
    static constexpr const char* kBlog = "BlogPop";

    Ref<GameObject> roulette_btn, surprise_btn, firstSpin;
    Ref<Label> name_label;
    Ref<GameObject> Ranking_btn, Settings_btn, Shop_btn, Logros_btn, Blog_btn, notifis;
    Ref<GameObject> profile, rankings;
    Ref<GameObject> avatar_shop;
    Ref<LookRig> bix;
    Ref<TweenScale> bixLogo;
    Ref<GameObject> flower_pot;
    Ref<GameObject> spinbix_btns;
    Ref<TweenScale> name_tween;
    Ref<GameObject> reThrow;
    Color Home_bg_color = Color::FromHex("#2E8CCC");
    std::vector<Ref<GameObject>> deactivate_on_popup;
    int spin_lvl_unlock = 0;
    Ref<GameObject> SpinBix_btns;
    bool shop_locked = false;
    int shop_lvl_unlock = 0;
    Ref<GameObject> shop_lock_svg;
    std::string market_push;
    Ref<GameObject> push_svg;
    Ref<Sprite> isla;
    Ref<GameObject> desenfoqueNoIsla;
    std::vector<Color> L_ColoresIsla;  // 0: no island; n + 1: island n
    std::string menu_snd;

    // The island drawing of island n.
    static std::string IslandPath(int island);

    // Hooks of other screens.
    void LogrosPop();
    void RankingsIn();
    void RankingsOut();
    void SettingsIn();
    void EmotionalIn();
    void GoAvatarShop();
    void ExitAvatarShop();
    void DeActivateAvatarShop();
    void GoSocial();
    void PhotoSocial();
    void PhotoOut();
    void LogoOut();
    void BringThyRoulette();
    void SurpriseIn();
    void BeanPlanted();  // the roulette planted a bean: the pot shows it growing
    void BlogIn();
    void BlogPopIn();
    void UpdateName();
    void PlayBGmusic();
    void set_collider_on_popup(bool on);
    void LockReCheck();
    void LoadPopNews();
    void ReThrow() {}

    // The island behind the mascot.
    void SetIsland();
    void SetThisIsland(int island) override;
    void RemoveIsland() override;

    // The bean corner as the page shows it (see docs/home.md).
    void ShowBeanCorner();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    bool InView() const;
    void Island(int island, bool dock);
    void DockColours(const Color& c);
    bool Blocked() const;
    bool OpenHosted(const char* path, int size);
    void WardrobeStage(bool open);
    static constexpr float kWardrobeLift = 300;  // how much higher the mascot stands over the wardrobe
    bool staged_ = false;
    std::vector<Ref<GameObject>> stagedAway_;
    std::function<void()> tutoClosed_;  // the tutorial's wardrobe step, called once the wardrobe closed
    int blockBeforeShare_ = 0;
    bool sharing_ = false;
    bool started_ = false;
};

}  // namespace bix
