/*
 * Lets code hold a pointer that reads as null once its target dies, without owning the target. An
 * Object and the Ref handles to it share one Lifeline: the destructor or MarkDead clears the flag,
 * and Ref::get checks it before giving out the pointer. The flag is a plain bool, so objects and
 * their handles belong on one thread.
 */
#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace bix {

// Shared flag that outlives its object, so handles can tell when the target is gone.
struct Lifeline {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<Lifeline>()) {}
    // A copy would share the flag, and the death of either object would cut off the handles of
    // both.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }
    const std::shared_ptr<Lifeline>& lifeline() const { return life_; }

protected:
    // Makes handles read null ahead of the destructor, while the object still exists in memory.
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Lifeline> life_;
};

class MissingReference : public std::runtime_error {
public:
    MissingReference() : std::runtime_error("access to an object that has been destroyed") {}
};

// Handle to an engine object; reads as null once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : life_(p ? p->lifeline() : nullptr), ptr_(p) {}
    Ref(T& p) : life_(p.lifeline()), ptr_(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : life_(o.lifeline_ptr()), ptr_(o.get()) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throw MissingReference();
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    // Compares through get(), so handles to two different destroyed objects are equal, and both
    // equal nullptr.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    const std::shared_ptr<Lifeline>& lifeline_ptr() const { return life_; }

private:
    std::shared_ptr<Lifeline> life_;
    T* ptr_ = nullptr;
};

}  // namespace bix
