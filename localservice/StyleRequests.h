#pragma once
#include "localservice/FormRouter.h"
#include "localservice/ServiceContext.h"

namespace bix::localservice {

// The wardrobe and the bean: owned items per category, item grants and purchases, the worn look,
// and the bean planted in the pot.
class StyleRequests {
public:
    explicit StyleRequests(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(FormRouter& router);

    std::string Inventario(const FormFields& form);
    std::string CompraAvatar(const FormFields& form);
    std::string UpdateAvatar(const FormFields& form);
    std::string Cosecha(const FormFields& form);

    static constexpr const char* kRefused =
        "algo normal";  // not on sale at that price, owned, or too few zanuis
    static constexpr int kCategories = 9;
    static constexpr double kBeanStep = 10800;  // a bean of value v ripens in (v + 1) steps

private:
    ServiceContext& ctx_;
};

}  // namespace bix::localservice
