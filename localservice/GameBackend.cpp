/*
 * Answers the backend's JSON operations: Handle checks the request, Dispatch picks the operation
 * and proves who is calling, and the accounts, player data and script members do the work. The
 * checks run in a fixed order (path, method, content type, size, NUL, JSON shape), and the first
 * one that fails decides the error sent. An operation yields either a JSON value or a
 * BackendError, and Handle wraps whichever it gets in the reply envelope. Callers that set
 * X-ReportErrorAsSuccess to "true" have that choice passed along with every error.
 */
#include "localservice/GameBackend.h"

#include <array>
#include <exception>

namespace bix::localservice {
namespace {

// Serves admits these names under kClient, and Dispatch has a branch for each. A new operation
// needs both, or it is refused at the path check or falls through to NotFound.
constexpr std::array<std::string_view, 11> kClientOps = {"LoginWithAndroidDeviceID",
                                                         "LoginWithCustomID",
                                                         "LoginWithEmailAddress",
                                                         "AddUsernamePassword",
                                                         "UnlinkAndroidDeviceID",
                                                         "UpdateUserData",
                                                         "GetUserData",
                                                         "GetUserInventory",
                                                         "AddUserVirtualCurrency",
                                                         "SubtractUserVirtualCurrency",
                                                         "ExecuteCloudScript"};

constexpr std::string_view kClient = "/Client/";
constexpr std::string_view kCloudScript = "/CloudScript/ExecuteFunction";

// Maps a failed credential check to the error the client sees. Entity tokens tell missing, expired
// and invalid apart; for session tickets only expiry has its own code, and every other failure
// becomes NotAuthenticated.
BackendError AuthError(BackendAccounts::Check check, bool entity) {
    using C = BackendAccounts::Check;
    if (entity) {
        if (check == C::Missing)
            return BackendError::Named("EntityTokenMissing", 1334, "Entity token missing", 401);
        if (check == C::Expired)
            return BackendError::Named("EntityTokenExpired", 1336, "Entity token expired", 401);
        return BackendError::Named("EntityTokenInvalid", 1335, "Entity token invalid", 401);
    }
    if (check == C::Expired)
        return BackendError::Named("ExpiredAuthToken", 1153, "Session ticket expired", 401);
    return BackendError::NotAuthenticated();
}

}  // namespace

bool GameBackend::Serves(std::string_view path) {
    if (path == kCloudScript) return true;
    if (path.substr(0, kClient.size()) != kClient) return false;
    std::string_view op = path.substr(kClient.size());
    for (auto known : kClientOps)
        if (op == known) return true;
    return false;
}

ServiceResponse GameBackend::Handle(const ServiceRequest& request) {
    bool asSuccess = request.Header("X-ReportErrorAsSuccess") == "true";
    if (!Serves(request.path))
        return BackendReply::Error(BackendError::Named("NotFound", 1071, "No such operation", 404),
                                   asSuccess);
    if (request.method != "POST")
        return BackendReply::Error(BackendError::Named("InvalidRequest", 1071, "Only POST is accepted", 405),
                                   asSuccess);
    std::string type = request.Header("Content-Type");
    // Comparing just the first 16 characters lets "application/json; charset=utf-8" through.
    if (type.substr(0, 16) != "application/json")
        return BackendReply::Error(
            BackendError::Named("InvalidContentType", 1144, "Content-Type must be application/json"),
            asSuccess);
    if (request.body.size() > kMaxBody)
        return BackendReply::Error(BackendError::Named("InvalidRequest", 1071, "Request too large", 413),
                                   asSuccess);
    // The JSON reader refuses broken UTF-8; a NUL, raw or escaped, is refused here.
    if (request.body.find('\0') != std::string::npos || request.body.find("\\u0000") != std::string::npos)
        return BackendReply::Error(
            BackendError::Named("InvalidRequest", 1071, "Text must not contain NUL", 400), asSuccess);
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // refuses together with arrays and plain values.
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object())
        return BackendReply::Error(
            BackendError::Named("InvalidRequest", 1071, "The body must be a JSON object"), asSuccess);

    // The script path lies outside kClient, so it gets a name of its own. "ExecuteFunction" is not
    // in kClientOps, so "/Client/ExecuteFunction" has already been refused and this name stands
    // for kCloudScript alone. The substr is in range because Serves matched the prefix.
    std::string_view op = request.path == kCloudScript
                              ? std::string_view("ExecuteFunction")
                              : std::string_view(request.path).substr(kClient.size());
    BackendOutcome outcome;
    // The operations read fields from a body of unknown shape, and a JSON type error is a
    // std::exception. Catching it here turns it into a 500 reply instead of letting it leave
    // Handle.
    try {
        outcome = Dispatch(op, request, body);
    } catch (const std::exception&) {
        outcome = BackendError::Named("InternalServerError", 1110, "Internal error", 500);
    }
    if (auto* e = std::get_if<BackendError>(&outcome)) return BackendReply::Error(*e, asSuccess);
    return BackendReply::Ok(std::get<nlohmann::json>(outcome));
}

BackendOutcome GameBackend::Dispatch(std::string_view op, const ServiceRequest& request,
                                     const nlohmann::json& body) {
    // Logins come before any credential check, since their callers have no ticket to show yet.
    if (op == "LoginWithAndroidDeviceID") return accounts_.LoginWithDevice(body, "AndroidDeviceId");
    if (op == "LoginWithCustomID") return accounts_.LoginWithDevice(body, "CustomId");
    if (op == "LoginWithEmailAddress") return accounts_.LoginWithEmail(body);

    BackendCaller caller;
    if (op == "ExecuteFunction") {
        // ExecuteFunction is proved by the entity token, while the operations below use the
        // session ticket. In both cases caller is passed on only after the check returned Ok.
        auto check = accounts_.FromEntityToken(request.Header("X-EntityToken"), caller);
        if (check != BackendAccounts::Check::Ok) return AuthError(check, true);
        return scripts_.ExecuteFunction(caller, body);
    }
    auto check = accounts_.FromTicket(request.Header("X-Authorization"), caller);
    if (check != BackendAccounts::Check::Ok) return AuthError(check, false);
    if (op == "AddUsernamePassword") return accounts_.AddUsernamePassword(caller, body);
    if (op == "UnlinkAndroidDeviceID") return accounts_.UnlinkDevice(caller, body);
    if (op == "UpdateUserData") return data_.UpdateUserData(caller, body);
    if (op == "GetUserData") return data_.GetUserData(caller, body);
    if (op == "GetUserInventory") return data_.GetUserInventory(caller, body);
    // Adding and subtracting share one method; the last argument is true to add and false to
    // subtract.
    if (op == "AddUserVirtualCurrency") return data_.ModifyCurrency(caller, body, true);
    if (op == "SubtractUserVirtualCurrency") return data_.ModifyCurrency(caller, body, false);
    if (op == "ExecuteCloudScript") return scripts_.ExecuteCloudScript(caller, body);
    return BackendError::Named("NotFound", 1071, "No such operation", 404);
}

}  // namespace bix::localservice
