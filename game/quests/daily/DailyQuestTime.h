#pragma once
#include <chrono>
#include <optional>
#include <string>

// The text form of the daily quest's claim time: UTC in ISO 8601 ("2026-12-31T06:18:03Z"). Reading
// also takes the older forms "2026-12-31 06:18:03", "12/31/2026 6:18:03 AM", "12/31/2026 06:18:03"
// and "31.12.2026 06:18:03", all as UTC.
class DailyQuestTime {
public:
    // The time as ISO 8601 UTC text.
    static std::string Format(std::chrono::sys_seconds time);
    // The time the text holds; none when it holds none of the forms or an invalid date.
    static std::optional<std::chrono::sys_seconds> Parse(const std::string& text);
};
