#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "localservice/ServiceRequest.h"

namespace bix::localservice {

// A backend failure as the error envelope carries it.
struct BackendError {
    int http = 400;
    std::string error;  // the error name, e.g. "AccountNotFound"
    int errorCode = 0;
    std::string message;
    nlohmann::json details;  // field -> [problems], or null

    static BackendError InvalidParams(const std::string& field, const std::string& problem);
    static BackendError NotAuthenticated();
    static BackendError Named(const std::string& name, int code, std::string message, int http = 400);
};

// The backend's envelopes: {"code":200,"status":"OK","data":{...}} or the error wrapper. The
// transport status equals "code" unless the caller asked for errors as success.
class BackendReply {
public:
    static ServiceResponse Ok(const nlohmann::json& data);
    static ServiceResponse Error(const BackendError& e, bool reportErrorAsSuccess);
    static std::string StatusText(int http);
    static std::string IsoTime(double epochSeconds);  // "2025-01-01T10:00:00Z"
    static constexpr const char* kMinTime = "0001-01-01T00:00:00Z";
};

}  // namespace bix::localservice

#include <optional>
#include <variant>

namespace bix::localservice {

// What a backend operation hands back: the "data" object of a success, or the error.
using BackendOutcome = std::variant<nlohmann::json, BackendError>;

// Field readers for request bodies. A field of the wrong JSON type is a bad request, not a guess.
class BackendFields {
public:
    // nullopt when absent or null; error when present with another type.
    static std::variant<std::optional<std::string>, BackendError> String(const nlohmann::json& body,
                                                                         const char* name);
    static std::variant<std::optional<int64_t>, BackendError> Int(const nlohmann::json& body,
                                                                  const char* name);
    static std::variant<std::optional<bool>, BackendError> Bool(const nlohmann::json& body, const char* name);
    static size_t Utf8Length(std::string_view s);
};

}  // namespace bix::localservice

// Reads one optional field into `var`, or returns its error from the enclosing BackendOutcome function.
#define BK_READ(kind, var, body, name)                                                                    \
    auto var##_read = ::bix::localservice::BackendFields::kind(body, name);                               \
    if (auto* var##_err = std::get_if<::bix::localservice::BackendError>(&var##_read)) return *var##_err; \
    auto var = std::get<0>(var##_read)
