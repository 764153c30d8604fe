// The chart widgets: bar lengths, where a line's points stand through each kind of animation, and the
// components over frames, on the series that break charts (empty, one point, equal x, a zero maximum).
#include <cmath>

#include "platform/anim/TweenScale.h"
#include "platform/render/Sprite.h"
#include "platform/render/Stroke.h"
#include "stats/charts/SVGbarChart.h"
#include "stats/charts/SVGlineChart.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

// A value is a percentage of maxScale, held between empty and full: 50 with a scale of 2 gives 1,
// and 42 with a scale of 1 gives 0.42. NaN in either argument gives 0, so it can't spread into a
// bar's transform.
TEST(BarChart, Lengths) {
    const float nan = std::nanf("");
    struct Case {
        float value, maxScale, want;
    } cases[] = {
        {0, 2, 0},      {50, 2, 1},   {100, 2, 2},
        {42, 1, 0.42f}, {-3, 2, 0},  // a negative reply draws no bar, never one flipped to the other side
        {150, 2, 2},                 // past full is full
        {nan, 2, 0},    {50, nan, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SVGbarChart::BarLength(c.value, c.maxScale), c.want) << c.value;
}

// The row is cut into count equal slots with a bar centred in each, and share is the part of its
// slot a bar covers, held to 0..1. Four bars in 200 get slots of 50: centres at 25, 75, 125 and
// 175, and a thickness of 50 * 0.6 = 30.
TEST(BarChart, SlotsShareTheRow) {
    const float nan = std::nanf("");
    using Slot = SVGbarChart::Slot;
    struct Case {
        const char* what;
        size_t count;
        float width, share;
        // Left empty for the twenty-bar case, which the loop checks by worked positions and then
        // skips past the comparison with want.
        std::vector<Slot> want;
    } cases[] = {
        {"no bars", 0, 860, 0.7f, {}},
        {"one bar fills the middle of the row", 1, 100, 0.5f, {{50, 50}}},
        {"four bars, each centred in a quarter", 4, 200, 0.6f, {{25, 30}, {75, 30}, {125, 30}, {175, 30}}},
        {"twenty weeks in 860: slots of 43, bars of 30.1", 20, 860, 0.7f, {}},
        {"a share past 1 is the whole slot", 2, 10, 3, {{2.5f, 5}, {7.5f, 5}}},
        {"a share below 0 is no bar", 2, 10, -1, {{2.5f, 0}, {7.5f, 0}}},
        {"a row of no length gives no thickness", 2, 0, 0.7f, {{0, 0}, {0, 0}}},
        {"a row that is not a number gives no thickness", 1, nan, 0.7f, {{0, 0}}},
    };
    for (const Case& c : cases) {
        const auto got = SVGbarChart::Slots(c.count, c.width, c.share);
        ASSERT_EQ(got.size(), c.count) << c.what;
        if (c.count == 20) {  // spot checks of the evolution charts' row
            EXPECT_FLOAT_EQ(got.front().centre, 21.5f) << c.what;
            EXPECT_FLOAT_EQ(got.back().centre, 838.5f) << c.what;
            EXPECT_NEAR(got[7].thickness, 30.1f, 1e-4f) << c.what;
            // Half a gap (6.45) between the row's ends and the outer bars; the months' ticks, every 172,
            // fall in the gap between a month's last week and the next one's first.
            EXPECT_NEAR(got.front().centre - got.front().thickness / 2, 6.45f, 1e-3f) << c.what;
            EXPECT_NEAR(got.back().centre + got.back().thickness / 2, 853.55f, 1e-3f) << c.what;
            for (size_t week : {4u, 8u, 12u, 16u}) {
                // Four weeks make a month, so week 4 gives a tick at 172. Bar 3 is centred at
                // 150.5 and ends 15.05 further, at 165.55; bar 4 starts at 193.5 - 15.05 = 178.45.
                // Both edges lie 6.45 from the tick.
                const float tick = 43.0f * static_cast<float>(week);
                EXPECT_NEAR(got[week - 1].centre + got[week - 1].thickness / 2, tick - 6.45f, 1e-3f) << week;
                EXPECT_NEAR(got[week].centre - got[week].thickness / 2, tick + 6.45f, 1e-3f) << week;
            }
            continue;
        }
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].centre, c.want[i].centre) << c.what << " bar " << i;
            EXPECT_FLOAT_EQ(got[i].thickness, c.want[i].thickness) << c.what << " bar " << i;
        }
    }
}

