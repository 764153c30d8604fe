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

private:
    ServiceContext& ctx_;
};

}  // namespace bix::localservice
