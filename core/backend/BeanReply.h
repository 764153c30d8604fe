#pragma once
#include <optional>
#include <string_view>

namespace bix {

// The reply of "/Presents/cosecha" read with consulta 0: the seconds until the bean is ripe and its
// value plus one. A first field of at most one character means there is no bean.
struct BeanReply {
    double habichuela_time = -1;
    int habichuela_value = -1;

    // nullopt when a bean is announced but its fields do not parse: the caller keeps what it had.
    static std::optional<BeanReply> Parse(std::string_view text);
};

}  // namespace bix
