#pragma once
// The mood evolution: week by week over the last five months, the share of one scale's answers on
// each side, the negative side on the top chart and the positive one on the bottom chart.
//
// A selection loads 20 weeks, one request after the other ("/Evo/evofeels"), oldest first. Only one
// load runs: a new selection stops the one before, so the charts and the marked button always show
// the same scale. A week whose request fails stops the load and says so, with a retry; the charts keep
// what they showed before and are drawn only from a load that read every week.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "stats/compare/CompareMath.h"

namespace bix {

class GameObject;
class Label;
class SVGbarChart;

class MoodEvolution : public Component {
public:
    Ref<Label> title;
    Ref<SVGbarChart> top_chart, bot_chart;
    Ref<GameObject> LOAD, PROFILE, error;
    std::array<Ref<GameObject>, 3> btns;  // packs 1, 2 and 3
    Ref<GameObject> select_square;
    std::array<Ref<Label>, 6> months;
    std::vector<Ref<GameObject>> L_ObjetosCambioActive;  // hidden while a load runs
    int month = 0;                                       // the month labels' current month; 0 reads the clock
    std::array<Color, 3> topColors{}, bottomColors{};    // per pack: the negative side, the positive side

    void Open();   // from the mood tab: pack 1
    void Close();  // back to the mood tab
    void Load_Emo(int pack);
    void Retry();
    int pack() const { return pack_; }
    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    int shown() const { return shown_; }  // the pack the charts show, 0 before any load

    void OnDisable() override;

private:
    Routine Chain(int pack, uint64_t generation);
    void Busy(bool on);
    int pack_ = 1;
    int shown_ = 0;
    bool loading_ = false;
    bool failed_ = false;
    uint64_t generation_ = 0;
};

}  // namespace bix
