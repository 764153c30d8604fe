#pragma once
#include <vector>

namespace bix {

// How one tree is decorated.
struct TreeBalance {
    int no_items = 1;   // distinct ornaments
    int no_dups = 1;    // repeats
    int no_shapes = 2;  // the first shapes that may be used
    int no_colors = 2;  // the first colours that may be used
    int no_tree = 1;    // trees per level
    bool same_shape = true;
    bool operator==(const TreeBalance&) const = default;
};

// The tree rules: the difficulty ladder, the timing, the kinds a tree draws from and the twin checks.
class TreeDecorRules {
public:
    static TreeBalance Balance(int nivel);
    // The ladder's counts cut to what the editor lists and the slots can hold: never more shapes or
    // colours than drawn, never more distinct ornaments than kinds, never more ornaments than slots.
    static TreeBalance Fit(TreeBalance b, int shapes, int colors, int slots);
    static int HitsNeeded(const TreeBalance& b) { return b.no_dups * b.no_tree; }
    static float HitSeconds(int no_dups);
    static float ErrorSeconds(int nivel);
    // The kind of an ornament: colour index + shape index x the number of colours.
    static int Kind(int shape, int color, int colors) { return color + shape * colors; }
    // Every kind a mixed tree may draw: shapes below no_shapes with colours below no_colors.
    static std::vector<int> Kinds(int no_shapes, int no_colors, int colors);
    // Whether some other entry than ids[index] has the same kind.
    static bool HasTwin(const std::vector<int>& ids, int index);
    // Whether any two entries share a kind.
    static bool AnyPair(const std::vector<int>& ids);
};

}  // namespace bix
