/*
 * Builds requests as plain values, setting method, headers and body together so that the content
 * type matches the encoding. Nothing is sent or validated here.
 */
#include "platform/net/HttpRequest.h"

namespace bix {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    r.body = FormEncode(fields);
    return r;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json, HttpFields headers) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.headers.emplace_back("Content-Type", "application/json");
    // A Content-Type from the caller is skipped, so the one set above stands. The match is
    // case-sensitive.
    for (auto& h : headers)
        if (h.first != "Content-Type") r.headers.push_back(std::move(h));
    r.body = std::move(json);
    return r;
}

// Works on bytes, so UTF-8 text is escaped byte by byte: "a b&" becomes "a%20b%26".
std::string HttpRequest::FormEscape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, so that c >> 4 stays within 0..15 for bytes above 127; a signed char could index
    // before the table.
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string HttpRequest::FormEncode(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += FormEscape(name);
        out += '=';
        out += FormEscape(value);
    }
    return out;
}

}  // namespace bix
