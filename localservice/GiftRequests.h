#pragma once
#include "localservice/FormRouter.h"
#include "localservice/GiftCatalogue.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// "/Presents/regalo": the home page's dated gift, given by the service alone. The client names the
// gift; the service checks its dates on its own clock, gives its items (ItemGrants: an owned one is
// skipped), its zanuis and its shield, once per player, and answers what it gave.
class GiftRequests {
public:
    explicit GiftRequests(ServiceContext& ctx, const GiftCatalogue* gifts = nullptr)
        : ctx_(ctx), gifts_(gifts) {}
    void Register(FormRouter& router);

    // Reply: "balance,item1,item2,escudos" (item 1 when given now, 0 when owned already or none;
    // the shield seconds added); "algo normal" for an unknown gift, one outside its dates or one
    // already given to this player; empty on a failure.
    std::string Regalo(const FormFields& form);

    static constexpr const char* kRefused = "algo normal";

private:
    const GiftCatalogue& Gifts() const { return gifts_ ? *gifts_ : GiftCatalogue::Stock(); }
    ServiceContext& ctx_;
    const GiftCatalogue* gifts_;
};

}  // namespace bix::localservice
