#pragma once
// What the comparison screens draw from the hub's numbers and the population's replies: which rows
// they have and what each of a row's two sides shows. Pure, so the screens and the tests share it.
#include <optional>
#include <string>
#include <vector>

#include "game/catalogue/Capacidad.h"
#include "platform/core/Math.h"

namespace bix {

struct BixGame;

// One side of a row: a value, "no data" (negative: nothing to average, or not loaded) or, for a game
// the player has not played (above 100), "not played". Only a value draws a bar.
struct CompareSide {
    enum class Kind { Value, NoData, NotPlayed };
    Kind kind = Kind::NoData;
    int value = 0;     // 0..100 when kind is Value
    std::string text;  // "57%", or the term the label shows
    float share = 0;   // of a full bar, 0..1

    static CompareSide Of(int value);
    bool operator==(const CompareSide&) const = default;
};

// A capacity's row of the capacity comparison: its index in the capacity list and both averages (-1
// without data).
struct CapCompareRow {
    size_t capacity = 0;
    int player = -1;
    int population = -1;
    bool operator==(const CapCompareRow&) const = default;
};

// A game's row of the game comparison: its catalogue index and id, and the player's standing from the
// hub (-1 not loaded, above 100 not played).
struct GameCompareRow {
    size_t index = 0;
    int id = 0;
    int player = -1;
    bool operator==(const GameCompareRow&) const = default;
};

class ComparisonRows {
public:
    static constexpr const char* kNoDataTerm = "Compare/nodata";
    static constexpr const char* kNotPlayedTerm = "Compare/notplayed";

    // The sub-capacity ids the "caps" field names, in the hub's order ("3,5,12"); empty for none.
    static std::string CapsField(const std::vector<Vector3>& subcaps);
    // The capacities the player has a value for (see CapacityMath::Average), in their order, with
    // the player's average (y of the hub's entries) and the population's (z).
    static std::vector<CapCompareRow> Caps(const std::vector<Capacidad>& caps,
                                           const std::vector<Vector3>& subcaps);
    // The sub-capacities with the population's values of a "/Globales/avgcap" reply (in the order
    // asked for) as z; nullopt when the reply does not give one readable number per sub-capacity.
    static std::optional<std::vector<Vector3>> WithPopulation(const std::vector<Vector3>& subcaps,
                                                              const std::string& reply);
    // The games compared: every catalogue game but those still in development, as the games tab
    // lists them, with the player's standing at the same catalogue index.
    static std::vector<GameCompareRow> Games(const std::vector<BixGame>& catalogue,
                                             const std::vector<int>& percentiles);
};

}  // namespace bix
