#pragma once
#include <functional>
#include <vector>

namespace bix {

class Transform;

// How grids and tables order their children.
enum class LayoutSorting { ChildOrder, Name, Custom };

// Active children of a parent in the chosen order (names compare as text, ties keep child order).
std::vector<Transform*> SortedChildren(const Transform& parent, LayoutSorting sorting, bool hideInactive,
                                       const std::function<bool(Transform*, Transform*)>& custom);

}  // namespace bix
