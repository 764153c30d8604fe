#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// One achievement as the backend's user data "logros" keeps it.
struct LogroPlayFab {
    std::string id;  // the achievement id in decimal
    int estado = 0;  // trophy tier reached
    int interacciones = 0;

    bool operator==(const LogroPlayFab&) const = default;
};

// The whole value of "logros", e.g. {"logros":[{"id":"10","estado":1,"interacciones":25}]}.
struct LogrosPlayFab {
    std::vector<LogroPlayFab> logros;

    std::string ToJson() const;
    // nullopt when the text is not such an object; entries whose fields are not of their type are
    // left out, so one bad entry does not lose the others.
    static std::optional<LogrosPlayFab> FromJson(std::string_view text);
};

}  // namespace bix