using Mode = SVGlineChart::Mode;
// The input and outcome of one Place call: before holds the values a morph starts from, t the
// animation's progress, xo and yo the factors from data to drawing units, and front the x a reveal
// reaches at t = 1.
struct PlaceCase {
    const char* what;
    std::vector<Vector2> data, before;
    float t;
    Mode mode;
    float xo, yo, front;
    std::vector<Vector2> want;
    bool visible;
};

TEST(LineChart, PointsThroughAnAnimation) {
    const std::vector<Vector2> peak{{0, 0}, {10, 100}, {20, 0}};
    // Grow multiplies the scaled height by t. Reveal cuts the line at front * t: 20 * 0.25 = 5,
    // where the line from (0, 0) to (10, 100) is at 50. Morph blends the old height into the new:
    // at 0.25, going from 0 to 100 gives 25 and from 100 to 0 gives 75.
    const PlaceCase cases[] = {
        {"the end puts every point at its scaled value",
         peak,
         {},
         1,
         Mode::Grow,
         2,
         0.5f,
         40,
         {{0, 0}, {20, 50}, {40, 0}},
         true},
        {"growth halfway is half height",
         peak,
         {},
         0.5f,
         Mode::Grow,
         1,
         1,
         20,
         {{0, 0}, {10, 50}, {20, 0}},
         true},
        {"a reveal stacks the points beyond the front on it, on the line",
         peak,
         {},
         0.25f,
         Mode::Reveal,
         1,
         1,
         20,
         {{0, 0}, {5, 50}, {5, 50}},
         true},
        {"a reveal hides a line until the front passes its first point",
         {{10, 5}, {20, 5}},
         {},
         0.25f,
         Mode::Reveal,
         1,
         1,
         20,
         {{10, 5}, {20, 5}},
         false},
        {"a reveal of equal x values has no slope to divide by",
         {{0, 0}, {5, 10}, {5, 30}, {5, 60}},
         {},
         0.1f,
         Mode::Reveal,
         1,
         1,
         20,
         {{0, 0}, {2, 4}, {2, 4}, {2, 4}},
         true},
        {"a morph moves from the values shown before",
         {{0, 100}, {10, 0}},
         {{0, 0}, {10, 100}},
         0.25f,
         Mode::Morph,
         1,
         1,
         10,
         {{0, 25}, {10, 75}},
         true},
        {"a morph grows a point that had no value before from 0",
         {{0, 100}, {10, 40}},
         {{0, 0}},
         0.5f,
         Mode::Morph,
         1,
         1,
         10,
         {{0, 50}, {10, 20}},
         true},
        {"an empty series places nothing", {}, {}, 0.5f, Mode::Reveal, 1, 1, 10, {}, false},
        {"a single point grows", {{3, 8}}, {}, 0.5f, Mode::Grow, 1, 1, 10, {{3, 4}}, true},
        {"a zero scale (a maximum of 0) keeps every point at the origin line",
         {{3, 8}},
         {},
         1,
         Mode::Grow,
         0,
         0,
         10,
         {{0, 0}},
         true},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        SVGlineChart::Frame f = SVGlineChart::Place(c.data, c.before, c.t, c.mode, c.xo, c.yo, c.front);
        // A hidden line still gets its points placed, so they are compared even when visible is
        // false.
        EXPECT_EQ(f.visible, c.visible);
        ASSERT_EQ(f.points.size(), c.want.size());
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_NEAR(f.points[i].x, c.want[i].x, 1e-4f) << i;
            EXPECT_NEAR(f.points[i].y, c.want[i].y, 1e-4f) << i;
        }
    }
    // Scale is length divided by maximum, 600 / 20 = 30. A maximum of 0 or NaN gives 0, which
    // Place turns into points at the origin, as the last case above shows.
    EXPECT_EQ(SVGlineChart::Scale(600, 0), 0);
    EXPECT_EQ(SVGlineChart::Scale(600, std::nanf("")), 0);
    EXPECT_FLOAT_EQ(SVGlineChart::Scale(600, 20), 30);
}

using Charts = EngineTest;

