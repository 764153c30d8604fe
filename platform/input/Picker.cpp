/*
 * Finds the tap areas under a screen point and, the other way round, the screen point at an area's
 * centre. HitsAt walks the scene, tests the point in each area's local space and sorts the hits
 * front to back; Pick takes the first. Both directions rely on TapArea::Resolve, so a scripted tap
 * aims at the same shape that the hit test uses.
 */
#include "platform/input/Picker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/TapArea.h"
#include "platform/render/SceneWalk.h"
#include "platform/render/UIRoot.h"

namespace bix {
namespace {
struct Hit {
    TapArea* area;
    WalkState state;
    int layer, order;
};
}  // namespace

std::vector<TapArea*> Picker::HitsAt(Vector2 screen) {
    std::vector<Hit> hits;
    WalkScene([&](GameObject& go, const WalkState& st) {
        if (st.clipped && !st.clip.Contains(screen)) return;
        for (auto& c : go.components()) {
            if (!c->enabled()) continue;
            auto* a = dynamic_cast<TapArea*>(c.get());
            if (!a) continue;
            // Shrunk to nothing (a button popped away), it covers nothing: the inverse would put every
            // point at its centre.
            const Vector3 scale = go.transform().lossyScale();
            if (scale.x == 0 || scale.y == 0) continue;
            Vector3 local = go.transform().InverseTransformPoint(ScreenToSpace(st.space, screen));
            if (!a->ContainsLocal(local.xy())) continue;
            Vector2 cc, sz;
            int layer, order;
            a->Resolve(cc, sz, layer, order);
            hits.push_back({a, st, layer, order});
        }
    });
    // UI comes first, then the higher layer, order and tree index. Two areas on one object share a
    // tree index, so if their layer and order match too, the stable sort leaves them in component
    // order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.state.space != b.state.space) return a.state.space == Space::UI;
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        return a.state.treeIndex > b.state.treeIndex;
    });
    std::vector<TapArea*> out;
    for (auto& h : hits) out.push_back(h.area);
    return out;
}

GameObject* Picker::Pick(Vector2 screen) {
    auto hits = HitsAt(screen);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

bool Picker::CenterOf(GameObject& go, Vector2& screen) {
    auto* a = go.GetComponent<TapArea>();
    if (!a) return false;
    Vector2 c, sz;
    int l, o;
    a->Resolve(c, sz, l, o);
    // There is no walk state here to give the space, so a UIRoot on the object or above it
    // decides.
    Space space = go.GetComponentInParent<UIRoot>() ? Space::UI : Space::World;
    screen = SpaceToScreen(space, go.transform().TransformPoint(Vector3(c)));
    return true;
}

}  // namespace bix
