/*
 * Runs the filter, load and panel cycle of three comparisons and draws their paired bars. The base
 * class owns the views, the modal lock and a generation counter; each subclass supplies Load, a
 * coroutine that waits for the hub, asks for the population's numbers, stores them, updates its
 * rows and ends in Loaded or Failed. Each load carries the generation it started with and must
 * check it after every co_await, before touching members. Rows in the two pooled lists are reused
 * between loads, and Update steps the bars each frame.
 */
#include "stats/compare/Comparisons.h"

#include <algorithm>

#include "core/backend/DataService.h"
#include "core/catalogue/BixGame.h"
#include "core/ui/MenuFeedback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "stats/compare/CompareMath.h"
#include "stats/compare/Filter.h"
#include "stats/model/CapacityMath.h"
#include "stats/model/Intelligences.h"
#include "stats/screens/StatsUi.h"

namespace bix {

using namespace statsui;

namespace {

// Rows are drawn again with new data, so the branch without a value must also clear the running
// flag and target an earlier draw may have left, or the old bar could keep growing under the "no
// data" text.
void SideTo(GrowingBar& bar, const Ref<Label>& value, const CompareSide& s) {
    if (s.kind == CompareSide::Kind::Value) {
        bar.Start(s.value);
        Plain(value, s.text);
    } else {  // no bar at all: never one scaled below its base
        bar.running = false;
        bar.target = 0;
        bar.Set(0);
        Translated(value, s.text);
    }
}

// The pool's rows for `n` items, made as they are first needed; the rows past `n` are hidden.
void Pool(std::vector<CompareBars>& pool, const Ref<GameObject>& grid, const CompareRowMaker& make,
          size_t n) {
    GameObject* parent = grid.get();
    // Without a grid or a maker the pool stays shorter than `n`, which is why the callers bound
    // their loops by the pool's size as well as by the item count. The pool never shrinks: going
    // from 5 items to 3 hides rows 3 and 4, and Draw shows them again when needed.
    while (parent && make && pool.size() < n)
        pool.push_back(make(parent->transform(), static_cast<int>(pool.size())));
    for (size_t i = n; i < pool.size(); ++i) Show(pool[i].root, false);
}

// Row i of a list: named after what it shows, one spacing below the one before.
void Place(CompareBars& row, const std::string& name, size_t i, float spacing) {
    if (GameObject* r = row.root.get()) {
        r->name = name;
        r->transform().localPosition = Vector3(0, -spacing * static_cast<float>(i), 0);
    }
}

}  // namespace

void CompareBars::Draw(const CompareSide& player, const CompareSide& population, const std::string& label) {
    SideTo(you, cap_percentil_txt, player);
    SideTo(them, filter_percentil_txt, population);
    Translated(your_txt, "Compare/you");
    Plain(filter_txt, label);
    Show(root, true);
}

void CompareBars::Step(float dt) {
    you.Step(dt);
    them.Step(dt);
}

// ------------------------------------------------------------------------------------ the views

bool ComparativaBase::HubSettled(bool TOI::*flag) {
    // A missing hub counts as settled, otherwise the wait would never end without one. A failed
    // hub settles too, so the loads check the flag again afterwards to tell ready from failed.
    const TOI* h = Hub();
    return !h || h->*flag || h->state() == TOI::State::Failed;
}

bool ComparativaBase::HubReady(bool TOI::*flag) {
    const TOI* h = Hub();
    return h && h->*flag;
}

// Home matches none of the three objects, so it hides them all.
void ComparativaBase::Views(View v) {
    view_ = v;
    Show(pop, v == View::Filter);
    Show(pop_load, v == View::Loading);
    Show(COMPARATIVA, v == View::Panel);
}

void ComparativaBase::OpenComparativa() {
    if (Locked()) return;
    MenuFeedback::Effect(1);
    if (Filter* f = filter_focus.get()) {
        f->is_cap = served;
        f->ShowError(false);
    }
    Views(View::Filter);
    if (Bix* b = Profile()) b->popup_block = 1;
}

void ComparativaBase::LoadFilter() {
    Filter* f = filter_focus.get();
    // With no value chosen (a negative idx) nothing changes: the running load, the view and the
    // lock stay as they are.
    if (!f || f->idx < 0) return;
    // The new number goes up before the coroutine starts and is passed by value, so this load
    // matches it and any earlier one no longer does. Should an old load still resume, its Current
    // check ends it.
    ++generation_;  // the load running stops here: only one at a time
    StopAllCoroutines();
    f->ShowError(false);
    Views(View::Loading);
    // Loaded frees the lock, so a load started after one that succeeded has to take it again.
    if (Bix* b = Profile()) b->popup_block = 1;
    StartCoroutine(Load(f->filter, f->idx, f->str, generation_));
}

void ComparativaBase::CloseComparativa() {
    MenuFeedback::Effect(1);
    // Raising the generation makes a pending reply stale, so it cannot bring the panel or the
    // error line back after closing. Unlike OnDisable, this also frees the lock.
    ++generation_;
    StopAllCoroutines();
    Views(View::Home);
    if (Bix* b = Profile()) b->popup_block = 0;
}

void ComparativaBase::OnDisable() {
    ++generation_;
    StopAllCoroutines();
    // A load cut short is not left loading: the filter is back, still holding the lock.
    if (view_ == View::Loading) Views(View::Filter);
}

void ComparativaBase::Update() {
    StepBars(Time::deltaTime());
}

// Called last by each Load, once the rows are drawn, so the panel never appears with the previous
// population's bars under the new heading.
void ComparativaBase::Loaded(const std::string& label) {
    shown_ = label;
    Plain(filter_name, label);
    Views(View::Panel);
    if (Bix* b = Profile()) b->popup_block = 0;
}

// Leaves `shown_` and the row data alone: the loads store a population's numbers only after every
// reply has been read, so a failure keeps the last good result whole.
void ComparativaBase::Failed(const std::string& why) {
    Log("[Comparativa] Error en el servidor: " + why);
    Views(View::Filter);
    if (Filter* f = filter_focus.get()) f->ShowError(true);
}

// ------------------------------------------------------------------------------ intelligences

Routine Comparativa::Load(std::string media, int valor, std::string label, uint64_t generation) {
    co_await WaitUntil([] { return HubSettled(&TOI::intels); });
    if (!Current(generation)) co_return;
    // Fails only when a hub exists without its numbers. With no hub at all the load goes on, and
    // the player's side becomes seven -1 entries, drawn as "no data".
    if (Hub() && !HubReady(&TOI::intels)) {
        Failed("the intelligences did not load");
        co_return;
    }
    const HttpFields form{{"media", media}, {"valor", std::to_string(valor)}};
    const std::string reply = co_await DataService::Post("/Globales/avgint", form, *this);
    if (!Current(generation)) co_return;
    const auto bars = CompareMath::AverageBars(reply);
    if (!bars) {
        Failed("/Globales/avgint");
        co_return;
    }
    filter_values = *bars;
    // The hub is looked up again here because the request suspended the coroutine, and a pointer
    // taken before it might no longer hold.
    const TOI* h = Hub();
    values = CompareMath::PlayerBars(h ? h->percentiles : std::vector<int>{});
    UpdateFilterValues(label);
    Loaded(label);
}

void Comparativa::UpdateFilterValues(const std::string& label) {
    // Both arrays are already in bar order, so one index means the same intelligence in `rows`,
    // `values` and `filter_values`.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].Draw(CompareSide::Of(values[i]), CompareSide::Of(filter_values[i]), label);
}

void Comparativa::StepBars(float dt) {
    for (auto& r : rows) r.Step(dt);
}

// ---------------------------------------------------------------------------------- capacities

Routine CapComparativa::Load(std::string media, int valor, std::string label, uint64_t generation) {
    co_await WaitUntil([] { return HubSettled(&TOI::init3); });
    if (!Current(generation)) co_return;
    const TOI* h = Hub();
    if (h && !h->init3) {
        Failed("the capacities did not load");
        co_return;
    }
    // Copies, not references, because they outlive the request below: the reply gives its numbers
    // in the order of the ids sent, so it must be merged into exactly this list even if the hub
    // changes meanwhile.
    const std::vector<Vector3> subcaps = h ? h->capacidades : std::vector<Vector3>{};
    const std::vector<Capacidad> list = h ? h->caps : std::vector<Capacidad>{};
    // Nothing of the player's to compare (or no sub-capacities at all): no request, the panel says so.
    if (ComparisonRows::Caps(list, subcaps).empty()) {
        UpdateFilterValues({}, label);
        Loaded(label);
        co_return;
    }
    const HttpFields form{
        {"caps", ComparisonRows::CapsField(subcaps)}, {"media", media}, {"valor", std::to_string(valor)}};
    const std::string reply = co_await DataService::Post("/Globales/avgcap", form, *this);
    if (!Current(generation)) co_return;
    const auto with = ComparisonRows::WithPopulation(subcaps, reply);
    if (!with) {
        Failed("/Globales/avgcap");
        co_return;
    }
    // The second call to Caps now averages the population's values as well. The player's component
    // is unchanged by the merge, so the same capacities appear as in the check before the request.
    UpdateFilterValues(ComparisonRows::Caps(list, *with), label);
    Loaded(label);
}

void CapComparativa::UpdateFilterValues(const std::vector<CapCompareRow>& rows, const std::string& label) {
    const TOI* h = Hub();
    shown.clear();
    for (const CapCompareRow& r : rows)
        if (h && r.capacity < h->caps.size()) shown.push_back(r);
    Show(none, shown.empty());
    Pool(caps, grid, makeRow, shown.size());
    for (size_t i = 0; i < shown.size() && i < caps.size(); ++i) {
        CompareBars& row = caps[i];
        const Capacidad& c = h->caps[shown[i].capacity];
        const std::string title = Localization::Get("Capacidades/cap" + std::to_string(c.id) + "_title");
        Plain(row.name, title);
        Plain(row.acronym, CapacityMath::Acronym(title));
        if (Sprite* s = row.icon.get()) s->color = c.color;
        Place(row, "Cap_" + std::to_string(c.id), i, rowSpacing);
        row.Draw(CompareSide::Of(shown[i].player), CompareSide::Of(shown[i].population), label);
    }
}

// Steps the whole pool, hidden rows included.
void CapComparativa::StepBars(float dt) {
    for (auto& r : caps) r.Step(dt);
}

// --------------------------------------------------------------------------------------- games

Routine GameComparativa::Load(std::string media, int valor, std::string label, uint64_t generation) {
    co_await WaitUntil([] { return HubSettled(&TOI::init2); });
    if (!Current(generation)) co_return;
    const TOI* h = Hub();
    if (h && !h->init2) {
        Failed("the games did not load");
        co_return;
    }
    const Bix* bix = Profile();
    // An empty catalogue, or no profile, gives no rows: the loop below sends nothing and the panel
    // opens with `none` shown.
    std::vector<GameCompareRow> rows = ComparisonRows::Games(bix ? bix->tha_games : std::vector<BixGame>{},
                                                             h ? h->percentiles_juegos : std::vector<int>{});
    // Rows and values stay local while the replies come in, so a load that fails or is replaced at
    // the third game leaves the drawn `games` and `filter_values` untouched.
    std::vector<int> values(rows.size(), -1);
    loaded = 0;
    for (const GameCompareRow& g : rows) {
        const HttpFields form{
            {"media", media}, {"valor", std::to_string(valor)}, {"idJuego", std::to_string(g.id)}};
        const std::string reply = co_await DataService::Post("/Globales/avgperjuego", form, *this);
        if (!Current(generation)) co_return;
        const auto v = CompareMath::GameAverage(reply);
        if (!v) {  // the chain stops here, and nothing of it is drawn
            Failed("/Globales/avgperjuego " + std::to_string(g.id));
            co_return;
        }
        // `loaded` is both the progress count and the write index: the first reply goes to
        // values[0] and makes it 1. A newer load resets it, so the generation check above must
        // come before this write.
        values[static_cast<size_t>(loaded)] = *v;
        ++loaded;
    }
    // Every game read: the rows take the whole load at once.
    games = std::move(rows);
    // Must change together with `games`, since the drawing reads both with the same index.
    filter_values = std::move(values);
    UpdateFilterValues(label);
    Loaded(label);
}

void GameComparativa::UpdateFilterValues(const std::string& label) {
    const Bix* bix = Profile();
    Show(none, games.empty());
    Pool(caps, grid, makeRow, games.size());
    for (size_t i = 0; i < games.size() && i < caps.size(); ++i) {
        CompareBars& row = caps[i];
        const BixGame* g =
            bix && games[i].index < bix->tha_games.size() ? &bix->tha_games[games[i].index] : nullptr;
        // The row is hidden but its place is kept: later rows are still positioned by `i`, so a
        // gap remains in the list.
        if (!g) {  // the catalogue changed under the load
            Show(row.root, false);
            continue;
        }
        Plain(row.name, g->name);
        if (Sprite* s = row.icon.get())
            s->set_path(g->mini_thumbnail.empty() ? g->thumbnail : g->mini_thumbnail);
        Place(row, "Game_" + std::to_string(g->id), i, rowSpacing);
        row.Draw(CompareSide::Of(games[i].player), CompareSide::Of(filter_values[i]), label);
    }
}

void GameComparativa::OPEN() {
    if (!Locked()) MenuFeedback::Effect(1);
}

void GameComparativa::StepBars(float dt) {
    for (auto& r : caps) r.Step(dt);
}

}  // namespace bix
