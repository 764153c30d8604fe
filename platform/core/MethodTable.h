/*
 * Lets a component's methods be called by string. Entry wraps member functions of different
 * signatures in the one Fn type, and Of gathers the entries into a table. Find then looks a name
 * up there and along the chain of base tables.
 */
#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bix {

class Component;
class Routine;

// The methods a component lets others call by name (delayed calls, messages, animation events, buttons).
class MethodTable {
public:
    using Fn = std::function<void(Component&, std::optional<int>)>;

    // A missing argument becomes 0, or false for a bool method. The static_cast is unchecked, so
    // the component passed in must really be a T.
    template <class T>
    struct Entry {
        std::string name;
        Fn fn;
        Entry(const char* n, void (T::*m)())
            : name(n), fn([m](Component& c, std::optional<int>) { (static_cast<T&>(c).*m)(); }) {}
        Entry(const char* n, void (T::*m)(int))
            : name(n),
              fn([m](Component& c, std::optional<int> a) { (static_cast<T&>(c).*m)(a.value_or(0)); }) {}
        Entry(const char* n, void (T::*m)(bool))
            : name(n),
              fn([m](Component& c, std::optional<int> a) { (static_cast<T&>(c).*m)(a.value_or(0) != 0); }) {}
        Entry(const char* n, Routine (T::*m)());
    };

    MethodTable() = default;

    // Only the pointer to base is kept, so base must outlive the table.
    template <class T>
    static MethodTable Of(std::initializer_list<Entry<T>> entries, const MethodTable* base = nullptr) {
        MethodTable t;
        t.base_ = base;
        for (auto& e : entries) t.entries_.emplace_back(e.name, e.fn);
        return t;
    }

    // Own entries are searched first, so a name listed here hides the same name in the base.
    const Fn* Find(std::string_view name) const {
        for (auto& [n, fn] : entries_)
            if (n == name) return &fn;
        return base_ ? base_->Find(name) : nullptr;
    }

    static const MethodTable& Empty() {
        static const MethodTable t;
        return t;
    }

private:
    std::vector<std::pair<std::string, Fn>> entries_;
    const MethodTable* base_ = nullptr;
};

}  // namespace bix
