#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace bix {

enum class LogLevel { Debug, Info, Warning, Error };

// One sink for the whole process; tests swap it to read what was logged.
class Logger {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void Write(LogLevel level, std::string_view text);
    static Sink SetSink(Sink sink);  // returns the previous sink
    static void SetMinimum(LogLevel level);
};

inline void Log(std::string_view text) {
    Logger::Write(LogLevel::Info, text);
}
inline void LogWarning(std::string_view text) {
    Logger::Write(LogLevel::Warning, text);
}
inline void LogError(std::string_view text) {
    Logger::Write(LogLevel::Error, text);
}

}  // namespace bix
