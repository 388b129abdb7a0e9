/*
 * Collects log lines through a listener and cuts them into steps by index, with one mutex over
 * lines and marks.
 */
#include "LogWatch.h"

#include "engine/core/Log.h"

LogWatch::LogWatch()
    : listener_(engine::Log::AddListener(engine::Log::Level::Debug, [this](engine::Log::Level, const std::string& text) {
          std::lock_guard lock(mutex_);
          lines_.push_back(text);
      }))
{
}

// The listener captured this, so it has to go before lines_ and mutex_ do.
LogWatch::~LogWatch() { engine::Log::RemoveListener(listener_); }

void LogWatch::BeginStep()
{
    std::lock_guard lock(mutex_);
    previousStep_ = currentStep_;
    currentStep_ = lines_.size();
}

bool LogWatch::Seen(std::string_view text, bool previousStepOnly) const
{
    std::lock_guard lock(mutex_);
    const std::size_t from = previousStepOnly ? previousStep_ : 0;
    const std::size_t to = previousStepOnly ? currentStep_ : lines_.size();
    for (std::size_t i = from; i < to; ++i)
        if (lines_[i].find(text) != std::string::npos) return true;
    return false;
}
