/*
 * Walks the object tree from each root and hands the callback every active object not pending
 * destruction, before its children. The state is copied at each level, so a component affects its
 * own object and the subtree below, not siblings. One counter runs across all roots, so treeIndex
 * is unique within a walk.
 */
#include "platform/render/SceneWalk.h"

#include "platform/core/World.h"
#include "platform/render/AlphaGroup.h"
#include "platform/render/Clip.h"
#include "platform/render/UIRoot.h"

namespace bix {
namespace {
void Visit(GameObject& go, WalkState state, int& counter,
           const std::function<void(GameObject&, const WalkState&)>& visit) {
    if (!go.activeInHierarchy() || go.IsPendingDestroy()) return;
    for (auto& c : go.components()) {
        if (!c->enabled()) continue;
        Component* p = c.get();
        if (dynamic_cast<UIRoot*>(p)) {
            state.space = Space::UI;
        } else if (auto* g = dynamic_cast<AlphaGroup*>(p)) {
            state.alpha *= g->alpha;
        } else if (auto* clip = dynamic_cast<Clip*>(p)) {
            // Uses the space known so far: a UIRoot earlier in the component list already counts,
            // a later one does not.
            ScreenRect r = clip->ScreenBounds(state.space);
            state.clip = state.clipped ? state.clip.Intersect(r) : r;
            state.clipped = true;
        }
    }
    state.treeIndex = counter++;
    visit(go, state);
    for (Transform* child : go.transform().children()) Visit(child->gameObject(), state, counter, visit);
}
}  // namespace

void WalkScene(const std::function<void(GameObject&, const WalkState&)>& visit) {
    int counter = 0;
    for (GameObject* root : World::Get().Roots()) Visit(*root, WalkState{}, counter, visit);
}

}  // namespace bix
