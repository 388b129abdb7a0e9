#pragma once
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// Keeps the log lines written while alive (from warnings up, unless told otherwise), so tests can check what was reported.
class LogCapture {
public:
    explicit LogCapture(engine::Log::Level from = engine::Log::Level::Warning)
        : id_(engine::Log::AddListener(from, [this](engine::Log::Level level, const std::string& text) {
              std::lock_guard lock(mutex_);
              lines_.push_back(std::string("[") + engine::Log::Name(level) + "] " + text + "\n");
          }))
    {
    }
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines written so far, formatted as "[level] text\n".
    std::vector<std::string> lines() const
    {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // True when an error line containing the text was written.
    bool HasError(std::string_view text) const
    {
        auto all = lines();
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& line) { return line.starts_with("[error]") && line.find(text) != std::string::npos; });
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    int id_;
};
