#pragma once
#include <string>
#include <string_view>

namespace bix {

namespace localservice {
struct LocalServiceOptions;
}

// Where the data service and the game backend answer. A setting of "embedded" (the default) starts
// the local stand-in in-process on a loopback port, its database in the data folder, on first use.
class ServiceEndpoints {
public:
    static std::string DataService();  // base URL without a trailing "/"; empty when none can be had
    static std::string Backend();
    static std::string DataServiceUrl(std::string_view path);

    // The embedded stand-in's own settings, read when it starts (scenarios set the status reply).
    static localservice::LocalServiceOptions& EmbeddedOptions();
    static bool EmbeddedRunning();
};

}  // namespace bix
