/*
 * Sets the fade targets and tap boxes of the older map's islands and slides the game cards. It
 * writes only targets; each island's Update does the easing. FadeIslands and ResetFades are a
 * pair, called by an island's ZoomIn and ZoomOut.
 */
#include "game/islands/classic/MapCtrl.h"

#include "game/islands/classic/IslandCtrl.h"
#include "game/islands/classic/IslandGameControl.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"
#include "platform/input/TapArea.h"

namespace bix {

namespace {
void Taps(IslandCtrl& island, bool on) {
    if (auto* box = island.gameObject().GetComponent<TapArea>()) box->set_enabled(on);
}
TweenPosition* Slide(IslandGameControl* card) {
    return card ? card->gameObject().GetComponent<TweenPosition>() : nullptr;
}
}  // namespace

void MapCtrl::FadeIslands(const std::string& name) {
    for (auto& ref : Islas) {
        IslandCtrl* island = ref.get();
        // The match is by object name, so the islands need distinct names for just one to stay lit
        // and keep its taps.
        if (!island || island->gameObject().name == name) continue;
        island->fade = kFadedIsland;
        island->name_fade = 0;
        Taps(*island, false);
    }
    for (size_t i = 0; i < Games.size(); ++i)
        if (TweenPosition* t = Slide(Games[i].get())) {
            // The cards wait for the zoom to get under way, then follow one another: the third has
            // a delay of 0.33 + 2 * 0.035 = 0.40.
            t->delay = kCardDelay + kCardStagger * static_cast<float>(i);
            t->PlayForward();
        }
}

void MapCtrl::ResetFades() {
    for (auto& ref : Islas) {
        IslandCtrl* island = ref.get();
        if (!island) continue;
        island->fade = 1;
        island->name_fade = 1;
        Taps(*island, true);
    }
    for (size_t i = 0; i < Games.size(); ++i)
        if (TweenPosition* t = Slide(Games[i].get())) {
            // No lead time on the way out: the first card leaves at once and the third has a delay
            // of 0.07.
            t->delay = kCardStagger * static_cast<float>(i);
            t->PlayReverse();
        }
}

}  // namespace bix
