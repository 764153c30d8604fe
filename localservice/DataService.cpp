/*
 * Routes a request path to the handler group that registered it and returns the handler's text as
 * the response body. All groups share one context and one router, filled in the constructor. An
 * unserved path gives 404; an unreadable form, refused text or a handler that throws leaves the
 * body empty.
 */
#include "localservice/DataService.h"

#include <exception>

#include "platform/text/UnicodeText.h"

namespace bix::localservice {

DataService::DataService(ServiceContext& ctx, std::vector<GameTraits> traits)
    : ctx_(ctx),
      userData_(ctx),
      games_(ctx),
      style_(ctx),
      beans_(ctx),
      logros_(ctx),
      events_(ctx),
      shop_(ctx),
      accounts_(ctx),
      stats_(ctx, std::move(traits)),
      gifts_(ctx) {
    // Handlers may hold a pointer to their group, as those of BeanRequests do, so these members
    // must stay in place while the router is used.
    userData_.Register(router_);
    games_.Register(router_);
    style_.Register(router_);
    beans_.Register(router_);
    logros_.Register(router_);
    events_.Register(router_);
    shop_.Register(router_);
    accounts_.Register(router_);
    stats_.Register(router_);
    gifts_.Register(router_);
}

std::optional<FormFields> DataService::FormOf(const ServiceRequest& request) {
    // Only GET carries its fields in the query; for other methods the query is ignored.
    if (request.method == "GET") return FormFields::ParseUrlEncoded(request.query);
    return FormFields::ParseUrlEncoded(request.body);
}

std::string DataService::Handle(std::string_view path, const FormFields& form) {
    const auto* handler = router_.Find(path);
    if (!handler) return {};
    // Text is stored and shown to other players: a NUL or a broken UTF-8 sequence is refused.
    for (const auto& [name, value] : form.fields())
        if (name.find('\0') != std::string::npos || value.find('\0') != std::string::npos ||
            !UnicodeText::IsValidUtf8(name) || !UnicodeText::IsValidUtf8(value))
            return {};
    try {
        return (*handler)(form);
    } catch (const std::exception&) {
        return {};  // a handler that throws (allocation, a bad number in a stored row) is a failed request
    }
}

ServiceResponse DataService::Handle(const ServiceRequest& request) {
    ServiceResponse response;
    if (!Serves(request.path)) {
        response.status = 404;
        return response;
    }
    auto form = FormOf(request);
    if (form) response.body = Handle(request.path, *form);
    return response;
}

}  // namespace bix::localservice
