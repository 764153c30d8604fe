#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/net/HttpReply.h"
#include "platform/net/HttpRequest.h"

namespace bix {

// Requests awaitable from a step:
//     HttpReply reply = co_await Http::PostForm(url, {{"idUser", id}}, this);
// With an owner the request is aborted when the owner is destroyed and the value never arrives (the
// owner's steps are gone by then too).
class Http {
public:
    static Pending<HttpReply> Send(HttpRequest request, const Object* owner = nullptr);
    static Pending<HttpReply> Get(std::string url, const Object* owner = nullptr) {
        return Send(HttpRequest::Get(std::move(url)), owner);
    }
    static Pending<HttpReply> PostForm(std::string url, const HttpFields& fields,
                                       const Object* owner = nullptr) {
        return Send(HttpRequest::PostForm(std::move(url), fields), owner);
    }
    static Pending<HttpReply> PostJson(std::string url, std::string json, HttpFields headers = {},
                                       const Object* owner = nullptr) {
        return Send(HttpRequest::PostJson(std::move(url), std::move(json), std::move(headers)), owner);
    }
};

}  // namespace bix
