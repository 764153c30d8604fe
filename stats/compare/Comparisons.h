#pragma once
// The comparisons with the population: the player's intelligences (`Comparativa`), capacities
// (`CapComparativa`) and games (`GameComparativa`) beside the averages of the players the filter
// chose.
//
// Each has four views, one at a time: its tab, the filter pop-up, the loading overlay and the panel.
// The compare button opens the filter and holds the modal lock; the filter's apply loads, one
// request at a time, and only a load that read every reply draws the panel and frees the lock. A
// failed or unreadable reply is never drawn: it brings the filter back with its error line, the lock
// still held, so the player can choose again or close. A new load stops the one running, and so do
// closing and hiding the tab. The player's side comes from the hub once it holds that step's
// numbers; without the hub it reads "no data", never an invented value.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "stats/compare/ComparisonRows.h"
#include "stats/screens/IntelViews.h"

namespace bix {

class Filter;
class GameObject;
class Label;
class Sprite;
class TOI;
class Transform;

// One row of a comparison: the player's bar and the population's, each with its value label.
struct CompareBars {
    Ref<GameObject> root;
    Ref<Label> name;
    Ref<Label> your_txt, filter_txt;                     // "You", the population's label
    Ref<Label> cap_percentil_txt, filter_percentil_txt;  // the two values
    Ref<Sprite> icon;                                    // the intelligence, badge or game drawing
    Ref<Label> acronym;                                  // a capacity's letters on its badge
    GrowingBar you, them;
    void Draw(const CompareSide& player, const CompareSide& population, const std::string& label);
    void Step(float dt);
};

class ComparativaBase : public Component {
public:
    enum class View { Home, Filter, Loading, Panel };
    Ref<GameObject> COMPARATIVA;  // the panel
    Ref<GameObject> pop;          // the filter pop-up
    Ref<GameObject> pop_load;     // the loading overlay
    Ref<GameObject> none;         // in the panel: nothing of the player's to compare yet
    Ref<Filter> filter_focus;
    Ref<Label> filter_name;  // the panel's heading: the population compared with
    int served = 0;          // the filter's `is_cap` for this comparison

    void OpenComparativa();
    void LoadFilter();
    void CloseComparativa();
    View view() const { return view_; }
    std::string shownFilter() const { return shown_; }  // the population the panel shows, "" before

    void OnDisable() override;
    void Update() override;

protected:
    virtual Routine Load(std::string media, int valor, std::string label, uint64_t generation) = 0;
    virtual void StepBars(float dt) = 0;
    bool Current(uint64_t generation) const { return generation == generation_; }
    // The hub has settled for one of its steps (`flag`): it holds that step's numbers, failed, or is
    // missing; the load waits for it, so a half-loaded hub is never drawn as the player's side.
    static bool HubSettled(bool TOI::*flag);
    static bool HubReady(bool TOI::*flag);
    void Loaded(const std::string& label);
    void Failed(const std::string& why);

private:
    void Views(View v);
    View view_ = View::Home;
    uint64_t generation_ = 0;
    std::string shown_;
};

// The seven intelligences in bar order (VS, LM, Lin, Cin, Nat, Mu, Emo).
class Comparativa : public ComparativaBase {
public:
    std::array<CompareBars, 7> rows;
    std::array<int, 7> values{-1, -1, -1, -1, -1, -1, -1};         // the player's
    std::array<int, 7> filter_values{-1, -1, -1, -1, -1, -1, -1};  // the population's
    Comparativa() { served = 0; }
    void UpdateFilterValues(const std::string& label);

protected:
    Routine Load(std::string media, int valor, std::string label, uint64_t generation) override;
    void StepBars(float dt) override;
};

// Rows made on demand by the builder: a row of the pool, under `grid`.
using CompareRowMaker = std::function<CompareBars(Transform& grid, int index)>;

// The capacities the player has a value for, each with its average beside the population's.
class CapComparativa : public ComparativaBase {
public:
    Ref<GameObject> grid;
    CompareRowMaker makeRow;
    float rowSpacing = 190;
    std::vector<CompareBars> caps;     // the pool; the first `shown` are in use
    std::vector<CapCompareRow> shown;  // what the rows show
    CapComparativa() { served = 1; }
    void UpdateFilterValues(const std::vector<CapCompareRow>& rows, const std::string& label);

protected:
    Routine Load(std::string media, int valor, std::string label, uint64_t generation) override;
    void StepBars(float dt) override;
};

// Every game of the games tab, one request per game, one after the other.
class GameComparativa : public ComparativaBase {
public:
    Ref<GameObject> grid;
    CompareRowMaker makeRow;
    float rowSpacing = 190;
    std::vector<CompareBars> caps;      // the pool, one row per compared game
    std::vector<GameCompareRow> games;  // what the rows show
    std::vector<int> filter_values;     // the population's, one per row
    int loaded = 0;                     // replies read in the running load
    GameComparativa() { served = 2; }
    void UpdateFilterValues(const std::string& label);
    void OPEN();  // a row tapped: its sound, nothing more (the row is the game's own card elsewhere)

protected:
    Routine Load(std::string media, int valor, std::string label, uint64_t generation) override;
    void StepBars(float dt) override;
};

}  // namespace bix
