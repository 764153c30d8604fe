#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace bix {

// One answer of the game backend, read from its JSON envelope. A call succeeded only when the body
// parses, its "code" is 200 and "data" is an object; the transport status alone proves nothing.
struct BackendReply {
    bool ok = false;
    nlohmann::json data = nlohmann::json::object();  // the operation's result when ok
    int code = 0;                                    // the body's code; 0 when no body was read
    std::string error;                               // error name, e.g. "AccountNotFound"
    int errorCode = 0;
    std::string errorMessage;  // what the failure events carry and the logs show

    // transportError is the HTTP client's error text, used when there is no readable body.
    static BackendReply Parse(std::string_view body, std::string_view transportError = {});

    // A script or function reports its own failure inside a success envelope ("data.Error"); that is
    // a failure too. Returns false and fills the error fields when it did.
    bool CheckScriptError();
    static BackendReply Failure(std::string message);
};

}  // namespace bix
