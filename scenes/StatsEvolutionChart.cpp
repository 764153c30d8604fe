/*
 * Builds the parts a week chart view is put together from: the frame, axes, bars, month ticks and
 * labels, loading mark and choice marker. The chart parts take their x positions from kPlotLeft
 * and kPlotRight, so they line up when their parent nodes share the same x. Height and direction
 * come from the caller, and Axes and Bars take theirs separately, which lets a view use a
 * different scale for each. The sorting orders stack the chart: grid lines at 21, bars at 22, base
 * line and ticks at 23.
 */
#include "scenes/StatsEvolutionChart.h"

#include <string>

#include "platform/render/Stroke.h"
#include "platform/ui/Button.h"
#include "scenes/MenuKit.h"
#include "scenes/StatsArt.h"
#include "stats/compare/CompareMath.h"

namespace bix::evochart {
namespace {
using namespace menukit;
constexpr float kFrameW = 1000, kFrameH = 1380;
}  // namespace

// The row is 860 wide, so 20 weeks give slots of 43 and a share of 0.7 gives bars about 30 thick.
// The trend line takes its ends from these same slots, which keeps it on the bars' middles.
std::vector<SVGbarChart::Slot> WeekSlots() {
    return SVGbarChart::Slots(EvolutionMath::kPoints, kPlotRight - kPlotLeft, kBarShare);
}

Stroke& Line(Transform& parent, const char* name, Vector2 from, Vector2 to, float width, Color c, int order,
             int layer) {
    // The node stays at its parent's origin, so both points are in the parent's coordinates.
    auto& s = Node(name, parent, {0, 0}).Add<Stroke>();
    s.points = {from, to};
    s.width = width;
    s.color = c;
    s.sortingOrder = order;
    s.sortingLayer = layer;
    return s;
}

Label& Frame(GameObject& view, std::function<void()> back, int L) {
    statsart::Stretch(view, "ui/panel.svg", {kFrameW, kFrameH}, "#FFFFFF", 20, L, 80);
    Tap(view, {kFrameW, kFrameH}, 20, L);  // a tap on the frame stays on it
    GameObject& b = Node("Back", view.transform(), {-410, 600});
    Art(b, "ui/button_round.svg", {110, 110}, 21, L).color = Color::FromHex(kPurple);
    Art(Node("Icon", b.transform(), {0, 2}), "Menu/Card/sign_less.svg", {70, 70}, 22, L);
    statsart::OnTap(b, {120, 120}, 23, L, std::move(back));
    Label& title = Text(Node("Title", view.transform(), {40, 600}), "", 44, kInk, 21, L, true);
    FitIn(title, 760, 60);
    title.richText = false;
    return title;
}

std::array<Ref<Label>, 3> Axes(Transform& plot, float height, float direction, int L) {
    std::array<Ref<Label>, 3> axis;
    for (size_t i = 0; i < axis.size(); ++i) {
        // With height 640 and direction 1, the values 0, 50 and 100 land at y 0, 320 and 640;
        // direction -1 mirrors them below the base line.
        const float y = direction * height * static_cast<float>(i) / 2.0f;
        if (i > 0)
            Line(plot, i == 1 ? "GridMiddle" : "GridTop", {kPlotLeft, y}, {kPlotRight, y}, 3, kGrid, 21, L);
        Label& l = Text(Node("Axis" + std::to_string(i), plot, {kPlotLeft - 12, y}), std::to_string(50 * i),
                        30, kInkSoft, 21, L, true);
        l.align = Label::Align::Right;
        l.pivot = {1, 0.5f};
        axis[i] = l;
    }
    Line(plot, "Base", {kPlotLeft, 0}, {kPlotRight, 0}, 6, kInk, 23, L);
    return axis;
}

SVGbarChart& Bars(Transform& plot, float height, float direction, int L) {
    GameObject& bars = Node("Bars", plot, {kPlotLeft, 0});
    auto& chart = bars.Add<SVGbarChart>();
    chart.max_scale = height;
    const auto slots = WeekSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        GameObject& bar = Node("Bar" + std::to_string(i), bars.transform(), {slots[i].centre, 0});
        // The quarter turn points the bar's x axis up or down, and the pivot at its left end keeps
        // its foot on the base line while the x scale changes.
        bar.transform().localEulerAngles = Vector3(0, 0, 90 * direction);  // its length, the x scale
        Sprite& s = Art(bar, "Stats/chart_bar.svg", {1, slots[i].thickness}, 22, L);
        s.preserveAspect = false;
        s.pivot = {0, 0.5f};
        chart.bars.emplace_back(bar);
    }
    return chart;
}

void MonthTicks(Transform& plot, float direction, int L) {
    const float block = (kPlotRight - kPlotLeft) / EvolutionMath::kMonths;
    for (size_t i = 0; i < 6; ++i) {
        // Index 0 closes the row and the others run right to left: with five blocks of 172, index
        // 1 stands at 278 and index 5 at kPlotLeft. MonthLabels uses the same order.
        const float tick = i == 0 ? kPlotRight : kPlotLeft + block * static_cast<float>(5 - i);
        Line(plot, ("Tick" + std::to_string(i)).c_str(), {tick, 0}, {tick, 22 * direction}, 4, kInk, 23, L);
    }
}

std::array<Ref<Label>, 6> MonthLabels(Transform& parent, float y, int L) {
    std::array<Ref<Label>, 6> months;
    const float block = (kPlotRight - kPlotLeft) / EvolutionMath::kMonths;
    for (size_t i = 0; i < months.size(); ++i) {
        // Labels 0 and 1 share the last block, so each is held to less than half of it: label 1
        // runs from 288 to at most 354, and label 0 from 374 at the earliest to 440.
        const float x = i == 0 ? kPlotRight - 10 : kPlotLeft + block * static_cast<float>(5 - i) + 10;
        Label& m = Text(Node("Month" + std::to_string(i), parent, {x, y}), "", 30, kInk, 21, L, true);
        FitIn(m, block / 2 - 20, 44);
        m.align = i == 0 ? Label::Align::Right : Label::Align::Left;
        m.pivot = {i == 0 ? 1.0f : 0.0f, 0.5f};
        months[i] = m;
    }
    return months;
}

GameObject& Loading(Transform& parent, Vector2 pos, int L) {
    GameObject& load = Node("Loading", parent, pos);
    Art(load, "Menu/Card/loading.svg", {160, 160}, 30, L);
    Term(Node("Caption", load.transform(), {0, -130}), "Evo/loading", 36, kInkSoft, 30, L, true);
    load.SetActive(false);
    return load;
}

GameObject& Marker(Transform& parent, int L) {
    GameObject& sq = Node("Selected", parent, {0, 0});
    // Order 21 keeps the marker above the panel at 20 and behind the choices' drawings at 22.
    Art(sq, "ui/button_round.svg", {140, 140}, 21, L).color = Color::FromHex(kPurple);
    return sq;
}

}  // namespace bix::evochart
