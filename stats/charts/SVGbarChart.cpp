/*
 * Turns values from 0 to 100 into bar lengths by tweening each bar's x scale. Bars start flat, and
 * a raised flag makes the next frame start the tweens once.
 */
#include "stats/charts/SVGbarChart.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/render/Drawable.h"

namespace bix {

float SVGbarChart::BarLength(float value, float maxScale) {
    if (!std::isfinite(value) || !std::isfinite(maxScale)) return 0;
    return std::clamp(value, 0.0f, 100.0f) / 100.0f * maxScale;
}

// For 4 bars, a width of 200 and a share of 0.5, each slot is 50 long, the bars are 25 thick and
// the centres are 25, 75, 125 and 175.
std::vector<SVGbarChart::Slot> SVGbarChart::Slots(size_t count, float width, float share) {
    std::vector<Slot> out(count);
    if (count == 0 || !std::isfinite(width) || width <= 0) return out;
    const float slot = width / static_cast<float>(count);
    const float thickness = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) * slot : 0;
    for (size_t i = 0; i < count; ++i) out[i] = {slot * (static_cast<float>(i) + 0.5f), thickness};
    return out;
}

void SVGbarChart::Start() {
    for (const Ref<GameObject>& bar : bars)
        if (GameObject* go = bar.get()) {
            Vector3& s = go->transform().localScale;
            s = Vector3(0, s.y, 0);
        }
    // Only fills up a short list with zeros; values already written are kept.
    if (values.size() < bars.size()) values.resize(bars.size(), 0);
}

void SVGbarChart::Update() {
    if (!updateBars) return;
    UpdateChart();
    updateBars = false;
}

void SVGbarChart::UpdateChart() {
    for (size_t i = 0; i < bars.size(); ++i) {
        GameObject* go = bars[i].get();
        if (!go) continue;
        const Vector3 now = go->transform().localScale;
        const float value = i < values.size() ? values[i] : 0;
        TweenScale* tween = go->GetComponent<TweenScale>();
        if (!tween) tween = &go->Add<TweenScale>();
        // Starting from the present scale lets a change that comes in mid-tween go on from where
        // the bar stands.
        tween->from = now;
        tween->to = Vector3(BarLength(value, max_scale), now.y, 0);
        tween->ResetToBeginning();
        tween->PlayForward();
        if (auto* art = go->GetComponent<Drawable>()) art->color = chart_color;
    }
}

}  // namespace bix
