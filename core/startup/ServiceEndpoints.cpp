#include "core/startup/ServiceEndpoints.h"

#include <atomic>
#include <utility>

#include "localservice/LocalService.h"
#include "localservice/LocalServiceOptions.h"
#include "platform/app/EngineModule.h"
#include "platform/app/Settings.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/device/TrustedClock.h"

namespace bix {

namespace {
localservice::LocalService* g_embedded = nullptr;
bool g_rebuiltUntold = false;
std::string g_startError;
// The embedded world runs on the trusted clock, so turning the device clock does not end events or
// ripen beans. The clock is read on the main thread only; the service's threads add this offset.
std::atomic<double> g_trustedOffset{0};

void TakeTrustedOffset() {
    g_trustedOffset = TrustedClock::UtcNow() - Time::UtcNow();
}

class TrustedOffsetModule : public EngineModule {
    void BeginFrame() override {
        if (g_embedded) TakeTrustedOffset();
    }
};
BIX_REGISTER_MODULE("embedded-service-clock", TrustedOffsetModule);

std::string Trim(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::string Resolve(std::string_view setting) {
    std::string value = Settings::Get(setting);
    if (value != Settings::kEmbedded) return Trim(value);
    if (!g_embedded || !g_embedded->running()) {
        TakeTrustedOffset();
        std::string error;
        g_embedded = localservice::LocalService::StartEmbedded(Paths::Data() + "/localservice.db", &error,
                                                               ServiceEndpoints::EmbeddedOptions());
        if (!g_embedded) {
            LogError("no se pudo iniciar el servicio local: " + error);
            g_startError = error.empty() ? "unknown" : error;
            return {};
        }
        g_startError.clear();
        if (!g_embedded->rebuiltFrom().empty()) {
            LogError("el servicio local estaba dañado; guardado como " + g_embedded->rebuiltFrom());
            g_rebuiltUntold = true;
        }
    }
    return Trim(g_embedded->baseUrl());
}
}  // namespace

localservice::LocalServiceOptions& ServiceEndpoints::EmbeddedOptions() {
    static localservice::LocalServiceOptions options = [] {
        localservice::LocalServiceOptions o;
        // A headless run's virtual clock moves its world too: the trusted clock follows it.
        o.clock = [] { return Time::UtcNow() + g_trustedOffset.load(); };
        return o;
    }();
    return options;
}

bool ServiceEndpoints::EmbeddedRunning() {
    return g_embedded && g_embedded->running();
}

bool ServiceEndpoints::TakeEmbeddedRebuilt() {
    return std::exchange(g_rebuiltUntold, false);
}

std::string ServiceEndpoints::EmbeddedError() {
    return g_startError;
}

void ServiceEndpoints::StopEmbedded() {
    if (g_embedded) g_embedded->Stop();
}

std::string ServiceEndpoints::DataService() {
    return Resolve(Settings::kDataService);
}
std::string ServiceEndpoints::Backend() {
    return Resolve(Settings::kBackendUrl);
}

std::string ServiceEndpoints::DataServiceUrl(std::string_view path) {
    std::string base = DataService();
    if (base.empty()) return {};
    return base + std::string(path);
}

}  // namespace bix
