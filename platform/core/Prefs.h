#pragma once
#include <string>
#include <string_view>

namespace bix {

// The key-value preferences store. Values live in memory; Save() writes them atomically to the data
// folder. A key holds one type: reading it as another type gives the default.
class Prefs {
public:
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0);
    static std::string GetString(std::string_view key, std::string_view def = {});
    static void SetInt(std::string_view key, int v);
    static void SetFloat(std::string_view key, float v);
    static void SetString(std::string_view key, std::string_view v);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    // Where the store lives; loads it. An unreadable file is kept aside and the store starts empty.
    static void Open(const std::string& path);
    static void Close();  // saves and forgets (tests)
    static bool dirty();
    static const std::string& path();
};

}  // namespace bix
