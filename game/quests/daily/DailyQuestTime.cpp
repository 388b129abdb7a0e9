/*
 * Turns the claim time into text and back. Format writes a single form, while Parse tries the ISO
 * form first and then the older ones, telling them apart by their separators and the AM or PM
 * mark. The readers insist that the whole text is used up and leave the range checks to Make.
 */
#include "game/quests/daily/DailyQuestTime.h"

#include <cstdio>
#include <cstring>

namespace {

// The time of a date and a clock time, when both are valid.
std::optional<std::chrono::sys_seconds> Make(int year, unsigned month, unsigned day, int hour, int minute, int second)
{
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // The date check knows month lengths and leap years, so 30 February is refused, as is a leap
    // second written as 60.
    if (year < 1 || year > 9999 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute} + std::chrono::seconds{second};
}

// The old twelve-hour form "M/d/yyyy h:mm:ss AM".
std::optional<std::chrono::sys_seconds> ParseTwelveHour(const std::string& text)
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    char half[3] = {};
    // %n does not count towards the 7 and stores how much was read, so trailing text makes the
    // lengths differ.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2[AMP]%n", &month, &day, &year, &hour, &minute, &second, half, &used) != 7 ||
        static_cast<std::size_t>(used) != text.size() || hour < 1 || hour > 12 || month < 1 || day < 1)
        return std::nullopt;
    if (std::strcmp(half, "AM") != 0 && std::strcmp(half, "PM") != 0) return std::nullopt;
    // The remainder turns 12 into 0 first: 12 AM gives 0, 12 PM gives 12 and 6 PM gives 18.
    hour = hour % 12 + (half[0] == 'P' ? 12 : 0);
    return Make(year, static_cast<unsigned>(month), static_cast<unsigned>(day), hour, minute, second);
}

// A form of six numbers read with the format; order gives where the year, month and day stand.
std::optional<std::chrono::sys_seconds> ParseSix(const std::string& text, const char* format, int yearAt, int monthAt, int dayAt)
{
    int n[6] = {};
    int used = 0;
    // If a literal at the end is absent, %n is not reached and used stays 0: "2026-12-31T06:18:03"
    // without its Z yields six numbers but is refused by the ISO format.
    if (std::sscanf(text.c_str(), format, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &used) != 6 ||
        static_cast<std::size_t>(used) != text.size() || n[monthAt] < 1 || n[dayAt] < 1)
        return std::nullopt;
    return Make(n[yearAt], static_cast<unsigned>(n[monthAt]), static_cast<unsigned>(n[dayAt]), n[3], n[4], n[5]);
}

} // namespace

std::string DailyQuestTime::Format(std::chrono::sys_seconds time)
{
    // Rounds towards the earlier day, so the clock part is not negative even for times before
    // 1970.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<std::chrono::sys_seconds> DailyQuestTime::Parse(const std::string& text)
{
    // The number formats would skip leading spaces and accept a sign; a first character that is
    // not a digit is refused here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    if (auto iso = ParseSix(text, "%4d-%2d-%2dT%2d:%2d:%2dZ%n", 0, 1, 2)) return iso;
    if (auto spaced = ParseSix(text, "%4d-%2d-%2d %2d:%2d:%2d%n", 0, 1, 2)) return spaced;
    if (text.find(" AM") != std::string::npos || text.find(" PM") != std::string::npos) return ParseTwelveHour(text);
    // With slashes the month comes first, with dots the day: 12/31/2026 and 31.12.2026 are the
    // same date.
    if (auto slashed = ParseSix(text, "%d/%d/%d %d:%d:%d%n", 2, 0, 1)) return slashed;
    return ParseSix(text, "%d.%d.%d %d:%d:%d%n", 2, 1, 0);
}
