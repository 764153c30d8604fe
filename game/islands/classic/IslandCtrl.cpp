/*
 * Eases the alphas of one island and starts the zoom of the older map. Update moves c_fade and
 * c_name_fade toward fade and name_fade, the targets that MapCtrl writes. ZoomIn and ZoomOut play
 * the tweens and ask the map to set those targets on its islands.
 */
#include "game/islands/classic/IslandCtrl.h"

#include "game/islands/IslandsMapRules.h"
#include "game/islands/classic/MapCtrl.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

void IslandCtrl::Update() {
    // At the default speed, going from 1 to 0.04 takes 20 frames: nineteen steps of 0.05 and a
    // last one of 0.01.
    c_fade = IslandsMapRules::FadeStep(c_fade, fade, fade_speed);
    for (auto& s : SVG)
        if (s) s->set_alpha(c_fade);
    c_name_fade = IslandsMapRules::FadeStep(c_name_fade, name_fade, fade_speed);
    if (Name) Name->set_alpha(c_name_fade);
}

void IslandCtrl::ZoomIn() {
    if (CameraTween) {
        // Only the end point changes; from is left alone, so ZoomOut's reverse play goes back to
        // the tween's own start.
        CameraTween->to = IslandsMapRules::CameraTarget(transform().localPosition);
        CameraTween->PlayForward();
    }
    if (MapTween) MapTween->PlayForward();
    if (map) map->FadeIslands(gameObject().name);
}

void IslandCtrl::ZoomOut() {
    if (CameraTween) CameraTween->PlayReverse();
    if (MapTween) MapTween->PlayReverse();
    if (map) map->ResetFades();
}

const MethodTable& IslandCtrl::Methods() const {
    static const MethodTable table =
        MethodTable::Of<IslandCtrl>({{"ZoomIn", &IslandCtrl::ZoomIn}, {"ZoomOut", &IslandCtrl::ZoomOut}});
    return table;
}

}  // namespace bix
