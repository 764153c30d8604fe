/*
 * Loads one measure week by week and draws it as bars with a trend line, for intelligences,
 * capacities and games. Open pauses the views beneath, has the buttons built and loads the first
 * selection; Choose and Retry also end in Load, which starts the coroutine Chain. Chain asks the
 * subclass for each request form and for the reading of each reply, and hands the chart its data
 * only after the last week. The lists btns and selections run in parallel, and generation_ tells
 * the current load from a replaced one.
 */
#include "stats/evolution/WeeklyEvolution.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/backend/DataService.h"
#include "core/profile/Bix.h"
#include "core/ui/MenuFeedback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/TrustedClock.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/render/Stroke.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "stats/charts/SVGbarChart.h"
#include "stats/charts/SVGlineChart.h"
#include "stats/model/CapacityMath.h"
#include "stats/model/Intelligences.h"
#include "stats/screens/Capacities.h"
#include "stats/screens/StatsUi.h"

namespace bix {

using namespace statsui;

namespace {

// The month is taken in UTC, so around the turn of a month it can differ from the local one.
// tm_mon counts from 0, hence the 1 added: January gives 1.
int CurrentMonth() {
    const std::time_t t = static_cast<std::time_t>(TrustedClock::UtcNow());
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm.tm_mon + 1;
}

// The week's place in the request: "semana" within the month, "restaMes" months back from now.
HttpFields Week(HttpFields fields, int semanas, int mes) {
    fields.push_back({"semana", std::to_string(semanas)});
    fields.push_back({"restaMes", std::to_string(EvolutionMath::RestaMes(mes))});
    return fields;
}

// Reads a selection as a list index. Four digits at most keep std::stoi from overflowing, and the
// digit check keeps it from throwing. With a count of 20, "12" gives 12, while "20", "-1" and
// "12345" give no index.
std::optional<size_t> Index(const std::string& selection, size_t count) {
    if (selection.empty() || selection.size() > 4 ||
        selection.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto i = static_cast<size_t>(std::stoi(selection));
    if (i >= count) return std::nullopt;
    return i;
}

}  // namespace

std::string WeeklyEvolution::UserId() {
    // Without a profile the requests carry the id -1.
    return std::to_string(Profile() ? Profile()->get_id() : -1);
}

void WeeklyEvolution::Open() {
    MenuFeedback::Effect(1);
    for (auto& c : pausedWhileOpen)
        if (Component* p = c.get()) p->set_enabled(false);
    Show(PROFILE, false);
    Show(COMPARATIVE, false);
    // Set before anything can close the view, because Restore gives the tab back only while this
    // flag is up.
    open_ = true;
    gameObject().SetActive(true);
    const auto labels = EvolutionMath::Months(month > 0 ? month : CurrentMonth());
    for (size_t i = 0; i < months.size(); ++i)
        if (Label* l = months[i].get()) l->set_text(Localization::Get("Month/" + std::to_string(labels[i])));
    if (!built_) {
        built_ = true;
        BuildButtons();
    }
    // Each button needs its selection at the same position, so lists of different lengths count as
    // nothing to choose.
    const bool any = !btns.empty() && btns.size() == selections.size();
    Show(empty, !any);
    if (!any) {
        // Nothing to choose yet (no capacity has data): no load, no chart of someone else's numbers.
        failed_ = false;
        Show(error, false);
        Show(LOAD, false);
        for (auto& o : L_ObjetosCambioActive) Show(o, false);
        Plain(title, "");
        return;
    }
    Load(0);
}

void WeeklyEvolution::Close() {
    MenuFeedback::Effect(1);
    gameObject().SetActive(false);  // OnDisable stops the load and gives the tab back
}

void WeeklyEvolution::Restore() {
    // OnDisable can run without an Open before it, or again after the tab was given back. The flag
    // makes the restoring happen once per opening, so components that something else disabled are
    // not switched on here.
    if (!open_) return;
    open_ = false;
    Show(PROFILE, true);
    Show(COMPARATIVE, false);
    for (auto& c : pausedWhileOpen)
        if (Component* p = c.get()) p->set_enabled(true);
}

void WeeklyEvolution::OnDisable() {
    ++generation_;  // the load stops with the view; the next opening loads again
    StopAllCoroutines();
    if (loading_) {
        loading_ = false;
        Show(LOAD, false);
    }
    // Closed, or its tab left: either way the tab is itself again when it next shows.
    gameObject().SetActive(false);
    Restore();
}

void WeeklyEvolution::Choose(size_t button) {
    if (button >= btns.size() || button >= selections.size()) return;
    MenuFeedback::Effect(0);
    Load(button);
}

void WeeklyEvolution::Retry() {
    // The button is found again by the text of the last selection, and the load starts over from
    // the first week. Before any load that text is empty, so nothing matches and nothing is
    // loaded.
    MenuFeedback::Effect(5);
    for (size_t i = 0; i < selections.size(); ++i)
        if (selections[i] == selection_) return Load(i);
}

void WeeklyEvolution::Mark(size_t button) {
    for (size_t i = 0; i < btns.size(); ++i)
        if (GameObject* b = btns[i].get()) {
            const bool on = i == button;
            b->transform().localScale = on ? Vector3(1.12f, 1.12f, 1) : Vector3::one();
            if (on)
                if (GameObject* sq = select_square.get()) {  // a sibling of the buttons
                    // Being a sibling, the square shares the buttons' parent, so a local position
                    // can be copied as it is. It keeps its own z and with it its depth.
                    const Vector3 p = b->transform().localPosition;
                    sq->transform().localPosition = Vector3(p.x, p.y, sq->transform().localPosition.z);
                }
        }
}

// The index must be valid for selections: Open calls this only with a non-empty list, Choose
// checks the range and Retry passes an index from its own loop.
void WeeklyEvolution::Load(size_t button) {
    selection_ = selections[button];
    Mark(button);
    Plain(title, Title(selection_));
    ++generation_;  // the load before this one stops here
    StopAllCoroutines();
    // Cleared before Busy, which reads the flag to decide whether the error is shown.
    failed_ = false;
    Busy(true);
    StartCoroutine(Chain(selection_, generation_));
}

void WeeklyEvolution::Busy(bool on) {
    loading_ = on;
    // The chart's objects appear only when no load runs, the last one did not fail and some load
    // has completed. Callers must therefore set failed_ and shown_ before calling this.
    for (auto& o : L_ObjetosCambioActive) Show(o, !on && !failed_ && !shown_.empty());
    Show(LOAD, on);
    Show(error, failed_);
}

// Both parameters are taken by value, so the coroutine owns its copies across every wait, even
// when Load has since changed selection_ and generation_. Points gather in a local array, which
// keeps a half-read load out of values_.
Routine WeeklyEvolution::Chain(std::string selection, uint64_t generation) {
    Points points{};
    for (int mes = 1; mes <= EvolutionMath::kMonths; ++mes)
        for (int semanas = 0; semanas < EvolutionMath::kWeeks; ++semanas) {
            const std::string reply =
                co_await DataService::Post(Endpoint(), Form(selection, semanas, mes), *this);
            // Checked after each wait and before any member is written: a replaced load ends here
            // without touching the state of the one that followed it.
            if (generation != generation_) co_return;
            const auto point = Point(reply);
            if (!point) {
                Log(std::string("[Evolution] Error en el servidor: ") + Endpoint() + " " + selection);
                failed_ = true;
                Busy(false);
                co_return;
            }
            points[static_cast<size_t>(EvolutionMath::Slot(semanas, mes))] = *point;
        }
    // Every week read: the chart takes the whole load at once.
    values_ = points;
    shown_ = selection;
    const Color colour = ColourOf(selection);
    top_ = AxisTop(points);
    // Labels go at the bottom, middle and top: a top of 50 gives 0, 25 and 50. Multiplying before
    // halving keeps the integer division exact for the tops AxisTop returns.
    for (size_t i = 0; i < axis.size(); ++i)
        Plain(axis[i], std::to_string(static_cast<int>(top_) * static_cast<int>(i) / 2));
    if (SVGbarChart* c = chart.get()) {
        // The scale is the length of a bar of 100, stretched so that the axis top fills the plot.
        // With a height of 600 and a top of 20 it is 3000, and a bar of 20 is then 600 long.
        c->max_scale = plot_height * 100 / top_;
        c->chart_color = colour;
        c->values.assign(points.begin(), points.end());
        c->UpdateChart();
    }
    if (SVGlineChart* l = line.get(); l && !l->lines.empty()) {
        lineChart& trend = l->lines[0];
        trend.data = Trend(points);
        trend.line_color = colour;
        l->max_values.y = top_;
        if (Stroke* s = trend.renderer.get()) s->color = colour;
        l->data_update = true;
        l->set_enabled(false);
        l->set_enabled(true);  // animates from the load shown before
    }
    Busy(false);
}

float WeeklyEvolution::AxisTop(const Points& points) {
    float most = 0;
    for (float p : points)
        if (std::isfinite(p)) most = std::max(most, p);
    // The tops are tried in rising order, so a peak of 12 passes over 10 and returns 20. A peak
    // above 50 falls through to 100.
    for (float top : {10.0f, 20.0f, 50.0f})
        if (most > 0 && most <= top) return top;
    return 100;
}

std::vector<Vector2> WeeklyEvolution::Trend(const Points& points) {
    std::vector<Vector2> out;
    // The x value stays the week's slot, so weeks left out do not shift the others: plays in slots
    // 0 and 3 alone give two points, at x 0 and 3. The height comes from the bar chart's own
    // BarLength, on a scale of 100.
    for (size_t i = 0; i < points.size(); ++i)
        if (EvolutionMath::Played(points[i]))
            out.push_back({static_cast<float>(i), SVGbarChart::BarLength(points[i], 100)});
    return out;
}

// ------------------------------------------------------------------------------------ intelligences

HttpFields Stats_IntelEvolution::Request(const std::string& userId, const std::string& code, int semanas,
                                         int mes) {
    return Week({{"inte", code == "Emo" ? "Inter" : code}, {"idUser", userId}}, semanas, mes);
}

HttpFields Stats_IntelEvolution::Form(const std::string& selection, int semanas, int mes) const {
    return Request(UserId(), selection, semanas, mes);
}

std::optional<float> Stats_IntelEvolution::Point(std::string_view reply) const {
    return EvolutionMath::IntelPoint(reply);
}

std::string Stats_IntelEvolution::Title(const std::string& selection) const {
    return Localization::Get(Intelligences::NameTerm(selection));
}

Color Stats_IntelEvolution::ColourOf(const std::string& selection) const {
    // The remainder keeps the index inside the array whatever number the code maps to; 7 would
    // wrap to 0.
    return intel_colors[static_cast<size_t>(Bix::intel_to_num(selection)) % intel_colors.size()];
}

// ------------------------------------------------------------------------------------- capacities

HttpFields Stats_CapEvolution::Request(const std::string& userId, const Capacidad& c, int semanas, int mes) {
    std::string ids;
    // The comma goes before every id but the first, so 3, 7 and 9 become "3,7,9".
    for (int s : c.subcapacidades) ids += (ids.empty() ? "" : ",") + std::to_string(s);
    return Week({{"caps", ids}, {"idUser", userId}}, semanas, mes);
}

std::vector<size_t> Stats_CapEvolution::WithData(const std::vector<Capacidad>& caps,
                                                 const std::function<std::optional<int>(int)>& value) {
    std::vector<size_t> out;
    // The results are positions in caps, not capacity ids; the selections are later made from
    // them.
    for (size_t i = 0; i < caps.size(); ++i)
        if (CapacityMath::Average(caps[i].subcapacidades, value)) out.push_back(i);
    return out;
}

const Capacidad* Stats_CapEvolution::At(const std::string& selection) const {
    // The pointer leads into capacities and lasts only until that list changes. Null means that
    // the selection is no valid index.
    const auto i = Index(selection, capacities.size());
    return i ? &capacities[*i] : nullptr;
}

void Stats_CapEvolution::BuildButtons() {
    // A list that is already filled is kept, then the capacities tab is tried, then the hub. It is
    // a copy, so later changes in either source do not move the indices that the selections hold.
    if (capacities.empty()) {
        if (Capacities* c = cap.get()) capacities = c->capacities;
        if (capacities.empty() && Hub()) capacities = Hub()->caps;
    }
    TOI* h = Hub();
    GameObject* parent = grid.get();
    if (!h || !parent) return;
    const auto shown = WithData(capacities, [h](int s) { return h->CapValue(s); });
    // Centres the row with 120 between buttons: three of them stand at -120, 0 and 120. The test
    // for zero matters because size() is unsigned and subtracting 1 from it would wrap.
    const float first = -60.0f * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0);
    Ref<Stats_CapEvolution> self(*this);
    for (size_t k = 0; k < shown.size(); ++k) {
        const Capacidad& c = capacities[shown[k]];
        GameObject* go = Prefabs::Instantiate(kButtonPrefab, &parent->transform());
        // Skipped before either list grows, so btns and selections stay in step.
        if (!go) continue;
        go->name = std::to_string(shown[k]);
        go->transform().localPosition = Vector3(first + 120.0f * static_cast<float>(k), 0, 0);
        const std::string t = Localization::Get("Capacidades/cap" + std::to_string(c.id) + "_title");
        if (Label* l = go->GetComponentInChildren<Label>(true)) {
            l->richText = false;
            l->set_text(CapacityMath::Acronym(t));
        }
        if (Sprite* s = go->GetComponentInChildren<Sprite>(true)) s->color = c.color;
        // This is the position in btns, which Choose expects, and not the capacity's index. If
        // capacity 4 gets the second button, index is 1 and its selection is "4".
        const size_t index = btns.size();
        if (auto* b = go->GetComponent<Button>())
            b->AddOnClick([self, index] {
                if (self) self->Choose(index);
            });
        btns.emplace_back(*go);
        selections.push_back(std::to_string(shown[k]));
    }
}

HttpFields Stats_CapEvolution::Form(const std::string& selection, int semanas, int mes) const {
    const Capacidad* c = At(selection);
    // A selection that no longer resolves gives an empty form.
    return c ? Request(UserId(), *c, semanas, mes) : HttpFields{};
}

std::optional<float> Stats_CapEvolution::Point(std::string_view reply) const {
    return EvolutionMath::CapPoint(reply);
}

std::string Stats_CapEvolution::Title(const std::string& selection) const {
    const Capacidad* c = At(selection);
    return c ? Localization::Get("Capacidades/cap" + std::to_string(c->id) + "_title") : std::string();
}

Color Stats_CapEvolution::ColourOf(const std::string& selection) const {
    const Capacidad* c = At(selection);
    return c ? c->color : chart_color;
}

// ------------------------------------------------------------------------------------------ games

HttpFields Stats_GameEvol::Request(const std::string& userId, const BixGame& g, int semanas, int mes) {
    return Week({{"idJuego", std::to_string(g.id)}, {"idUser", userId}}, semanas, mes);
}

const BixGame* Stats_GameEvol::At(const std::string& selection) const {
    // The catalogue is looked up on each call and the pointer leads into it, so use the result at
    // once and do not keep it across a wait.
    Bix* b = Profile();
    if (!b) return nullptr;
    const auto i = Index(selection, b->tha_games.size());
    return i ? &b->tha_games[*i] : nullptr;
}

void Stats_GameEvol::BuildButtons() {
    Bix* b = Profile();
    GameObject* parent = grid.get();
    if (!b || !parent) return;
    Ref<Stats_GameEvol> self(*this);
    for (size_t i = 0; i < b->tha_games.size(); ++i) {
        const BixGame& g = b->tha_games[i];
        if (g.inDev) continue;  // a game still in development has no plays to follow
        GameObject* go = Prefabs::Instantiate(kButtonPrefab, &parent->transform());
        if (!go) continue;
        go->name = std::to_string(i);
        // Placed by the buttons made so far rather than by i, so skipped games leave no gap: 76,
        // 196, 316 and so on.
        go->transform().localPosition = Vector3(76.0f + 120.0f * static_cast<float>(btns.size()), 0, 0);
        if (Transform* thumb = go->transform().Find("Thumb"))
            if (auto* s = thumb->gameObject().GetComponent<Sprite>())
                s->set_path(g.mini_thumbnail.empty() ? g.thumbnail : g.mini_thumbnail);
        // Button and catalogue positions part ways once a game is skipped: if game 1 is in
        // development, game 2 gets index 1 and selection "2".
        const size_t index = btns.size();
        if (auto* button = go->GetComponent<Button>())
            button->AddOnClick([self, index] {
                if (self) self->Choose(index);
            });
        btns.emplace_back(*go);
        selections.push_back(std::to_string(i));
    }
}

HttpFields Stats_GameEvol::Form(const std::string& selection, int semanas, int mes) const {
    const BixGame* g = At(selection);
    return g ? Request(UserId(), *g, semanas, mes) : HttpFields{};
}

std::optional<float> Stats_GameEvol::Point(std::string_view reply) const {
    return EvolutionMath::GamePoint(reply);
}

std::string Stats_GameEvol::Title(const std::string& selection) const {
    const BixGame* g = At(selection);
    // An unresolved selection gives an empty title.
    return g ? g->name : std::string();
}

Color Stats_GameEvol::ColourOf(const std::string&) const {
    return chart_color;
}

}  // namespace bix
