#pragma once
#include <spdlog/spdlog.h>

#include <string>
#include <utility>

namespace engine {

// Log lines of the engine and the game, printed by the runner as "[level] text".
class Log {
public:
    // Writes a debug line.
    template <class... A> static void Debug(spdlog::format_string_t<A...> fmt, A&&... args) { spdlog::debug(fmt, std::forward<A>(args)...); }
    // Writes a warning line.
    template <class... A> static void Warning(spdlog::format_string_t<A...> fmt, A&&... args) { spdlog::warn(fmt, std::forward<A>(args)...); }
    // Writes an error line.
    template <class... A> static void Error(spdlog::format_string_t<A...> fmt, A&&... args) { spdlog::error(fmt, std::forward<A>(args)...); }
    // Prints lines to standard output from the given level up ("debug", "warning", "error", "off").
    static void Configure(const std::string& level);
};

} // namespace engine
