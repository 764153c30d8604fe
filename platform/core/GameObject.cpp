/*
 * Keeps an object's cached active flag in step with the tree and runs component lifecycle hooks
 * when that flag flips. SetActive and OnHierarchyChanged both end in RefreshActive, which combines
 * the object's own switch with its parent's flag, calls Activate or Deactivate, then descends into
 * the children. The component's awoken_ and enableCalled_ flags record which hooks have run. While
 * pendingAwake_ or pendingDestroy_ is set, the active flag still changes but no hooks run.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/World.h"

namespace bix {

GameObject::GameObject(std::string n, int scene) : name(std::move(n)), transform_(*this), scene_(scene) {}

GameObject::~GameObject() = default;

// On an active object Awake and OnEnable run before Add returns; on an inactive or pending one the
// component is only stored.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* comp = c.get();
    comp->gameObject_ = this;
    components_.push_back(std::move(c));
    if (!activeInHierarchy_ || pendingAwake_) return;
    World::SafeCall(*comp, "Awake", [comp] { comp->Awake(); });
    comp->awoken_ = true;
    // Checked again because Awake may have disabled the component or deactivated the object.
    if (comp->enabled_ && !comp->destroyed_ && activeInHierarchy_) {
        comp->enableCalled_ = true;
        World::SafeCall(*comp, "OnEnable", [comp] { comp->OnEnable(); });
    }
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActive(pendingAwake_);
}

// The transform must already have its new parent, since that decides which root call the World
// gets.
void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    World& w = World::Get();
    if (transform_.parent())
        w.RootRemoved(this);
    else
        w.RootAdded(this);
    (void)wasActiveInHierarchy;
    RefreshActive(pendingAwake_);
}

void GameObject::RefreshActive(bool batchPending) {
    Transform* p = transform_.parent();
    bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    // An unchanged flag ends the descent: the children's flags depend on it and on their own
    // switches, so they still hold.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!pendingAwake_ && !pendingDestroy_) {
        if (now)
            Activate();
        else
            Deactivate();
    }
    // Copy: a hook may reparent children.
    auto kids = transform_.children();
    for (Transform* c : kids) c->gameObject().RefreshActive(batchPending);
}

void GameObject::Activate() {
    // By index, with the size read each time, because a hook may add components and reallocate the
    // vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            World::SafeCall(*c, "Awake", [c] { c->Awake(); });
        }
        if (!activeInHierarchy_) return;  // a hook deactivated us
        if (c->enabled_ && !c->enableCalled_) {
            c->enableCalled_ = true;
            World::SafeCall(*c, "OnEnable", [c] { c->OnEnable(); });
        }
    }
}

void GameObject::Deactivate() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        World::Get().StopRoutines(*c);
        // OnDisable pairs with an earlier OnEnable, so a component that was never enabled gets
        // none.
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            World::SafeCall(*c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
}

bool GameObject::SendMessage(std::string_view method, std::optional<int> arg) {
    bool any = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (c->Methods().Find(method)) {
            any = true;
            c->CallMethod(method, arg);
        }
    }
    return any;
}

std::string GameObject::Path() const {
    std::string p = name;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}

int GameObject::RootIndex() const {
    auto roots = World::Get().Roots();
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

}  // namespace bix
