#pragma once
#include "localservice/FormRouter.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// Tournaments and challenges: a player's participation in an event, its score and standing.
class EventsRequests {
public:
    explicit EventsRequests(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(FormRouter& router);

    std::string UpdateScore(const FormFields& form);
    std::string Update(const FormFields& form);
    std::string GetEvents(const FormFields& form);
    std::string HEvents(const FormFields& form);
    std::string SingUp(const FormFields& form);
    std::string Time(const FormFields& form);
    std::string TRank(const FormFields& form);
    std::string GetRetoInfo(const FormFields& form);
    std::string Premios(const FormFields& form);
    std::string Check(const FormFields& form);

    static constexpr size_t kRankRows = 50;  // every paid position; the player's row is added below them

private:
    bool Schedule();
    ServiceContext& ctx_;
};

}  // namespace bix::localservice
