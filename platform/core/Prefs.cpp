/*
 * Keeps typed key-value pairs in one in-memory Store and moves them to and from a JSON file. Open
 * fixes the path and loads the file, the setters change memory and mark it dirty, and Save writes
 * everything out and clears the mark. Before Open there is no path, so values can be used but not
 * saved.
 */
#include "platform/core/Prefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

namespace bix {
namespace {
using Value = std::variant<int, float, std::string>;
struct Store {
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, Value, std::less<>> values;
    std::string path;
    bool dirty = false;
};
Store& S() {
    static Store s;
    return s;
}
template <class T>
T Get(std::string_view key, T def) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it == v.end()) return def;
    if (auto* p = std::get_if<T>(&it->second)) return *p;
    return def;
}
// Storing an equal value of the same type leaves dirty alone. A value of another type replaces the
// old one together with its type.
template <class T>
void Set(std::string_view key, T value) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it != v.end() && std::holds_alternative<T>(it->second) && std::get<T>(it->second) == value) return;
    v.insert_or_assign(std::string(key), Value(std::move(value)));
    S().dirty = true;
}
}  // namespace

int Prefs::GetInt(std::string_view key, int def) {
    return Get<int>(key, def);
}
float Prefs::GetFloat(std::string_view key, float def) {
    return Get<float>(key, def);
}
std::string Prefs::GetString(std::string_view key, std::string_view def) {
    return Get<std::string>(key, std::string(def));
}
void Prefs::SetInt(std::string_view key, int v) {
    Set<int>(key, v);
}
void Prefs::SetFloat(std::string_view key, float v) {
    Set<float>(key, v);
}
void Prefs::SetString(std::string_view key, std::string_view v) {
    Set<std::string>(key, std::string(v));
}
bool Prefs::HasKey(std::string_view key) {
    return S().values.find(key) != S().values.end();
}
void Prefs::DeleteKey(std::string_view key) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return;
    S().values.erase(it);
    S().dirty = true;
}
void Prefs::DeleteAll() {
    S().values.clear();
    S().dirty = true;
}
bool Prefs::dirty() {
    return S().dirty;
}
const std::string& Prefs::path() {
    return S().path;
}

bool Prefs::Save() {
    Store& s = S();
    if (s.path.empty()) return false;
    // Each value is wrapped in an object whose single key names its type, as in {"volume": {"f":
    // 0.5}}, so that loading can tell a float 1 from an int 1.
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : s.values) {
        if (auto* i = std::get_if<int>(&v))
            j[k] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[k] = {{"f", *f}};
        else
            j[k] = {{"s", std::get<std::string>(v)}};
    }
    std::string err;
    if (!AtomicFile::Write(s.path, j.dump(1), &err)) {
        LogError("preferences not saved: " + err);
        return false;
    }
    // Reached only after a successful write, so a failed one leaves the changes marked for another
    // try.
    s.dirty = false;
    return true;
}

void Prefs::Open(const std::string& path) {
    Store& s = S();
    s.values.clear();
    s.path = path;
    s.dirty = false;
    auto text = AtomicFile::Read(path);
    if (!text) return;
    try {
        auto j = nlohmann::json::parse(*text);
        for (auto& [k, v] : j.items()) {
            // Entries not in the form that Save writes are skipped one by one, so the rest still
            // load.
            if (!v.is_object() || v.size() != 1) continue;
            if (v.contains("i") && v["i"].is_number_integer())
                s.values[k] = v["i"].get<int>();
            else if (v.contains("f") && v["f"].is_number())
                s.values[k] = v["f"].get<float>();
            else if (v.contains("s") && v["s"].is_string())
                s.values[k] = v["s"].get<std::string>();
        }
    } catch (const std::exception& e) {
        // Keep the unreadable file for inspection rather than overwrite it silently.
        LogError(std::string("preferences unreadable, starting empty: ") + e.what());
        // The file at path stays until the next Save replaces it; after that this copy is what
        // remains.
        AtomicFile::Write(path + ".bad", *text);
        s.values.clear();
    }
}

// Also clears the path, so Save returns false until the next Open.
void Prefs::Close() {
    if (S().dirty) Save();
    S() = Store{};
}

}  // namespace bix
