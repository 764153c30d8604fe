#pragma once
#include "localservice/FormRouter.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// Achievement progress per player: trophy tier and counter.
class LogrosRequests {
public:
    explicit LogrosRequests(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(FormRouter& router);

    std::string Get(const FormFields& form);  // "tier,progress"; "0,0" before any progress
    std::string Set(const FormFields& form);  // stores tier ("guardados") and counter ("interacciones")

private:
    ServiceContext& ctx_;
};

}  // namespace bix::localservice
