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
    // True once after the embedded stand-in found its database unusable and made a new world, so the
    // player is told; the damaged file is kept beside the new one.
    static bool TakeEmbeddedRebuilt();
    // Why the embedded stand-in could not start at its last try ("" when it runs or is not used).
    static std::string EmbeddedError();
    // Stops the embedded stand-in (a scenario damaging its file between runs); the next use starts it.
    static void StopEmbedded();
};

}  // namespace bix
