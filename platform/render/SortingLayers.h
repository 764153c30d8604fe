#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// Named sorting layers; a drawable's layer value orders it before its sorting order does.
// The defaults are Background (-1), Default (0), Foreground (1) and Overlay (2).
class SortingLayers {
public:
    static int Value(std::string_view name);  // 0 (Default) for an unknown name
    static void Define(std::string name, int value);
    static std::vector<std::string> Names();
};

}  // namespace bix
