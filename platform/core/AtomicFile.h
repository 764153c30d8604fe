#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace bix {

// Whole-file reads and crash-safe writes: a temporary file is written, flushed and renamed over the
// old one, so a reader sees either the previous file or the new one, never a torn mix.
class AtomicFile {
public:
    static bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    static std::optional<std::string> Read(const std::string& path);
    static bool Remove(const std::string& path);
    static bool EnsureDirectory(const std::string& dir);
};

}  // namespace bix
