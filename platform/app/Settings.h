#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// Where the game talks to and the keys of its SDKs: a small file in the data folder (settings.json, a
// JSON object of strings) under command-line overrides (--name value). Nothing secret is built in:
// an unset key is empty. "embedded" for a service means the in-process local stand-in.
class Settings {
public:
    // The known names.
    static constexpr std::string_view kDataService = "data-service";  // base URL or "embedded"
    static constexpr std::string_view kBackendUrl = "backend-url";    // base URL or "embedded"
    static constexpr std::string_view kTitleId = "title-id";
    static constexpr std::string_view kStorePage = "store-page";
    static constexpr std::string_view kPrivacyPage = "privacy-page";
    static constexpr std::string_view kSupportAddress = "support-address";
    static constexpr std::string_view kAnalyticsKey1 = "analytics-key-1";
    static constexpr std::string_view kAnalyticsKey2 = "analytics-key-2";
    static constexpr std::string_view kAdsKey = "ads-key";
    static constexpr std::string_view kEmbedded = "embedded";
    static const std::vector<std::string_view>& Names();

    static std::string Get(std::string_view name);  // command line, else file, else default
    static bool IsEmbedded(std::string_view service) { return Get(service) == kEmbedded; }
    static bool IsSecret(std::string_view name);  // SDK keys: never logged

    static std::string dataService() { return Get(kDataService); }
    static std::string backendUrl() { return Get(kBackendUrl); }
    static std::string titleId() { return Get(kTitleId); }

    // Writes a value to the file (the command line still wins). False when the file cannot be written.
    static bool Set(std::string_view name, std::string_view value);

    // The file is read on first use from the current data folder, and again after the folder changes.
    static void Reload();
    static std::string path();
};

}  // namespace bix
