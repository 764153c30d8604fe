#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bix {

// Name/value pairs that keep their order (form fields, headers).
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// One request. Build it with the helpers; the client never changes it.
struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    HttpFields headers;
    std::string body;
    double timeoutSeconds = 20;

    static HttpRequest Get(std::string url);
    // application/x-www-form-urlencoded, fields in the order given.
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
    static HttpRequest PostJson(std::string url, std::string json, HttpFields headers = {});

    // Percent-encoding of one form name or value (RFC 3986 unreserved characters stay as they are).
    static std::string FormEscape(std::string_view text);
    static std::string FormEncode(const HttpFields& fields);
};

}  // namespace bix
