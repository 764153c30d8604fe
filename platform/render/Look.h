#pragma once
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace bix {

// The bytes a drawable's picture depends on this frame. Two frames whose looks agree draw the same
// pixels, so a window can skip the second (see Renderer::Prepare); anything a drawable shows must be
// put here, or the still screen goes stale.
class Look {
public:
    template <class T>
    void Put(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const char*>(&v);
        bytes_.append(p, sizeof v);
    }
    void Put(const std::string& s) {
        Put(s.size());
        bytes_.append(s);
    }
    template <class T>
    void PutAll(const std::vector<T>& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Put(v.size());
        if (!v.empty()) bytes_.append(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
    }
    const std::string& bytes() const { return bytes_; }
    void Clear() { bytes_.clear(); }

private:
    std::string bytes_;
};

}  // namespace bix
