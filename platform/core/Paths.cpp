/*
 * Holds the data, cache and resource folders in function-local statics, worked out on first use
 * from the environment or a fallback and replaceable through the setters.
 */
#include "platform/core/Paths.h"

#include <cstdlib>

#include "platform/core/AtomicFile.h"

namespace bix {
namespace {
// A variable that is set but empty counts as unset. With only HOME=/home/u the result is
// /home/u/.local/share/bix.
std::string DefaultData() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/bix";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/bix";
    return "./bix-data";
}
std::string& DataDir() {
    static std::string d = DefaultData();
    return d;
}
std::string& CacheDir() {
    static std::string d = DataDir() + "/cache";
    return d;
}
std::string& ResDir() {
    static std::string d = [] {
        if (const char* r = std::getenv("BIX_RESOURCES"); r && *r) return std::string(r);
        return std::string(BIX_SOURCE_DIR) + "/resources";
    }();
    return d;
}
}  // namespace

const std::string& Paths::Data() {
    return DataDir();
}
const std::string& Paths::Cache() {
    return CacheDir();
}
const std::string& Paths::Resources() {
    return ResDir();
}
void Paths::SetData(const std::string& dir) {
    DataDir() = dir;
    // CacheDir derives its value from DataDir just once, so it has to be moved along here.
    CacheDir() = dir + "/cache";
    AtomicFile::EnsureDirectory(dir);
}
void Paths::SetResources(const std::string& dir) {
    ResDir() = dir;
}

}  // namespace bix
