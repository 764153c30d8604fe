/*
 * Resolves named string settings from three layers: a command-line value wins, then the entry in
 * the JSON file, then a built-in default. The file's entries sit in one process-wide cache that
 * Get and Set fill on demand, so the disk is read only when the cache is not loaded or the data
 * folder has moved. Set changes the cache first and then rewrites the whole file from it.
 */
#include "platform/app/Settings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/app/CommandLine.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix {
namespace {
struct State {
    std::string loadedFrom;
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> file;
};
State& S() {
    static State s;
    return s;
}
std::string_view Default(std::string_view name) {
    if (name == Settings::kDataService || name == Settings::kBackendUrl) return Settings::kEmbedded;
    if (name == Settings::kTitleId) return "bixlocal";
    return {};
}
void EnsureLoaded() {
    State& s = S();
    std::string p = Settings::path();
    // Comparing the path on each call makes a change of data folder drop the old folder's values
    // without a Reload.
    if (s.loaded && s.loadedFrom == p) return;
    // Marked before reading, so a missing or malformed file is not parsed again on every lookup.
    s.loaded = true;
    s.loadedFrom = p;
    s.file.clear();
    auto text = AtomicFile::Read(p);
    if (!text) return;  // no file: defaults
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // takes the branch below.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        LogWarning("settings file is not a JSON object, using defaults: " + p);
        return;
    }
    for (auto& [k, v] : j.items()) {
        if (v.is_string())
            s.file[k] = v.get<std::string>();
        else
            LogWarning("settings: " + k + " is not a string, ignored");
    }
}
}  // namespace

const std::vector<std::string_view>& Settings::Names() {
    static const std::vector<std::string_view> names = {kDataService,   kBackendUrl,    kTitleId,
                                                        kStorePage,     kPrivacyPage,   kSupportAddress,
                                                        kAnalyticsKey1, kAnalyticsKey2, kAdsKey};
    return names;
}

bool Settings::IsSecret(std::string_view name) {
    return name == kAnalyticsKey1 || name == kAnalyticsKey2 || name == kAdsKey;
}

std::string Settings::path() {
    return Paths::Data() + "/settings.json";
}

std::string Settings::Get(std::string_view name) {
    if (auto v = CommandLine::Get(name)) return *v;
    EnsureLoaded();
    auto it = S().file.find(name);
    if (it != S().file.end()) return it->second;
    return std::string(Default(name));
}

bool Settings::Set(std::string_view name, std::string_view value) {
    // The file is rewritten from the cache, so without this load a Set would erase the entries
    // already saved.
    EnsureLoaded();
    S().file[std::string(name)] = std::string(value);
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : S().file) j[k] = v;
    std::string err;
    // When the write fails the cache keeps the new value, so Get can still return it until the
    // next load.
    if (!AtomicFile::Write(path(), j.dump(2) + "\n", &err)) {
        LogError("settings not saved: " + err);
        return false;
    }
    return true;
}

void Settings::Reload() {
    S().loaded = false;
}

}  // namespace bix
