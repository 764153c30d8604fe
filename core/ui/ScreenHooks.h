#pragma once
#include <functional>

namespace bix {

class LookRig;

// What the shared screen services call on screens of higher layers (the home page, the menu pager,
// the shop, the in-game bar). Those screens fill their entries when they wake and clear them when they
// go, so a service never holds a screen it cannot see and an empty entry means "that screen is absent".
struct ScreenHooks {
    // Home page: hide (false) or show (true) its objects under a pop-up; show its hidden list again.
    std::function<void(bool)> homeSetColliderOnPopup;
    std::function<void()> homeShowHidden;
    std::function<void()> homeLogrosPop;
    // Home page: a bean was planted (the roulette closes, the pot takes it); a pot's prize was
    // harvested (the roulette comes back).
    std::function<void()> homeBeanPlanted;
    std::function<void()> homeBeanHarvested;
    // Home page: back from the rankings view to the profile view (a locked dock button's notice).
    std::function<void()> homeRankingsOut;
    // Top bar: slide out of view (the app back after a long absence); show every part of it again and
    // slide it in, unless the page in view keeps it out.
    std::function<void()> topBarSlideOut;
    std::function<void()> topBarShowAll;
    // Home page: its mascot, on which the wardrobe tries items; close the wardrobe it opened.
    std::function<LookRig*()> homeTryOnRig;
    std::function<void()> homeExitWardrobe;
    // Menu pager: re-activate the page on show; go to the shop page scrolled to zanuis or to lives.
    std::function<void()> menuCurrActivator;
    std::function<void()> menuGoShopZanuis;
    std::function<void()> menuGoShopShields;
    // Menu pager: the page in view keeps the top bar out of its way (the statistics page).
    std::function<bool()> menuKeepsTopBarOut;
    // Menu pager: go to the games or the shop page; show the dock again; hide the dock and step aside
    // for a form over the whole menu; whether the shop (or such a form) has the screen.
    std::function<void()> menuGoHome;
    std::function<void()> menuGoGames;
    std::function<void()> menuGoShop;
    std::function<void()> menuShowDock;
    std::function<void()> menuStepAside;
    std::function<bool()> menuOnMarket;
    // Menu pager: hide the dock (the credits); come back from a form over the whole menu.
    std::function<void()> menuHideDock;
    std::function<void()> menuStepBack;
    // Home page: its name plate reads the profile's name again; its music plays again.
    std::function<void()> homeUpdateName;
    std::function<void()> homePlayMusic;
    // The tutorial's wardrobe and shop steps: the screen opens in its tutorial form and calls `closed`
    // when the player leaves it. Empty while this version has no such screen: the step leads straight on.
    std::function<void(std::function<void()> closed)> tutoOpenWardrobe;
    std::function<void(std::function<void()> closed)> tutoOpenShop;
    // Shop page: stand its list at the top (zanuis) or at the shield deals.
    std::function<void()> shopScrollToZanuis;
    std::function<void()> shopScrollToLifes;
    // The back key closes the shop's purchase panel when it is up; true when it did.
    std::function<bool()> shopBack;
    // In-game bar shortcuts.
    std::function<void()> barGoShop;
    std::function<void()> barGoLogros;
    // Games menu under the locked-level panel.
    std::function<void(bool)> gamesSetColliders;

    static ScreenHooks& Get() {
        static ScreenHooks hooks;
        return hooks;
    }
};

}  // namespace bix
