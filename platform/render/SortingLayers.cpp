/*
 * Keeps a process-wide table from layer name to order value, searched linearly by exact name.
 */
#include "platform/render/SortingLayers.h"

#include <utility>

namespace bix {
namespace {
// Built on first call, so it is ready even for use during static initialisation.
std::vector<std::pair<std::string, int>>& Table() {
    static std::vector<std::pair<std::string, int>> t = {
        {"Background", -1}, {"Default", 0}, {"Foreground", 1}, {"Overlay", 2}};
    return t;
}
}  // namespace

int SortingLayers::Value(std::string_view name) {
    for (auto& [n, v] : Table())
        if (n == name) return v;
    return 0;
}

// Redefining a name changes its value in place, so Names() keeps first-defined order.
void SortingLayers::Define(std::string name, int value) {
    for (auto& [n, v] : Table())
        if (n == name) {
            v = value;
            return;
        }
    Table().emplace_back(std::move(name), value);
}

std::vector<std::string> SortingLayers::Names() {
    std::vector<std::string> out;
    for (auto& [n, v] : Table()) out.push_back(n);
    return out;
}

}  // namespace bix
