#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/MethodTable.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class GameObject;
class Transform;
class Collider2D;

// Behaviour attached to a GameObject. Hooks run on the main thread in the frame loop; an exception in
// a hook is logged and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool isActiveAndEnabled() const;

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer on this object's collider (picked by the input layer).
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}  // down and up on the same object
    virtual void OnPointerDrag(const PointerEvent&) {}

    // Physics contacts of this object's colliders.
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(Collider2D&) {}
    virtual void OnCollisionExit2D(Collider2D&) {}

    // App focus (pause is true when the app goes to the background).
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // Methods callable by name; override to publish them.
    virtual const MethodTable& Methods() const { return MethodTable::Empty(); }
    bool CallMethod(std::string_view name, std::optional<int> arg = std::nullopt);

    // Delayed calls by method name, on scaled time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Resumable steps.
    unsigned long long StartCoroutine(Routine routine);
    bool StartCoroutine(std::string_view method);  // a published method returning Routine
    void StopCoroutine(unsigned long long id);
    void StopAllCoroutines();

    // First instance wins the static slot; a later one destroys its own object and returns false.
    template <class T>
    bool ClaimSingleton(Ref<T>& slot) {
        T* self = static_cast<T*>(this);
        if (slot && slot.get() != self) {
            DestroyOwnObject();
            return false;
        }
        slot = Ref<T>(self);
        return true;
    }

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class World;
    void DestroyOwnObject();
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false, started_ = false, enableCalled_ = false, destroyed_ = false;
};

template <class T>
MethodTable::Entry<T>::Entry(const char* n, Routine (T::*m)())
    : name(n), fn([m](Component& c, std::optional<int>) { c.StartCoroutine((static_cast<T&>(c).*m)()); }) {}

}  // namespace bix

// GetComponent<T> is defined beside GameObject; a file that saw only this header would leave an
// undefined symbol that an optimised build does not provide elsewhere.
#include "platform/core/GameObject.h"  // IWYU pragma: export
