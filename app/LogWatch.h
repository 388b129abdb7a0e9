#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// Keeps every log line written while it lives, for the play script's log expectations.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // Marks the start of a step: lines from here on belong to it.
    void BeginStep();
    // True when a line containing text was written since the watch began, or during the step before the current one.
    bool Seen(std::string_view text, bool previousStepOnly) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::size_t previousStep_ = 0;
    std::size_t currentStep_ = 0;
    int listener_;
};
