#pragma once
#include <mutex>

#include "localservice/BeanPrizes.h"
#include "localservice/FormRouter.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// The bean's draws, decided here and kept at once: the roulette's tier ("/Presents/tirada") and the
// prize a ripe bean opens into ("/Presents/premio"). A draw is stored before it is answered, so a
// client that dies and asks again gets the same tier or the same prize, never a second one.
class BeanRequests {
public:
    explicit BeanRequests(ServiceContext& ctx);
    void Register(FormRouter& router);

    // "user": the tier drawn for the player's next bean, a digit; the one already drawn while it is
    // not planted; "plantada" while a bean grows.
    std::string Tirada(const FormFields& form);
    // "user": the prize of the player's ripe bean, granted here: "nuevo,PRIZE" the first time,
    // "repetido,PRIZE" after (PRIZE as BeanPrize::Text), "verde" while it grows, "nada" with no bean.
    std::string Premio(const FormFields& form);

private:
    ServiceContext& ctx_;
    PrizeDice dice_;
};

}  // namespace bix::localservice
