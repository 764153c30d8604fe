/*
 * Turns a response body into a BackendReply that is either ok with its data or failed with a
 * message to show. Parse judges the envelope first; CheckScriptError is a second step for calls
 * whose result can carry its own error, and it can turn ok back to false.
 */
#include "core/backend/BackendReply.h"

#include "core/backend/BackendJson.h"

namespace bix {

BackendReply BackendReply::Failure(std::string message) {
    BackendReply r;
    r.errorMessage = std::move(message);
    return r;
}

BackendReply BackendReply::Parse(std::string_view body, std::string_view transportError) {
    BackendReply r;
    auto parsed = Json::Parse(body);
    if (!parsed || !parsed->is_object()) {
        // The transport text counts only here: once the body is an object, its own fields decide.
        r.errorMessage =
            !transportError.empty() ? std::string(transportError) : "Respuesta no válida del servidor";
        return r;
    }
    nlohmann::json& doc = *parsed;
    r.code = JsonInt(doc, "code").value_or(0);
    auto data = doc.find("data");
    // A 200 whose data is missing or not an object falls through as a failure that keeps code 200.
    if (r.code == 200 && data != doc.end() && data->is_object()) {
        r.ok = true;
        r.data = std::move(*data);
        return r;
    }
    r.error = Json::String(doc, "error").value_or("");
    r.errorCode = JsonInt(doc, "errorCode").value_or(0);
    r.errorMessage = Json::String(doc, "errorMessage").value_or("");
    if (r.errorMessage.empty())
        r.errorMessage = !r.error.empty() ? r.error : "Respuesta no válida del servidor";
    return r;
}

bool BackendReply::CheckScriptError() {
    if (!ok) return false;
    auto e = data.find("Error");
    if (e == data.end() || e->is_null()) return true;
    ok = false;
    error = e->is_object() ? Json::String(*e, "Error").value_or("") : "";
    errorMessage = e->is_object() ? Json::String(*e, "Message").value_or("") : "";
    if (errorMessage.empty()) errorMessage = !error.empty() ? error : "Error en el script del servidor";
    return false;
}

}  // namespace bix
