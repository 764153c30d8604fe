#pragma once
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "localservice/FormRouter.h"
#include "localservice/GameTraits.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// The statistics: the player's intelligences, sub-capacities and games as percentiles against every
// other player, the same averaged over a slice of the population, their weekly evolution, the player
// card's summary, and the mood answers.
class StatsRequests {
public:
    StatsRequests(ServiceContext& ctx, std::vector<GameTraits> traits)
        : ctx_(ctx), traits_(std::move(traits)) {}
    void Register(FormRouter& router);

    std::string GetPerCap(const FormFields& form);
    std::string GetPerInt(const FormFields& form);
    std::string FichasRest(const FormFields& form);
    std::string AvgInt(const FormFields& form);
    std::string AvgCap(const FormFields& form);
    std::string AvgPerJuego(const FormFields& form);
    std::string EvoInts(const FormFields& form);
    std::string EvoCaps(const FormFields& form);
    std::string EvoJuegos(const FormFields& form);
    std::string EvoFeels(const FormFields& form);
    std::string SetFeels(const FormFields& form);
    std::string GetFeels(const FormFields& form);

    // Age ranges of the comparison filter's "edad" values.
    static constexpr int kAgeBounds[] = {18, 25, 35, 45, 55, 65};
    static constexpr const char* kGenders[] = {"Mujer", "Hombre", "Otro"};  // "sexo" values 0, 1, 2

private:
    // Every player's best score per game, from the plays in (since, until].
    using Bests = std::map<int, std::unordered_map<int64_t, int64_t>>;
    std::optional<Bests> LoadBests(double since, double until);
    // Share (0..1) of the other players who stand below `score` in a game; nullopt without a score.
    static double Share(const std::unordered_map<int64_t, int64_t>& all, int64_t player, int64_t score);
    // 0..100, or -1 without data. `own` holds the player's scores, `all` everyone's.
    double Intelligence(const Bests& all, const Bests& own, int64_t player, const std::string& code) const;
    double SubCapacity(const Bests& all, const Bests& own, int64_t player, int cap) const;
    std::optional<std::vector<int64_t>> Slice(const FormFields& form);  // the filtered players
    std::optional<std::pair<double, double>> Week(const FormFields& form);
    std::optional<std::vector<int>> CapIds(const FormFields& form);

    ServiceContext& ctx_;
    std::vector<GameTraits> traits_;
};

}  // namespace bix::localservice