TEST_F(Charts, ABarChartPadsItsValuesAndTweensEveryBarToItsValueInTheChartColour) {
    GameObject& root = world().Create("Chart");
    SVGbarChart& chart = root.Add<SVGbarChart>();
    chart.max_scale = 2;
    chart.chart_color = Color(1, 0, 0, 1);
    for (int i = 0; i < 20; ++i) {
        GameObject& bar = world().Create("Bar" + std::to_string(i), &root.transform());
        // The length starts at 1 and the thickness at 3, so the checks below can tell an emptied
        // bar from an untouched one and see that y isn't reset.
        bar.transform().localScale = Vector3(1, 3, 1);
        bar.Add<Sprite>("ui/button.svg", Vector2{10, 10});
        chart.bars.push_back(Ref<GameObject>(&bar));
    }
    Frames(1);
    ASSERT_EQ(chart.values.size(), 20u);
    for (float v : chart.values) EXPECT_EQ(v, 0);
    EXPECT_EQ(chart.bars[0]->transform().localScale.x, 0) << "bars start empty";
    EXPECT_EQ(chart.bars[0]->transform().localScale.y, 3) << "their thickness stays";

    chart.values[0] = 50;
    chart.values[19] = -3;
    // New values are picked up through this flag, which the chart itself has cleared by the time
    // the tweens are over.
    chart.updateBars = true;
    Frames(120);  // the tweens run their second
    EXPECT_FALSE(chart.updateBars);
    EXPECT_NEAR(chart.bars[0]->transform().localScale.x, 1, 1e-4f);
    EXPECT_EQ(chart.bars[19]->transform().localScale.x, 0);
    EXPECT_EQ(chart.bars[1]->transform().localScale.x, 0);
    EXPECT_EQ(chart.bars[0]->transform().localScale.y, 3);
    // Bar 5 still has the padded value 0, yet it is coloured too: the colour doesn't depend on
    // having a length.
    EXPECT_TRUE(chart.bars[5]->GetComponent<Sprite>()->color == Color(1, 0, 0, 1));
}

TEST_F(Charts, ALineChartBuildsItsLinesAnimatesOnceAndRests) {
    GameObject& root = world().Create("Line chart");
    // Kept inactive while its fields are filled, so that the chart doesn't start before its size,
    // lines and axis are in place.
    root.SetActive(false);
    SVGlineChart& chart = root.Add<SVGlineChart>();
    chart.size = {600, 400};
    chart.max_values = {20, 100};
    chart.anim_time = 0.5f;
    // The empty first member is the renderer, which the chart creates itself once it runs.
    chart.lines.push_back({{}, {{0, 0}, {10, 50}, {20, 100}}, Color(0, 0, 1, 1)});
    chart.lines.push_back({{}, {}, Color(0, 1, 0, 1)});  // a series with no points yet
    GameObject& axis = world().Create("Axis", &root.transform());
    chart.Axis = Ref<Stroke>(&axis.Add<Stroke>());
    root.SetActive(true);
    Frames(3);
    ASSERT_TRUE(chart.lines[0].renderer);
    EXPECT_TRUE(chart.lines[0].renderer->color == Color(0, 0, 1, 1));
    EXPECT_TRUE(chart.enabled()) << "still animating";
    // The last point ends at 100 * 4 = 400, so a lower height means the animation is under way.
    EXPECT_LT(chart.lines[0].renderer->points[2].y, 400);
    ASSERT_EQ(chart.Axis->points.size(), 3u);
    // The axis reaches a tenth past the chart's size: 400 * 1.1 = 440 upwards and 600 * 1.1 = 660
    // across.
    EXPECT_FLOAT_EQ(chart.Axis->points[0].y, 440);
    EXPECT_FLOAT_EQ(chart.Axis->points[2].x, 660);

    Frames(40);
    EXPECT_FALSE(chart.enabled()) << "rests once the animation is over";
    const auto& end = chart.lines[0].renderer->points;
    ASSERT_EQ(end.size(), 3u);
    // The factors are 600 / 20 = 30 across and 400 / 100 = 4 up, so (10, 50) lands on (300, 200).
    EXPECT_FLOAT_EQ(end[1].x, 300);
    EXPECT_FLOAT_EQ(end[1].y, 200);
    EXPECT_FLOAT_EQ(end[2].y, 400);
    // One entry per line, the empty series included, so that indexes in prev and lines match.
    ASSERT_EQ(chart.prev.size(), 2u);
    EXPECT_EQ(chart.prev[0].size(), 3u) << "the next animation starts from what is shown";
    EXPECT_TRUE(chart.lines[1].renderer->points.empty());
}

}  // namespace
}  // namespace bix::test
