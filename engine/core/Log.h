#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

// Log lines of the engine and the game, printed by the runner as "[level] text".
class Log {
public:
    // How serious a line is; Off is above every line.
    enum class Level { Debug, Warning, Error, Off };
    // Receives each line (its level and its text) from the level it asked for up.
    using Listener = std::function<void(Level level, const std::string& text)>;

    // Writes a debug line.
    template <class... A> static void Debug(fmt::format_string<A...> f, A&&... args)
    {
        Write(Level::Debug, f, fmt::make_format_args(args...));
    }
    // Writes a warning line.
    template <class... A> static void Warning(fmt::format_string<A...> f, A&&... args)
    {
        Write(Level::Warning, f, fmt::make_format_args(args...));
    }
    // Writes an error line.
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... args)
    {
        Write(Level::Error, f, fmt::make_format_args(args...));
    }

    // The level of a name ("debug", "warning", "error", "off"), or nullopt.
    static std::optional<Level> ParseLevel(std::string_view name);
    // Prints lines to standard output from the level up, each stamped with the frame and the time.
    static void Configure(Level level);
    // Adds a listener for lines from the level up; the id removes it.
    static int AddListener(Level from, Listener listener);
    // Removes a listener.
    static void RemoveListener(int id);
    // The name of a level as printed ("debug", "warning", "error", "off").
    static const char* Name(Level level);

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

} // namespace engine
