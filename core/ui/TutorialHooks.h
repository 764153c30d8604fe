#pragma once
#include <functional>

namespace bix {

// The screens the first-run tutorial guides the player through that live in higher layers: the
// wardrobe and the shop fill their entry when they are built into the tutorial scene, open themselves
// in their tutorial form and call `closed` when the player leaves them. An empty entry means that
// screen is not in this version: the tutorial's step then passes on to the next one.
struct TutorialHooks {
    using Closed = std::function<void()>;
    std::function<void(Closed)> openWardrobe;
    std::function<void(Closed)> openShop;
    // The menu pager under the tutorial, wired by the scene builder: its pages and its dock.
    std::function<void()> goHome;
    std::function<void()> goGames;
    std::function<void()> goShop;
    std::function<void(bool)> setDock;

    static TutorialHooks& Get() {
        static TutorialHooks hooks;
        return hooks;
    }
};

}  // namespace bix
