/*
 * Runs a component's enable and disable hooks and forwards timers, coroutines and destruction to
 * the World. The flags record which hooks have run, so Awake happens once and OnEnable and
 * OnDisable alternate. Hooks and named methods go through World::SafeCall.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace bix {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The new flag is stored, but no hook runs while the object is inactive, destroyed or still
    // waiting for its Awake.
    if (!gameObject_ || destroyed_ || !gameObject_->activeInHierarchy() || gameObject_->pendingAwake_) return;
    if (on) {
        if (!awoken_) {
            // Set before the call, so a hook that toggles enabled again does not run Awake twice.
            awoken_ = true;
            World::SafeCall(*this, "Awake", [this] { Awake(); });
        }
        if (!enableCalled_) {
            enableCalled_ = true;
            World::SafeCall(*this, "OnEnable", [this] { OnEnable(); });
        }
    } else if (enableCalled_) {
        // OnDisable runs only to match an earlier OnEnable.
        enableCalled_ = false;
        World::SafeCall(*this, "OnDisable", [this] { OnDisable(); });
    }
}

bool Component::CallMethod(std::string_view name, std::optional<int> arg) {
    const MethodTable::Fn* fn = Methods().Find(name);
    if (!fn) {
        LogWarning("no method '" + std::string(name) + "' on " + (gameObject_ ? gameObject_->name : "?"));
        return false;
    }
    // True from here on means the method was found, not that it succeeded.
    World::SafeCall(*this, "method", [&] { (*fn)(*this, arg); });
    return true;
}

void Component::Invoke(std::string_view method, float delay) {
    // The -1 takes the place of a repeat rate, for a single call.
    World::Get().AddInvoke(*this, method, delay, -1);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    World::Get().AddInvoke(*this, method, delay, rate);
}

void Component::CancelInvoke() {
    World::Get().CancelInvokes(*this, {});
}
void Component::CancelInvoke(std::string_view method) {
    // An empty name means every method to CancelInvokes, so it is stopped here.
    if (!method.empty()) World::Get().CancelInvokes(*this, method);
}
bool Component::IsInvoking() const {
    return World::Get().HasInvoke(*this, {});
}
bool Component::IsInvoking(std::string_view method) const {
    return World::Get().HasInvoke(*this, method);
}

unsigned long long Component::StartCoroutine(Routine routine) {
    return World::Get().StartRoutine(*this, std::move(routine));
}

bool Component::StartCoroutine(std::string_view method) {
    // Entries for methods returning Routine start the coroutine themselves, so a call by name is
    // enough; the caller gets no id to stop it with.
    return CallMethod(method);
}

void Component::StopCoroutine(unsigned long long id) {
    World::Get().StopRoutine(*this, id);
}
void Component::StopAllCoroutines() {
    World::Get().StopRoutines(*this);
}

void Component::DestroyOwnObject() {
    if (gameObject_) World::Get().Destroy(*gameObject_);
}

}  // namespace bix
