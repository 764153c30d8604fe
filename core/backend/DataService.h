#pragma once
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/net/HttpRequest.h"

namespace bix {

// The data service: form posts to its host, answered by plain text (CommaReply). A request error,
// an HTTP error status and an empty body all read as the empty text, which is how callers tell a
// failure; the reply of a request whose owner is gone is never delivered.
class DataService {
public:
    using Done = std::function<void(const std::string& text)>;

    static void Post(const std::string& path, const HttpFields& fields, const Object& owner, Done done);
    static Pending<std::string> Post(const std::string& path, const HttpFields& fields, const Object& owner);

    // "tipoDispositivo", "os", "modelo", "nombreDispositivo", "serial": appended to the forms that
    // describe the device.
    static HttpFields WithDeviceFields(HttpFields fields);

    static std::string Url(const std::string& path);
    static void SetHost(std::string host);  // tests; otherwise the settings decide on first use
};

}  // namespace bix
