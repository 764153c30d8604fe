#pragma once
// A data-service post that a scenario command waits for, stepping the game meanwhile.
#include <string>

#include "core/startup/ServiceEndpoints.h"
#include "platform/app/Engine.h"
#include "platform/net/Http.h"

namespace bix::scenario {

// Steps the game until the reply arrives (at most 20 s of game time).
inline bool Await(Pending<HttpReply>& p, HttpReply& out) {
    Engine* e = Engine::Current();
    for (int i = 0; e && !p.IsDone() && i < 1200; ++i) e->StepFixed();
    if (!p.IsDone()) return false;
    out = p.value();
    return out.ok();
}

inline bool Post(const std::string& path, const HttpFields& fields, std::string& text, std::string& why) {
    const std::string url = ServiceEndpoints::DataServiceUrl(path);
    if (url.empty()) return why = "no data service", false;
    Pending<HttpReply> p = Http::PostForm(url, fields);
    HttpReply r;
    if (!Await(p, r)) return why = path + " failed: " + r.error, false;
    text = r.text;
    return true;
}

}  // namespace bix::scenario
