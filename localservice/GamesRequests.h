#pragma once
#include "localservice/FormRouter.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// Plays and what is read back from them: the result upload, the game summary with its all-time top
// ten, the weekly top list, the best score and the per-game statistics.
class GamesRequests {
public:
    static constexpr int64_t kMaxPlays = 100000;  // per account

public:
    explicit GamesRequests(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(FormRouter& router);

    std::string Partida(const FormFields& form);
    std::string ResumenJuego(const FormFields& form);
    std::string Best(const FormFields& form);
    std::string Seven(const FormFields& form);
    std::string GameStats(const FormFields& form);

    static constexpr double kWeek = 7 * 86400.0;
    static constexpr size_t kTopSize = 10;

private:
    ServiceContext& ctx_;
};

}  // namespace bix::localservice
