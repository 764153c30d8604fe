/*
 * Turns a level into the make-up of a tree and answers which ornaments are alike, working on plain
 * numbers without any scene objects. A ladder row is looked up first and then cut to the shapes,
 * colours and slots that exist; timing and hits follow from the result. An ornament is one
 * integer, its kind, so being twins is plain equality.
 */
#include "minigames/treedecor/TreeDecorRules.h"

#include <algorithm>
#include <array>
#include <set>

namespace bix {
namespace {

struct Row {
    int items, dups, shapes, colors, trees;
};
// By level; the last row holds for every level above it.
constexpr std::array<Row, 33> kLadder = {{
    {1, 1, 2, 2, 1},   {2, 1, 2, 2, 2},   {3, 2, 3, 3, 2},     {4, 3, 3, 3, 2},   {4, 3, 4, 4, 2},
    {5, 4, 4, 4, 2},   {5, 4, 5, 5, 2},   {6, 4, 5, 5, 2},     {6, 5, 5, 5, 2},   {6, 5, 6, 6, 2},
    {7, 5, 6, 6, 2},   {7, 5, 7, 7, 2},   {8, 5, 7, 7, 2},     {8, 6, 7, 8, 2},   {9, 6, 7, 8, 2},
    {10, 6, 7, 8, 2},  {11, 7, 7, 8, 2},  {12, 8, 7, 8, 2},    {12, 9, 7, 8, 2},  {13, 9, 7, 8, 2},
    {14, 9, 7, 8, 2},  {15, 10, 7, 8, 2}, {16, 10, 7, 8, 2},   {17, 11, 7, 8, 2}, {18, 11, 7, 8, 2},
    {19, 12, 7, 8, 2}, {20, 12, 7, 8, 2}, {21, 13, 7, 8, 2},   {22, 14, 7, 8, 3}, {23, 14, 7, 8, 3},
    {24, 15, 7, 8, 3}, {25, 15, 7, 8, 3}, {27, 15, 10, 10, 7},
}};

}  // namespace

// Level 33 and up stay on the last row. Up to level 1 the tree keeps to one shape, so only the
// colour has to be compared.
TreeBalance TreeDecorRules::Balance(int nivel) {
    // Levels 0 and 1 share the first row.
    const int i = std::clamp(nivel - 1, 0, static_cast<int>(kLadder.size()) - 1);
    const Row& r = kLadder[static_cast<size_t>(i)];
    return {r.items, r.dups, r.shapes, r.colors, r.trees, nivel <= 1};
}

// The order counts: shapes and colours are cut first because they limit the kinds, and items
// before repeats because repeats get the slots left over. The last row with 7 shapes, 8 colours
// and 30 slots keeps 27 items, but its 15 repeats become 3.
TreeBalance TreeDecorRules::Fit(TreeBalance b, int shapes, int colors, int slots) {
    b.no_shapes = std::clamp(b.no_shapes, 1, std::max(shapes, 1));
    b.no_colors = std::clamp(b.no_colors, 1, std::max(colors, 1));
    const int kinds = b.same_shape ? b.no_colors : b.no_shapes * b.no_colors;
    // One slot is held back so that at least one repeat fits.
    b.no_items = std::clamp(b.no_items, 1, std::max(1, std::min(kinds, slots - 1)));
    b.no_dups = std::clamp(b.no_dups, 1, std::max(1, slots - b.no_items));
    return b;
}

// Shares about 3.4 seconds among the repeats of a tree: 1 repeat gives 3.5 s, 4 give about 0.93 s
// each.
float TreeDecorRules::HitSeconds(int no_dups) {
    return 3.428f / static_cast<float>(std::max(no_dups, 1)) + 0.072f;
}

// Grows by 0.07 s a level: 1.7 s at level 10.
float TreeDecorRules::ErrorSeconds(int nivel) {
    return 0.07f * static_cast<float>(nivel) + 1;
}

// colors is the full list size and sets the step between shapes; no_colors only limits which are
// listed. Two shapes and two of 8 colours give 0, 1, 8 and 9.
std::vector<int> TreeDecorRules::Kinds(int no_shapes, int no_colors, int colors) {
    std::vector<int> out;
    for (int s = 0; s < no_shapes; ++s)
        for (int c = 0; c < no_colors; ++c) out.push_back(Kind(s, c, colors));
    return out;
}

bool TreeDecorRules::HasTwin(const std::vector<int>& ids, int index) {
    if (index < 0 || index >= static_cast<int>(ids.size())) return false;
    for (int i = 0; i < static_cast<int>(ids.size()); ++i)
        if (i != index && ids[static_cast<size_t>(i)] == ids[static_cast<size_t>(index)]) return true;
    return false;
}

// A failed insert means the kind was seen before, so the search ends at the first repeat.
bool TreeDecorRules::AnyPair(const std::vector<int>& ids) {
    std::set<int> seen;
    for (int id : ids)
        if (!seen.insert(id).second) return true;
    return false;
}

}  // namespace bix
