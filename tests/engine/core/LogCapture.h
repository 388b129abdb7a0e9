#pragma once
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Routes log lines into memory while alive, so tests can check what was reported.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)), previous_(spdlog::default_logger())
    {
        sink_->set_pattern("[%l] %v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink_));
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines written so far, formatted as "[level] text".
    std::vector<std::string> lines() const { return sink_->last_formatted(); }
    // True when an error line containing the text was written.
    bool HasError(std::string_view text) const
    {
        auto all = lines();
        return std::any_of(all.begin(), all.end(), [&](const std::string& line) {
            return line.starts_with("[error]") && line.find(text) != std::string::npos;
        });
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};
