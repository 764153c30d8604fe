/*
 * Passes log text to one process-wide sink, stderr by default, and drops messages below the
 * minimum level.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace bix {
namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
LogLevel& Minimum() {
    static LogLevel level = LogLevel::Info;
    return level;
}
void DefaultSink(LogLevel level, std::string_view text) {
    // Indexed by LogLevel, so the order must match the enum.
    static const char* names[] = {"debug", "info", "warn", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
}
Logger::Sink& CurrentSink() {
    static Logger::Sink sink = DefaultSink;
    return sink;
}
}  // namespace

// The sink runs with the mutex held, and the mutex is not recursive, so a sink must not log or
// call the setters.
void Logger::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(LogMutex());
    if (level < Minimum()) return;
    if (CurrentSink()) CurrentSink()(level, text);
}

Logger::Sink Logger::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    auto old = std::move(CurrentSink());
    // An empty sink brings the default back.
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return old;
}

void Logger::SetMinimum(LogLevel level) {
    std::lock_guard lock(LogMutex());
    Minimum() = level;
}

}  // namespace bix
