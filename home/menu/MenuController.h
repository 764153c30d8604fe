#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bix {

class BottomButts;
class GameObject;
class TweenPosition;

// The menu scene's strip of five pages (0 shop, 1 statistics, 2 home, 3 games, 4 events) that the
// dock, swipes and the back key move through. It opens on the pages the stored keys "MENU" and
// "MenuGoTo" name, arms the start-up pop-ups and keeps polling for the level-up notice.
class MenuController : public Component {
public:
    static inline Ref<MenuController> _menu;

    std::vector<Ref<BottomButts>> botbutts;
    std::vector<Ref<GameObject>> menuses;
    Ref<TweenPosition> botUI_tween;  // forward hides the dock, reverse shows it
    bool onMarket = false;
    int curr = 0;
    Ref<GameObject> pop_xmas;
    std::string dynamicLinkEventArgs;  // the URL of the last deep link received
    bool swipe_enable = false;
    // Set by an events page that loads lists: swipes there wait until it calls EnableSwipe. A page
    // without lists never would, and the player could not swipe away from it.
    bool events_page_loads = false;

    int get_curr() const { return curr; }
    void set_curr(int c) { curr = c; }

    void GoShop();
    void GoStats();
    void GoHome();
    void GoGames();
    void GoSocial();
    void GoCurrent();
    void Go(int page);

    void Activator(int new_curr);
    void Activator_phase2();
    void ReActivator(int the_curr);
    void CurrActivator();
    void MenuAway();
    void MenuBack();
    void EnableSwipe() { swipe_enable = true; }
    void DisableSwipe() { swipe_enable = false; }
    // The events page makes the dock inert while it loads and gives it back after: set and restored,
    // never flipped, so a reply that comes late cannot leave the dock dead.
    void ManageButtonsColliders(bool inert);

    void CheckXmas();
    void CloseObject(bool target);
    void ValorarPop();
    void NoLifes_Pop();
    void Levelup_check();
    void QuitarCli();
    void DeepLink_OpenGame(const std::string& url, int id);

    bool StatsUnlocked() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    void SetPage(int page, bool on);
    void DockTaps(bool on);
    void OnDynamicLink(const std::string& url);
    bool woken_ = false;
    Subscription deepLinks_;
};

}  // namespace bix
