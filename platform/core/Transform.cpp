/*
 * Computes world transforms by walking parent links and keeps the child lists in step with those
 * links. Nothing is cached: TransformPoint applies each local transform from the object up to its
 * root, and InverseTransformPoint undoes them from the root down. SetParent uses both directions
 * to keep an object in place while it changes parent.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace bix {
namespace {
// Scales, then turns about z, then moves. With scale 2, a 90 degree turn and position (5, 0), the
// point (1, 0) becomes (2, 0), (0, 2) and at last (5, 2).
Vector3 ApplyLocal(const Transform& t, Vector3 p) {
    float rad = t.localEulerAngles.z * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    float x = p.x * t.localScale.x, y = p.y * t.localScale.y;
    return {x * c - y * s + t.localPosition.x, x * s + y * c + t.localPosition.y,
            p.z * t.localScale.z + t.localPosition.z};
}
// Undoes ApplyLocal in reverse order: move back, turn back, unscale. An axis with scale 0 has no
// inverse and yields 0.
Vector3 InverseLocal(const Transform& t, Vector3 p) {
    float rad = -t.localEulerAngles.z * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    float x = p.x - t.localPosition.x, y = p.y - t.localPosition.y;
    float rx = x * c - y * s, ry = x * s + y * c;
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(rx, t.localScale.x), div(ry, t.localScale.y), div(p.z - t.localPosition.z, t.localScale.z)};
}
}  // namespace

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a descendant as parent, since the loop would make the upward walks endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // World values and the active state depend on the old parents, so they are read before the
    // links change.
    Vector3 world = position();
    float worldRot = rotationZ();
    Vector3 worldScale = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        float prot = parent_ ? parent_->rotationZ() : 0;
        Vector3 pscale = parent_ ? parent_->lossyScale() : Vector3::one();
        // An object at 30 degrees in the world under a parent at 90 gets a local -60.
        localEulerAngles.z = worldRot - prot;
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale = {div(worldScale.x, pscale.x), div(worldScale.y, pscale.y), div(worldScale.z, pscale.z)};
        set_position(world);
    }
    owner_->OnHierarchyChanged(wasActive);
}

// An empty path returns this transform. At each level the first child with the name that is not
// being destroyed is followed, without trying later namesakes.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name == part && !c->owner_->IsPendingDestroy()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// An object counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index applies to the list without this child: moving A to 1 in A, B, C gives B, A, C.
    // SetAsLastSibling passes one too many and relies on the clamp.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::set_position(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
    float r = 0;
    // The sum is not wrapped, so two turns of 200 degrees give 400.
    for (const Transform* t = this; t; t = t->parent_) r += t->localEulerAngles.z;
    return r;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = Vector3::one();
    for (const Transform* t = this; t; t = t->parent_)
        s = {s.x * t->localScale.x, s.y * t->localScale.y, s.z * t->localScale.z};
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent_) p = ApplyLocal(*t, p);
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t; t = t->parent_) chain.push_back(t);
    Vector3 p = world;
    // The root was applied last, so it is undone first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = InverseLocal(**it, p);
    return p;
}

}  // namespace bix
