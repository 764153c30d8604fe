#pragma once
// The mood tab of the statistics: for each of the three mood scales, how many of the player's answers
// fell on each side, with a percentage and a bar each.
//
// Each showing of the tab asks "/Globales/getfeels" for every pack not loaded yet, all at once. A pack
// counts as loaded only when its reply reads; the content shows once all three have. A failed pack
// shows the error panel with a retry (never an empty block passed off as "no answers"), and hiding
// the tab stops what is still on its way.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "stats/compare/CompareMath.h"

namespace bix {

class GameObject;
class Label;

class StatsEmotions : public Component {
public:
    // The blocks top to bottom: sad or happy (pack 1), angry or relaxed (pack 3), tired or energetic
    // (pack 2).
    static constexpr std::array<int, 3> kBlockPack{1, 3, 2};

    struct Side {
        Ref<Label> percent, number;
        Ref<GameObject> bar;  // its x scale is the side's share; the drawing grows away from the middle
    };
    struct Block {
        Side negative, positive;
        Ref<Label> answers;
    };
    std::array<Block, 3> blocks;
    Ref<GameObject> CONTENT, EVOLUTION, LOAD, error;
    float barTime = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Open();   // back from the mood evolution
    void Retry();  // the packs that failed, again
    bool loaded(int block) const { return loaded_[static_cast<size_t>(block)]; }
    bool failed() const { return failed_; }
    // What a block shows for a pack's answers; public for tests.
    void Fill(int block, const MoodCount& count);

private:
    void Load();
    void Refresh();
    Routine GetFeels(int block, uint64_t generation);
    std::array<bool, 3> loaded_{};
    bool failed_ = false;
    uint64_t generation_ = 0;
};

}  // namespace bix
