/*
 * Turns HttpClient's callback into a Pending that a step can await, passing on the owner's
 * lifeline when there is an owner.
 */
#include "platform/net/Http.h"

#include "platform/net/HttpClient.h"

namespace bix {

Pending<HttpReply> Http::Send(HttpRequest request, const Object* owner) {
    Pending<HttpReply> pending;
    HttpClient::Instance().Send(std::move(request), owner ? owner->lifeline() : nullptr,
                                [pending](const HttpReply& reply) { pending.Complete(reply); });
    return pending;
}

}  // namespace bix
