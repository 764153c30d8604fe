#include "core/backend/BackendReply.h"

#include "core/backend/JsonFields.h"

namespace bix {

BackendReply BackendReply::Failure(std::string message) {
    BackendReply r;
    r.errorMessage = std::move(message);
    return r;
}

BackendReply BackendReply::Parse(std::string_view body, std::string_view transportError) {
    BackendReply r;
    auto doc = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (!doc.is_object()) {
        r.errorMessage =
            !transportError.empty() ? std::string(transportError) : "Respuesta no válida del servidor";
        return r;
    }
    r.code = JsonFields::Int(doc, "code").value_or(0);
    auto data = doc.find("data");
    if (r.code == 200 && data != doc.end() && data->is_object()) {
        r.ok = true;
        r.data = std::move(*data);
        return r;
    }
    r.error = JsonFields::String(doc, "error").value_or("");
    r.errorCode = JsonFields::Int(doc, "errorCode").value_or(0);
    r.errorMessage = JsonFields::String(doc, "errorMessage").value_or("");
    if (r.errorMessage.empty())
        r.errorMessage = !r.error.empty() ? r.error : "Respuesta no válida del servidor";
    return r;
}

bool BackendReply::CheckScriptError() {
    if (!ok) return false;
    auto e = data.find("Error");
    if (e == data.end() || e->is_null()) return true;
    ok = false;
    error = e->is_object() ? JsonFields::String(*e, "Error").value_or("") : "";
    errorMessage = e->is_object() ? JsonFields::String(*e, "Message").value_or("") : "";
    if (errorMessage.empty()) errorMessage = !error.empty() ? error : "Error en el script del servidor";
    return false;
}

}  // namespace bix
