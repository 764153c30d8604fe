#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace bix {

// Ends a subscription when it goes out of scope.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Cancel();
            cancel_ = std::exchange(o.cancel_, nullptr);
        }
        return *this;
    }
    ~Subscription() { Cancel(); }
    void Cancel() {
        if (cancel_) std::exchange(cancel_, nullptr)();
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// Multicast event: handlers run in order of subscription. A handler may remove itself or others while
// the event is raised; a handler tied to an owner is skipped and dropped once the owner is destroyed.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler h) { return Subscribe(nullptr, std::move(h)); }

    // The subscription also ends when owner dies, even if the Subscription object lives on.
    [[nodiscard]] Subscription Subscribe(const Object* owner, Handler h) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(h);
        if (owner) slot->owner = owner->lifeline();
        slot->owned = owner != nullptr;
        slots_->push_back(slot);
        std::weak_ptr<std::vector<std::shared_ptr<Slot>>> list = slots_;
        std::weak_ptr<Slot> weak = slot;
        return Subscription([list, weak] {
            auto l = list.lock();
            auto s = weak.lock();
            if (!l || !s) return;
            s->removed = true;
            std::erase(*l, s);
        });
    }

    // Subscription kept by the event itself until the owner dies (for components that never unsubscribe).
    void SubscribeFor(const Object& owner, Handler h) { kept_.push_back(Subscribe(&owner, std::move(h))); }

    void Raise(Args... args) {
        auto snapshot = *slots_;  // handlers added during the raise wait for the next one
        for (auto& s : snapshot) {
            if (s->removed) continue;
            if (s->owned && (!s->owner || !s->owner->alive)) {
                s->removed = true;
                std::erase(*slots_, s);
                continue;
            }
            s->fn(args...);
        }
    }

    size_t size() const {
        size_t n = 0;
        for (auto& s : *slots_)
            if (!s->removed && (!s->owned || (s->owner && s->owner->alive))) ++n;
        return n;
    }
    void Clear() {
        for (auto& s : *slots_) s->removed = true;
        slots_->clear();
        kept_.clear();
    }

private:
    struct Slot {
        Handler fn;
        std::shared_ptr<Lifeline> owner;
        bool owned = false;
        bool removed = false;
    };
    std::shared_ptr<std::vector<std::shared_ptr<Slot>>> slots_ =
        std::make_shared<std::vector<std::shared_ptr<Slot>>>();
    std::vector<Subscription> kept_;
};

}  // namespace bix
