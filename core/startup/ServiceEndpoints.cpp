#include "core/startup/ServiceEndpoints.h"

#include <utility>

#include "localservice/LocalService.h"
#include "localservice/LocalServiceOptions.h"
#include "platform/app/Settings.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"

namespace bix {

namespace {
localservice::LocalService* g_embedded = nullptr;
bool g_rebuiltUntold = false;
std::string g_startError;

std::string Trim(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::string Resolve(std::string_view setting) {
    std::string value = Settings::Get(setting);
    if (value != Settings::kEmbedded) return Trim(value);
    if (!g_embedded || !g_embedded->running()) {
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
        o.clock = [] { return Time::UtcNow(); };  // a headless run's virtual clock moves its world too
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
