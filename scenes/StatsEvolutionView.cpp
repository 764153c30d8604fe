#include "scenes/StatsEvolutionView.h"

#include <functional>
#include <string>

#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuPager.h"
#include "scenes/MenuScroll.h"
#include "scenes/StatsArt.h"
#include "scenes/StatsEvolutionChart.h"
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

using namespace evochart;
constexpr float kPlotHeight = 640;  // a bar at the top of the axis
constexpr float kPlotBase = -420;

using statsart::OnTap;
using statsart::Stretch;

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
    Ref<WeeklyEvolution> self(evo);
    evo.title = evochart::Frame(
        go,
        [self] {
            if (self) self->Close();
        },
        L);

    GameObject& charts = Node("Charts", go.transform(), {0, 0});
    Label& caption =
        Term(Node("Caption", charts.transform(), {0, 330}), captionTerm, 32, kInkSoft, 21, L, true);
    FitIn(caption, 900, 50);
    // The plot: grid lines at the half and the top with their values, bars standing on the base line,
    // the trend through the middles of the bars' tops.
    GameObject& plot = Node("Plot", charts.transform(), {0, kPlotBase});
    evo.plot_height = kPlotHeight;
    evo.axis = Axes(plot.transform(), kPlotHeight, 1, L);
    evo.chart = Bars(plot.transform(), kPlotHeight, 1, L);
    const auto slots = WeekSlots();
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
    MonthTicks(plot.transform(), -1, L);
    evo.months = MonthLabels(charts.transform(), kPlotBase - 45, L);
    evo.L_ObjetosCambioActive = {Ref<GameObject>(charts)};

    evo.LOAD = Loading(go.transform(), {0, -40}, L);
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
    evo.select_square = Marker(choices.transform(), L);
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
    evo.select_square = Marker(choices.transform(), L);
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
    evo.select_square = Marker(row.transform(), L);
    if (GameObject* c = list.content.get()) OpenButton(c->transform(), evo, L);
}

BIX_REGISTER_PREFAB(Stats_CapEvolution::kButtonPrefab, BuildCapButton);
BIX_REGISTER_PREFAB(Stats_GameEvol::kButtonPrefab, BuildGameButton);

}  // namespace bix
