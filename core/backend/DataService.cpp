/*
 * Joins paths to one shared host and posts forms there, folding failures into an empty text. The
 * Pending form of Post goes through the callback form, so the owner rule and the failure rule hold
 * for both.
 */
#include "core/backend/DataService.h"

#include "core/startup/ServiceEndpoints.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/net/HttpClient.h"

namespace bix {

namespace {
std::string& Host() {
    static std::string host;
    return host;
}
}  // namespace

// Paths bring their own leading slash, so trailing ones are cut here. An empty host makes the next
// Url call read the settings again.
void DataService::SetHost(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    Host() = std::move(host);
}

std::string DataService::Url(const std::string& path) {
    if (Host().empty()) Host() = ServiceEndpoints::DataService();
    return Host() + path;
}

void DataService::Post(const std::string& path, const HttpFields& fields, const Object& owner, Done done) {
    HttpClient::Instance().Send(HttpRequest::PostForm(Url(path), fields), owner.lifeline(),
                                [done = std::move(done)](const HttpReply& reply) {
                                    static const std::string kNone;
                                    done(reply.ok() ? reply.text : kNone);
                                });
}

Pending<std::string> DataService::Post(const std::string& path, const HttpFields& fields,
                                       const Object& owner) {
    Pending<std::string> pending;
    // When the owner is gone this callback never runs, so the pending is left uncompleted.
    Post(path, fields, owner, [pending](const std::string& text) { pending.Complete(text); });
    return pending;
}

HttpFields DataService::WithDeviceFields(HttpFields fields) {
    Device::Fields().AddTo(fields);
    return fields;
}

}  // namespace bix
