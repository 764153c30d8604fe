/*
 * Plays one island's scale tween as a bump, a growth or a shrink, and opens the island on the map.
 * Bump, IN and OUT share that tween and overwrite its settings through Run, so its first curve is
 * saved before any of them plays. OpenIsland passes the title, index, position and colours to the
 * map and then fills the game buttons.
 */
#include "game/islands/IslandCTRL.h"

#include "game/islands/GameBtn.h"
#include "game/islands/MapCTRL.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"

namespace bix {

TweenScale* IslandCTRL::scaleTween() const {
    return gameObject().GetComponent<TweenScale>();
}

void IslandCTRL::Start() {
    // Bump, IN or OUT may have called this already; saving again would keep the ease curve that
    // Run left on the tween in place of the bump's own.
    if (curveSaved_) return;
    if (TweenScale* t = scaleTween()) ini_curve = t->curve;
    curveSaved_ = true;
}

void IslandCTRL::Run(const AnimationCurve& curve, Vector3 from, Vector3 to, float seconds) {
    TweenScale* t = scaleTween();
    if (!t) return;
    t->curve = curve;
    t->from = from;
    t->to = to;
    t->duration = seconds;
    t->delay = 0;
    t->ResetToBeginning();
    t->PlayForward();
}

void IslandCTRL::Bump() {
    if (!curveSaved_) Start();  // opened before its first frame
    Run(ini_curve, Vector3::one(), {kBumpScale, kBumpScale, 1}, kBumpSeconds);
}

void IslandCTRL::IN() {
    if (!curveSaved_) Start();
    Run(AnimationCurve::EaseInOut(0, 0, 1, 1), Vector3::zero(), Vector3::one(), kGrowSeconds);
}

void IslandCTRL::OUT() {
    if (!curveSaved_) Start();
    Run(AnimationCurve::EaseInOut(0, 0, 1, 1), Vector3::one(), Vector3::zero(), kGrowSeconds);
}

void IslandCTRL::OpenIsland() {
    MapCTRL* map = MapCTRL::_map.get();
    Bump();
    if (bandana) bandana->PlayForward();
    if (!map) return;
    if (map->island_label) map->island_label->set_text(island_name);
    // Set before ZOOM, which shrinks all islands but the selected one; with the old index this
    // island would shrink too.
    map->selected_island = transform().GetSiblingIndex();
    map->ZOOM(transform().localPosition);
    map->SetGradient(top_bg_color, mid_bg_color, bot_bg_color);
    Ref<GameBtn>* buttons[] = {&map->game00, &map->game01, &map->game02};
    for (size_t i = 0; i < 3; ++i) {
        GameBtn* b = buttons[i]->get();
        if (!b) continue;
        if (i < games.size()) b->GetData(games[i]);
        // With two games the first two buttons are filled and shown, and the third is hidden.
        b->gameObject().SetActive(i < games.size());
    }
}

const MethodTable& IslandCTRL::Methods() const {
    static const MethodTable table = MethodTable::Of<IslandCTRL>({{"OpenIsland", &IslandCTRL::OpenIsland}});
    return table;
}

}  // namespace bix
