#pragma once
#include "localservice/FormRouter.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// Shield bought with zanuis (the payment ledger) and the older promo-code check.
class ShopRequests {
public:
    explicit ShopRequests(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(FormRouter& router);

    std::string Comprar(const FormFields& form);
    std::string CodeCheck(const FormFields& form);

private:
    ServiceContext& ctx_;
};

}  // namespace bix::localservice
