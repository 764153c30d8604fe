#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// A row of bars (each a drawing with a scale tween) whose lengths are their x scales, tweened to the
// values: 100 is a full bar of `max_scale`. The evolution views write `values` and set `updateBars`.
class SVGbarChart : public Component {
public:
    std::vector<Ref<GameObject>> bars;
    std::vector<float> values;  // one a bar; 100 means full length
    float max_scale = 1;
    Color chart_color = Color::white();
    bool updateBars = false;  // the next frame updates the chart and clears it

    // The x scale of a bar for a value. A value below 0 or not a number draws no bar (a negative
    // scale would flip the bar's drawing to the other side of its base); above 100 draws a full one.
    static float BarLength(float value, float maxScale);

    // Where each of `count` bars stands along a row `width` long: equal slots from 0, each bar centred
    // in its own and `share` of it thick (share kept within 0..1), so the bars read as bars whatever
    // their number. A row that is not a length (0, below 0, not a number) gives bars of no thickness.
    struct Slot {
        float centre = 0, thickness = 0;
    };
    static std::vector<Slot> Slots(size_t count, float width, float share);

    void Start() override;
    void Update() override;
    void UpdateChart();
};

}  // namespace bix
