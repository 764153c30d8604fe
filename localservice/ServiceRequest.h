#pragma once
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bix::localservice {

// One HTTP request as the handlers see it, without the server library, so handlers and parsers can
// be tested and fuzzed directly.
struct ServiceRequest {
    std::string method = "POST";
    std::string path;
    std::string query;  // without the "?"
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    std::string Header(std::string_view name) const {
        for (const auto& [n, v] : headers)
            if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                }))
                return v;
        return {};
    }
};

struct ServiceResponse {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
};

}  // namespace bix::localservice
