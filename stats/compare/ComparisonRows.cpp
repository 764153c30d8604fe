/*
 * Turns raw numbers into the rows and sides a comparison draws. Caps averages the sub-capacities
 * of each capacity twice, once from the player's component of a vector and once from the
 * population's; WithPopulation fills the latter from a reply first, and CapsField names the same
 * entries in the same order for the request. Games pairs catalogue entries with standings by
 * index, and CompareSide::Of decides how any one number appears.
 */
#include "stats/compare/ComparisonRows.h"

#include "core/catalogue/BixGame.h"
#include "stats/compare/CompareMath.h"
#include "stats/model/CapacityMath.h"

namespace bix {

// The range picks the kind: 57 is a value with the text "57%", 100 still is one, 101 reads as not
// played and -1 as no data. Only the value branch sets `share`, so the other kinds keep 0.
CompareSide CompareSide::Of(int value) {
    CompareSide s;
    if (value > 100) {
        s.kind = Kind::NotPlayed;
        s.text = ComparisonRows::kNotPlayedTerm;
    } else if (value < 0) {
        s.kind = Kind::NoData;
        s.text = ComparisonRows::kNoDataTerm;
    } else {
        s.kind = Kind::Value;
        s.value = value;
        s.text = CompareMath::PercentText(value).value_or("");
        s.share = CompareMath::BarShare(value);
    }
    return s;
}

std::string ComparisonRows::CapsField(const std::vector<Vector3>& subcaps) {
    std::string ids;
    // The cast to int matters: to_string on the float itself would give "3.000000" instead of "3".
    for (const Vector3& c : subcaps) ids += (ids.empty() ? "" : ",") + std::to_string(static_cast<int>(c.x));
    return ids;
}

std::vector<CapCompareRow> ComparisonRows::Caps(const std::vector<Capacidad>& caps,
                                                const std::vector<Vector3>& subcaps) {
    // Builds a lookup by sub-capacity id over one component, so both averages share it. The first
    // entry with the id wins, and an id without an entry gives nullopt.
    auto side = [&subcaps](float Vector3::*field) {
        return [&subcaps, field](int id) -> std::optional<int> {
            for (const Vector3& c : subcaps)
                if (static_cast<int>(c.x) == id) return static_cast<int>(c.*field);
            return std::nullopt;
        };
    };
    std::vector<CapCompareRow> rows;
    for (size_t i = 0; i < caps.size(); ++i) {
        const auto player = CapacityMath::Average(caps[i].subcapacidades, side(&Vector3::y));
        if (!player) continue;  // no value of the player's own: nothing to compare it with
        const auto population = CapacityMath::Average(caps[i].subcapacidades, side(&Vector3::z));
        rows.push_back({i, *player, population.value_or(-1)});
    }
    return rows;
}

std::optional<std::vector<Vector3>> ComparisonRows::WithPopulation(const std::vector<Vector3>& subcaps,
                                                                   const std::string& reply) {
    auto values = CompareMath::Numbers(reply, subcaps.size());
    if (!values || subcaps.empty()) return std::nullopt;
    std::vector<Vector3> out = subcaps;
    for (size_t i = 0; i < out.size(); ++i) out[i].z = static_cast<float>((*values)[i]);
    return out;
}

std::vector<GameCompareRow> ComparisonRows::Games(const std::vector<BixGame>& catalogue,
                                                  const std::vector<int>& percentiles) {
    std::vector<GameCompareRow> rows;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        if (catalogue[i].inDev) continue;  // no standing yet, as on the games tab
        // `i` counts the skipped games too: with the second of three in development, the rows hold
        // indices 0 and 2, and the last still reads percentiles[2]. A list that is too short gives
        // -1.
        rows.push_back({i, catalogue[i].id, i < percentiles.size() ? percentiles[i] : -1});
    }
    return rows;
}

}  // namespace bix
