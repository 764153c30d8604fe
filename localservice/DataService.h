#pragma once
#include <optional>
#include <string>
#include <vector>

#include "localservice/AccountRequests.h"
#include "localservice/BeanRequests.h"
#include "localservice/EventsRequests.h"
#include "localservice/FormRouter.h"
#include "localservice/GamesRequests.h"
#include "localservice/GiftRequests.h"
#include "localservice/LogrosRequests.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceRequest.h"
#include "localservice/ShopRequests.h"
#include "localservice/StatsRequests.h"
#include "localservice/StyleRequests.h"
#include "localservice/UserDataRequests.h"

namespace bix::localservice {

// The data-service stand-in: form posts in, comma replies out. Every failure, from a malformed body
// to a database error, is the empty reply the client already treats as a failed request.
class DataService {
public:
    DataService(ServiceContext& ctx, std::vector<GameTraits> traits);

    bool Serves(std::string_view path) const { return router_.Find(path) != nullptr; }
    ServiceResponse Handle(const ServiceRequest& request);
    std::string Handle(std::string_view path, const FormFields& form);  // the reply text
    std::vector<std::string> paths() const { return router_.paths(); }

    // The form of a request: the query string of a GET, the url-encoded body of a POST.
    static std::optional<FormFields> FormOf(const ServiceRequest& request);

private:
    ServiceContext& ctx_;
    FormRouter router_;
    UserDataRequests userData_;
    GamesRequests games_;
    StyleRequests style_;
    BeanRequests beans_;
    LogrosRequests logros_;
    EventsRequests events_;
    ShopRequests shop_;
    AccountRequests accounts_;
    StatsRequests stats_;
    GiftRequests gifts_;
};

}  // namespace bix::localservice
