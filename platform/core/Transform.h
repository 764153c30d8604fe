#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace bix {

class GameObject;

// Position, rotation (degrees, z is the one a 2D game turns) and scale of an object, and its place
// in the hierarchy. The world transform is derived on demand from the parents.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::one();

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view path) const;  // "a/b/c" below this one
    Transform* root();
    bool IsChildOf(const Transform& other) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // World space.
    Vector3 position() const { return TransformPoint({0, 0, 0}); }
    void set_position(Vector3 world);
    float rotationZ() const;  // world z rotation in degrees
    Vector3 lossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { localPosition += delta; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace bix
