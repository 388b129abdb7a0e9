/*
 * Formats log lines and hands each to the spdlog console and to the registered listeners. The
 * listeners and the stamped flag form one state behind a mutex, which Write holds only while it
 * picks the receivers. Until Configure runs, lines go to spdlog's default logger without the frame
 * and time.
 */
#include "engine/core/Log.h"

#include "engine/core/Time.h"

#include <mutex>
#include <utility>
#include <vector>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

struct Entry {
    int id;
    Log::Level from;
    Log::Listener listener;
};

struct State {
    std::mutex mutex;
    std::vector<Entry> listeners;
    int nextId = 1;
    bool stamped = false;
};

State& state()
{
    static State s;
    return s;
}

spdlog::level::level_enum ToSpdlog(Log::Level level)
{
    switch (level) {
    case Log::Level::Debug: return spdlog::level::debug;
    case Log::Level::Warning: return spdlog::level::warn;
    case Log::Level::Error: return spdlog::level::err;
    case Log::Level::Off: break;
    }
    return spdlog::level::off;
}

} // namespace

std::optional<Log::Level> Log::ParseLevel(std::string_view name)
{
    for (Level level : {Level::Debug, Level::Warning, Level::Error, Level::Off})
        if (name == Name(level)) return level;
    return std::nullopt;
}

const char* Log::Name(Level level)
{
    switch (level) {
    case Level::Debug: return "debug";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
    case Level::Off: break;
    }
    return "off";
}

void Log::Configure(Level level)
{
    auto logger = spdlog::stdout_logger_mt("quorvix");
    // The pattern prints the bare message, since Write puts its own stamp and level in front.
    logger->set_pattern("%v");
    logger->set_level(ToSpdlog(level));
    logger->flush_on(spdlog::level::trace);
    spdlog::set_default_logger(logger);
    std::lock_guard lock(state().mutex);
    state().stamped = true;
}

int Log::AddListener(Level from, Listener listener)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.listeners.push_back({s.nextId, from, std::move(listener)});
    // Ids only count up, so an old id cannot remove a later listener.
    return s.nextId++;
}

void Log::RemoveListener(int id)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const Entry& e) { return e.id == id; });
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args)
{
    State& s = state();
    std::unique_lock lock(s.mutex);
    spdlog::logger* console = spdlog::default_logger_raw();
    const bool printed = console && console->should_log(ToSpdlog(level));
    // Listeners are copied and called after the unlock, so one may log or add and remove listeners
    // without deadlocking on this non-recursive mutex. One removed meanwhile can still get this
    // line.
    std::vector<Entry> heard;
    for (const Entry& e : s.listeners)
        if (level >= e.from) heard.push_back(e);
    const bool stamped = s.stamped;
    lock.unlock();
    // Skips the formatting cost when nobody takes the line.
    if (!printed && heard.empty()) return;
    const std::string text = fmt::vformat(format, args);
    // The finished text goes in as an argument, so braces inside it are not parsed as a format
    // again.
    if (printed && stamped) console->log(ToSpdlog(level), "[{} {:.3f}s] [{}] {}", Time::frameCount(), Time::time(), Name(level), text);
    else if (printed) console->log(ToSpdlog(level), "{}", text);
    for (const Entry& e : heard) e.listener(level, text);
}

} // namespace engine
