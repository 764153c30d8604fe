/*
 * Turns the two service settings into base URLs with no trailing slash, starting the in-process
 * service when a setting asks for it. Both getters go through Resolve on every call, so no URL is
 * cached here.
 */
#include "core/backend/ServiceUrls.h"

#include "localservice/LocalService.h"
#include "platform/app/Settings.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"

namespace bix {

std::string ServiceUrls::DataService() {
    return Resolve(Settings::dataService());
}
std::string ServiceUrls::Backend() {
    return Resolve(Settings::backendUrl());
}

std::string ServiceUrls::Resolve(const std::string& setting) {
    std::string url = setting;
    if (url == Settings::kEmbedded) {
        localservice::LocalServiceOptions options;
        options.clock = [] {
            return Time::UtcNow();
        };  // the virtual clock of headless runs moves its world too
        std::string error;
        auto* service =
            localservice::LocalService::StartEmbedded(Paths::Data() + "/localservice.db", &error, options);
        if (!service) {
            LogError("No se pudo iniciar el servicio local: " + error);
            return {};
        }
        // The embedded service's URL joins the same path as a configured one, so the slash
        // trimming below covers both.
        url = service->baseUrl();
    }
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace bix
