#include "scenes/StatsEvolutionView.h"

#include <functional>
#include <string>

#include "platform/core/SceneManager.h"
#include "platform/render/Stroke.h"
#include "platform/ui/Button.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuPager.h"
#include "scenes/MenuScroll.h"
#include "scenes/StatsArt.h"
#include "stats/charts/SVGbarChart.h"
#include "stats/charts/SVGlineChart.h"
#include "stats/evolution/WeeklyEvolution.h"
#include "stats/model/Intelligences.h"
#include "stats/screens/Capacities.h"
#include "stats/screens/GameViews.h"
#include "stats/screens/IntelViews.h"

namespace bix {
namespace {
using namespace menukit;

const Color kInk = Color::FromHex("#2B2350");
const Color kInkSoft = Color::FromHex("#5C577A");
const Color kGrid = Color::FromHex("#E3E0F0");
constexpr const char* kPurple = "#8E5BD9";
constexpr float kPlotHeight = 640;  // a bar at the top of the axis
constexpr float kPlotBase = -420;
constexpr float kPlotLeft = -410, kPlotRight = 450;  // the base line; each week has an equal slot of it
constexpr float kBarShare = 0.7f;                    // of its week's slot
constexpr float kChoicesY = 440;

using statsart::OnTap;
using statsart::Stretch;

Stroke& Line(Transform& parent, const char* name, Vector2 from, Vector2 to, float width, Color c, int order,
             int layer) {
    auto& s = Node(name, parent, {0, 0}).Add<Stroke>();
    s.points = {from, to};
    s.width = width;
    s.color = c;
    s.sortingOrder = order;
    s.sortingLayer = layer;
    return s;
}

// The tab's way in: a pill with the chart icon, on the right half of the strip under the list.
void OpenButton(Transform& parent, WeeklyEvolution& evo, int L) {
    GameObject& go = Node("OpenEvolution", parent, {255, -640});
    Stretch(go, "ui/button.svg", {470, 100}, kPurple, 21, L, 64);
    Art(Node("Icon", go.transform(), {-175, 2}), "Stats/evolution.svg", {76, 76}, 22, L);
    Label& c =
        Shadowed(Term(Node("Caption", go.transform(), {40, 6}), "Evo/open", 38, Color::white(), 22, L, true));
    FitIn(c, 320, 56);
    Ref<WeeklyEvolution> self(evo);
    OnTap(go, {470, 100}, 23, L, [self] {
        if (self) self->Open();
    });
}

// The view's frame, title, chart, months, loading, error and "nothing yet" panels; the kind adds its
// buttons at kChoicesY.
template <class View>
View& Frame(GameObject& tab, const char* captionTerm, const char* emptyTerm, int L) {
    GameObject& go = Node("Evolution", tab.transform(), {0, 0});
    auto& evo = go.Add<View>();
    Stretch(go, "ui/panel.svg", {1000, 1380}, "#FFFFFF", 20, L, 80);
    Tap(go, {1000, 1380}, 20, L);  // a tap on the frame stays on it
    Ref<WeeklyEvolution> self(evo);
    GameObject& back = Node("Back", go.transform(), {-410, 600});
    Art(back, "ui/button_round.svg", {110, 110}, 21, L).color = Color::FromHex(kPurple);
    Art(Node("Icon", back.transform(), {0, 2}), "Menu/Card/sign_less.svg", {70, 70}, 22, L);
    OnTap(back, {120, 120}, 23, L, [self] {
        if (self) self->Close();
    });
    Label& title = Text(Node("Title", go.transform(), {40, 600}), "", 44, kInk, 21, L, true);
    FitIn(title, 760, 60);
    title.richText = false;
    evo.title = title;

    GameObject& charts = Node("Charts", go.transform(), {0, 0});
    Label& caption =
        Term(Node("Caption", charts.transform(), {0, 330}), captionTerm, 32, kInkSoft, 21, L, true);
    FitIn(caption, 900, 50);
    // The plot: grid lines at 50 and 100 with their values, bars standing on the base line, the trend.
    GameObject& plot = Node("Plot", charts.transform(), {0, kPlotBase});
    evo.plot_height = kPlotHeight;
    for (size_t i = 0; i < evo.axis.size(); ++i) {
        const float y = kPlotHeight * static_cast<float>(i) / 2.0f;
        if (i > 0)
            Line(plot.transform(), i == 1 ? "GridMiddle" : "GridTop", {-410, y}, {450, y}, 3, kGrid, 21, L);
        Label& l = Text(Node("Axis" + std::to_string(i), plot.transform(), {-422, y}), std::to_string(50 * i),
                        30, kInkSoft, 21, L, true);
        l.align = Label::Align::Right;
        l.pivot = {1, 0.5f};
        evo.axis[i] = l;
    }
    Line(plot.transform(), "Base", {-410, 0}, {450, 0}, 6, kInk, 23, L);
    GameObject& bars = Node("Bars", plot.transform(), {kPlotLeft, 0});
    auto& chart = bars.Add<SVGbarChart>();
    chart.max_scale = kPlotHeight;
    const auto slots = SVGbarChart::Slots(EvolutionMath::kPoints, kPlotRight - kPlotLeft, kBarShare);
    for (size_t i = 0; i < slots.size(); ++i) {
        GameObject& bar = Node("Bar" + std::to_string(i), bars.transform(), {slots[i].centre, 0});
        bar.transform().localEulerAngles = Vector3(0, 0, 90);  // its length, the x scale, stands up
        Sprite& s = Art(bar, "Stats/chart_bar.svg", {1, slots[i].thickness}, 22, L);
        s.preserveAspect = false;
        s.pivot = {0, 0.5f};
        chart.bars.emplace_back(bar);
    }
    evo.chart = chart;
    // The trend runs through the middles of the bars' tops.
    GameObject& trend = Node("Trend", plot.transform(), {kPlotLeft + slots.front().centre, 0});
    auto& line = trend.Add<SVGlineChart>();
    line.size = {slots.back().centre - slots.front().centre, kPlotHeight};
    line.max_values = {static_cast<float>(EvolutionMath::kPoints - 1), 100};
    line.relative_anim = true;  // from the load shown before
    line.anim_time = 0.6f;
    line.line_width = 6;
    line.line_order = 24;
    line.lines.push_back(lineChart{});
    evo.line = line;
    // The months: a tick where each block of four weeks starts, its month just after it, oldest on the
    // left; the next month closes the row, ending where the base line ends, so no label leaves the plot.
    const float block = (kPlotRight - kPlotLeft) / EvolutionMath::kMonths;
    for (size_t i = 0; i < 6; ++i) {
        const float tick = i == 0 ? kPlotRight : kPlotLeft + block * static_cast<float>(5 - i);
        Line(plot.transform(), ("Tick" + std::to_string(i)).c_str(), {tick, 0}, {tick, -22}, 4, kInk, 23, L);
        const float x = i == 0 ? kPlotRight - 10 : tick + 10;
        Label& m = Text(Node("Month" + std::to_string(i), charts.transform(), {x, kPlotBase - 45}), "", 30,
                        kInk, 21, L, true);
        FitIn(m, block / 2 - 20, 44);
        m.align = i == 0 ? Label::Align::Right : Label::Align::Left;
        m.pivot = {i == 0 ? 1.0f : 0.0f, 0.5f};
        evo.months[i] = m;
    }
    evo.L_ObjetosCambioActive = {Ref<GameObject>(charts)};

    GameObject& load = Node("Loading", go.transform(), {0, -40});
    Art(load, "Menu/Card/loading.svg", {160, 160}, 30, L);
    Term(Node("Caption", load.transform(), {0, -130}), "Evo/loading", 36, kInkSoft, 30, L, true);
    load.SetActive(false);
    evo.LOAD = load;

    evo.error = statsart::RetryBlock(go.transform(), {0, -40}, "Evo/error", 31, L, [self] {
        if (self) self->Retry();
    });

    GameObject& none = Node("Empty", go.transform(), {0, 0});
    Art(Node("Icon", none.transform(), {0, 120}), "Menu/Card/nodata.svg", {170, 170}, 31, L);
    Label& nt = Term(Node("Text", none.transform(), {0, -60}), emptyTerm, 40, kInk, 31, L, true);
    FitIn(nt, 800, 160);
    none.SetActive(false);
    evo.empty = none;
    go.SetActive(false);
    return evo;
}

// The marker behind the chosen button, a sibling of the buttons.
GameObject& Square(Transform& parent, int L) {
    GameObject& sq = Node("Selected", parent, {0, 0});
    Art(sq, "ui/button_round.svg", {140, 140}, 21, L).color = Color::FromHex(kPurple);
    return sq;
}

// A capacity's button: its badge in the capacity's colour with the acronym (filled by the view).
void BuildCapButton(GameObject& root) {
    constexpr int L = MenuPager::kLayer;
    Art(Node("Badge", root.transform(), {0, 0}), "Stats/cap_badge.svg", {110, 110}, 22, L);
    Text(Node("Acronym", root.transform(), {0, 0}), "", 38, kInk, 23, L, true);
    Tap(root, {120, 120}, 24, L);
    root.Add<Button>();
}

// A game's button: its small thumbnail (filled by the view).
void BuildGameButton(GameObject& root) {
    constexpr int L = MenuPager::kLayer;
    Art(Node("Thumb", root.transform(), {0, 0}), "", {100, 100}, 22, L);
    Tap(root, {116, 116}, 24, L);
    root.Add<Button>();
}

}  // namespace

void StatsEvolutionView::Intelligences(GameObject& view, IntelList& list, int L) {
    auto& evo = Frame<Stats_IntelEvolution>(view, "Evo/caption_intel", "Evo/no_games", L);
    evo.PROFILE = list.content;
    evo.pausedWhileOpen = {Ref<Component>(list)};  // it would show its list again on the hub's news
    for (size_t i = 0; i < 7; ++i)
        evo.intel_colors[i] = statsart::IntelColour(bix::Intelligences::kIconOrder[i]);
    GameObject& choices = Node("Choices", evo.transform(), {0, kChoicesY});
    evo.grid = choices;
    evo.select_square = Square(choices.transform(), L);
    Ref<WeeklyEvolution> self(evo);
    // The comparison's order, VS first.
    for (size_t i = 0; i < 7; ++i) {
        const std::string code(bix::Intelligences::kComparisonBarOrder[i]);
        GameObject& b = Node(code, choices.transform(), {-390.0f + 130.0f * static_cast<float>(i), 0});
        Art(b, statsart::IntelIcon(code), {100, 100}, 22, L);
        OnTap(b, {124, 124}, 24, L, [self, i] {
            if (self) self->Choose(i);
        });
        b.GetComponent<Button>()->normal = Color::white();
        b.GetComponent<Button>()->pressed = Color(0.85f, 0.85f, 0.85f, 1);
        evo.btns.emplace_back(b);
        evo.selections.push_back(code);
    }
    if (GameObject* c = list.content.get()) OpenButton(c->transform(), evo, L);
}

void StatsEvolutionView::Capacities(GameObject& view, bix::Capacities& caps, int L) {
    auto& evo = Frame<Stats_CapEvolution>(view, "Evo/caption_cap", "Evo/no_caps", L);
    evo.PROFILE = caps.LIST;
    evo.cap = caps;
    GameObject& choices = Node("Choices", evo.transform(), {0, kChoicesY});
    evo.grid = choices;
    evo.select_square = Square(choices.transform(), L);
    if (GameObject* l = caps.LIST.get()) OpenButton(l->transform(), evo, L);
}

void StatsEvolutionView::Games(GameObject& view, StatsGameList& list, int L) {
    auto& evo = Frame<Stats_GameEvol>(view, "Evo/caption_game", "Evo/no_games", L);
    evo.PROFILE = list.content;
    GameObject& strip = Node("Choices", evo.transform(), {0, kChoicesY});
    auto& scroll = ClippedScroll(strip, {920, 150}, 21, L);
    scroll.movement = ScrollView::Movement::Horizontal;
    GameObject& content = Node("Content", strip.transform(), {0, 0});
    scroll.content = content;
    GameObject& row = Node("Row", content.transform(), {-460, 0});
    // The strip starts at the window's edge, so the scroll keeps the first game's marker in view.
    Art(Node("Start", row.transform(), {1, 0}), "ui/button.svg", {2, 2}, 21, L).color = Color(1, 1, 1, 0);
    evo.grid = row;
    evo.select_square = Square(row.transform(), L);
    if (GameObject* c = list.content.get()) OpenButton(c->transform(), evo, L);
}

BIX_REGISTER_PREFAB(Stats_CapEvolution::kButtonPrefab, BuildCapButton);
BIX_REGISTER_PREFAB(Stats_GameEvol::kButtonPrefab, BuildGameButton);

}  // namespace bix
