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
    if (curveSaved_) return;
    if (TweenScale* t = scaleTween()) ini_curve = t->curve;
    curveSaved_ = true;
}

void IslandCTRL::Bump() {
    TweenScale* t = scaleTween();
    if (!t) return;
    if (!curveSaved_) Start();  // opened before its first frame
    t->curve = ini_curve;
    t->from = Vector3::one();
    t->to = {kBumpScale, kBumpScale, 1};
    t->duration = kBumpSeconds;
    t->delay = 0;
    t->ResetToBeginning();
    t->PlayForward();
}

void IslandCTRL::IN() {
    TweenScale* t = scaleTween();
    if (!t) return;
    if (!curveSaved_) Start();
    t->curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    t->from = Vector3::zero();
    t->to = Vector3::one();
    t->duration = kGrowSeconds;
    t->delay = 0;
    t->ResetToBeginning();
    t->PlayForward();
}

void IslandCTRL::OUT() {
    TweenScale* t = scaleTween();
    if (!t) return;
    if (!curveSaved_) Start();
    t->curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    t->from = Vector3::one();
    t->to = Vector3::zero();
    t->duration = kGrowSeconds;
    t->delay = 0;
    t->ResetToBeginning();
    t->PlayForward();
}

void IslandCTRL::OpenIsland() {
    MapCTRL* map = MapCTRL::_map.get();
    Bump();
    if (bandana) bandana->PlayForward();
    if (!map) return;
    if (map->island_label) map->island_label->set_text(island_name);
    map->selected_island = transform().GetSiblingIndex();
    map->ZOOM(transform().localPosition);
    map->SetGradient(top_bg_color, mid_bg_color, bot_bg_color);
    Ref<GameBtn>* buttons[] = {&map->game00, &map->game01, &map->game02};
    for (size_t i = 0; i < 3; ++i) {
        GameBtn* b = buttons[i]->get();
        if (!b) continue;
        if (i < games.size()) b->GetData(games[i]);
        b->gameObject().SetActive(i < games.size());
    }
}

const MethodTable& IslandCTRL::Methods() const {
    static const MethodTable table = MethodTable::Of<IslandCTRL>({{"OpenIsland", &IslandCTRL::OpenIsland}});
    return table;
}

}  // namespace bix
