#pragma once
#include <string>
#include <vector>

#include "core/ui/AudioController.h"
#include "game/gameplay/GameControllerClass.h"
#include "minigames/treedecor/TreeDecorRules.h"
#include "platform/core/Color.h"

namespace bix {

class Animator;
class AudioPlayThese;
class DecorItem;

// The spot-the-repeat game: ornaments hang on a tree, some of them twice or more; tapping one that has
// a twin drops it. When no two alike are left the tree is cleared and decorated again.
class TreeDecor : public GameControllerClass {
public:
    static inline Ref<TreeDecor> _tree;

    std::vector<std::string> shapes;  // drawings, tinted by the colour
    std::vector<Color> colors;
    std::vector<Ref<DecorItem>> pool;
    std::vector<Ref<DecorItem>> apool;  // still in play on this tree
    std::vector<Ref<DecorItem>> dpool;  // the repeats of this tree
    int no_items = 1, no_dups = 1;
    int no_shapes = 2, no_colors = 2;
    bool same_color = false, same_shape = true;
    int no_tree = 1;
    Ref<Animator> tree, treebix;
    std::vector<Clip> hit_snds, error_snds;
    Ref<AudioPlayThese> shake_snds;

    void CheckInput(DecorItem& item);
    void LvlStart();
    void LvlShake();
    void LvlRemove();
    void Balance();

    bool inPlay(const DecorItem& item) const;
    // Whether a tapped ornament would count: it is in play and another in play shares its kind.
    bool HasTwin(const DecorItem& item) const;

    void Start() override;
    const MethodTable& Methods() const override;

private:
    std::vector<int> PlayIds() const;
    void Decorate(DecorItem& item, int shape, int color);
    void PlayRandom(const std::vector<Clip>& clips);
};

}  // namespace bix
