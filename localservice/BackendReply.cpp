/*
 * Turns the results of backend operations into HTTP replies and reads typed fields out of request
 * bodies. The field readers return either an optional value or a ready BackendError, which BK_READ
 * passes up through the operation; Ok or Error then wraps the outcome in its JSON envelope.
 * Nothing here keeps state between calls.
 */
#include "localservice/BackendReply.h"

#include <cmath>
#include <ctime>

namespace bix::localservice {

// Files the problem under the field's name as a one-element array, for example {"Amount": ["Amount
// must be an integer."]}.
BackendError BackendError::InvalidParams(const std::string& field, const std::string& problem) {
    BackendError e{400, "InvalidParams", 1000, "Invalid input parameters", nlohmann::json::object()};
    e.details[field] = nlohmann::json::array({problem});
    return e;
}

BackendError BackendError::NotAuthenticated() {
    // The null details make Error leave errorDetails out of the reply.
    return {401, "NotAuthenticated", 1074, "This API method requires a valid session ticket", nullptr};
}

BackendError BackendError::Named(const std::string& name, int code, std::string message, int http) {
    return {http, name, code, std::move(message), nullptr};
}

std::string BackendReply::StatusText(int http) {
    switch (http) {
        case 200:
            return "OK";
        case 400:
            return "BadRequest";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "NotFound";
        case 405:
            return "MethodNotAllowed";
        case 413:
            return "PayloadTooLarge";
        case 415:
            return "UnsupportedMediaType";
        // Any status without its own case gets this text, so a new code needs a case here or it
        // will read as a server error.
        default:
            return "InternalServerError";
    }
}

ServiceResponse BackendReply::Ok(const nlohmann::json& data) {
    nlohmann::json body = {{"code", 200}, {"status", "OK"}, {"data", data}};
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw in the middle of a reply.
    return {200, "application/json", body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// When errors are reported as success, the transport status alone becomes 200; the code in the
// body keeps the real one.
ServiceResponse BackendReply::Error(const BackendError& e, bool reportErrorAsSuccess) {
    nlohmann::json body = {{"code", e.http},
                           {"status", StatusText(e.http)},
                           {"error", e.error},
                           {"errorCode", e.errorCode},
                           {"errorMessage", e.message}};
    // Messages can hold broken UTF-8, such as a key that UpdateUserData cut at a byte limit inside
    // a character, so the dump below replaces bad bytes too.
    if (!e.details.is_null()) body["errorDetails"] = e.details;
    return {reportErrorAsSuccess ? 200 : e.http, "application/json",
            body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// Formats in UTC and drops fractions: 1735725600.9 gives 2025-01-01T10:00:00Z. Negative and
// non-finite times give kMinTime, and the test precedes the cast because converting NaN or
// infinity to an integer is undefined.
std::string BackendReply::IsoTime(double epochSeconds) {
    if (!std::isfinite(epochSeconds) || epochSeconds < 0) return kMinTime;
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    // Fills the local tm rather than a shared static one, and returns null when the year does not
    // fit.
    if (!gmtime_r(&t, &tm)) return kMinTime;
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace bix::localservice

namespace bix::localservice {

// An empty string counts as present, so callers that need text must test for it themselves.
std::variant<std::optional<std::string>, BackendError> BackendFields::String(const nlohmann::json& body,
                                                                             const char* name) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return std::optional<std::string>{};
    if (!it->is_string()) return BackendError::InvalidParams(name, std::string(name) + " must be a string.");
    return std::optional<std::string>{it->get<std::string>()};
}

std::variant<std::optional<int64_t>, BackendError> BackendFields::Int(const nlohmann::json& body,
                                                                      const char* name) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return std::optional<int64_t>{};
    if (it->is_number_integer()) {
        // unsigned values past int64 land here too; get<int64_t> would wrap them
        if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            return BackendError::InvalidParams(name, std::string(name) + " is out of range.");
        return std::optional<int64_t>{it->get<int64_t>()};
    }
    if (it->is_number_float()) {
        double d = it->get<double>();
        // Whole floats are accepted, so 3.0 reads as 3 while 3.5 is refused. The bound lies below
        // 2^53, where doubles still hold integers exactly, and keeps the cast in range.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
            return std::optional<int64_t>{static_cast<int64_t>(d)};
    }
    return BackendError::InvalidParams(name, std::string(name) + " must be an integer.");
}

std::variant<std::optional<bool>, BackendError> BackendFields::Bool(const nlohmann::json& body,
                                                                    const char* name) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) return std::optional<bool>{};
    // There is no conversion: 0, 1 and "true" are refused.
    if (!it->is_boolean())
        return BackendError::InvalidParams(name, std::string(name) + " must be a boolean.");
    return std::optional<bool>{it->get<bool>()};
}

// Counts code points by skipping continuation bytes, which have the form 10xxxxxx: the two bytes
// C3 A9 count as one. It does not check that the text is valid.
size_t BackendFields::Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace bix::localservice
