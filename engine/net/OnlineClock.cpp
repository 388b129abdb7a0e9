/*
 * Pairs one fetched UTC time with the steady-clock reading taken when it arrived, and derives
 * later times from the steady time elapsed since. Start launches Run on a worker thread, which
 * fetches and parses without the lock, then stores the result under it. The mutex guards the
 * state, the time pair and the error; the address and the two functions are fixed at construction,
 * so the worker reads them unlocked.
 */
#include "engine/net/OnlineClock.h"

#include "engine/net/WebRequest.h"

#include <cctype>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

using Millis = std::chrono::milliseconds;
using UtcTime = std::chrono::sys_time<Millis>;

OnlineClock::OnlineClock(std::string url, double timeoutSeconds, Fetch fetch, Steady steady)
    : url_(std::move(url)), timeoutSeconds_(timeoutSeconds), fetch_(std::move(fetch)), steady_(std::move(steady))
{
    // Capturing this is sound because the clock cannot be copied or moved and its destructor joins
    // the worker.
    if (!fetch_) fetch_ = [this](const std::string& url) { return WebRequest::Get(url, timeoutSeconds_); };
    if (!steady_) steady_ = [] { return std::chrono::steady_clock::now(); };
}

OnlineClock::~OnlineClock() { Join(); }

void OnlineClock::Start()
{
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Fetching || state_ == State::Ready) return;
        // Set before the thread exists, so a second Start arriving now returns early.
        state_ = State::Fetching;
        error_.clear();
    }
    // A finished thread stays joinable, and assigning over a joinable std::thread ends the
    // program. The join is outside the lock because Run needs the mutex to finish.
    Join();
    worker_ = std::thread(&OnlineClock::Run, this);
}

OnlineClock::State OnlineClock::state() const
{
    std::lock_guard lock(mutex_);
    return state_;
}

std::optional<UtcTime> OnlineClock::UtcNow() const
{
    std::lock_guard lock(mutex_);
    if (state_ != State::Ready) return std::nullopt;
    // Fetched 12:00:00.000 at steady reading 50 s, asked at 53.5 s: gives 12:00:03.500. A supplied
    // steady function runs under the lock here, so it must not call back into this clock.
    return fetchedUtc_ + std::chrono::duration_cast<Millis>(steady_() - fetchedAt_);
}

std::string OnlineClock::error() const
{
    std::lock_guard lock(mutex_);
    return error_;
}

void OnlineClock::SetFake(UtcTime utc)
{
    std::lock_guard lock(mutex_);
    fetchedUtc_ = utc;
    fetchedAt_ = steady_();
    error_.clear();
    state_ = State::Ready;
}

std::optional<UtcTime> OnlineClock::ParseBody(const std::string& body)
{
    // With exceptions turned off, bad JSON yields a discarded value, which the is_object test
    // refuses.
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object() || !json.contains("utc_datetime") || !json["utc_datetime"].is_string()) return std::nullopt;
    const std::string text = json["utc_datetime"].get<std::string>();
    // Digits only where the pattern has them: no signs, no spaces.
    constexpr std::string_view pattern = "dddd-dd-ddTdd:dd:dd";
    if (text.size() < pattern.size()) return std::nullopt;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != pattern[i]) return std::nullopt;
    // The pattern check has left only digits at these places, at most four, so stoi can neither
    // throw nor overflow.
    auto number = [&text](std::size_t at, std::size_t digits) { return std::stoi(text.substr(at, digits)); };
    const int y = number(0, 4), mo = number(5, 2), d = number(8, 2), h = number(11, 2), mi = number(14, 2), s = number(17, 2);
    std::size_t at = pattern.size();
    long long millis = 0;
    if (at < text.size() && text[at] == '.') {
        int digits = 0;
        // Keeps three digits and cuts the rest: ".123456" gives 123, and ".12" gives 12, which the
        // padding below turns into 120.
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++digits)
            if (digits < 3) millis = millis * 10 + (text[at] - '0');
        if (digits == 0) return std::nullopt;
        for (; digits < 3; ++digits) millis *= 10;
    }
    const std::string zone = text.substr(at);
    if (!zone.empty() && zone != "Z" && zone != "+00:00") return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                     std::chrono::day{static_cast<unsigned>(d)}};
    // Catches what the pattern lets through, such as 30 February or hour 24; a leap second written
    // as 60 is refused too.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return std::chrono::sys_days{date} + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{s} + Millis{millis};
}

void OnlineClock::Run()
{
    WebResponse response = fetch_(url_);
    // Read straight after the fetch, so time spent parsing or waiting for the lock still counts as
    // elapsed.
    std::chrono::steady_clock::time_point arrived = steady_();
    std::optional<UtcTime> utc = response.ok ? ParseBody(response.body) : std::nullopt;
    std::lock_guard lock(mutex_);
    if (state_ != State::Fetching) return; // a fake time came first
    if (utc) {
        fetchedUtc_ = *utc;
        fetchedAt_ = arrived;
        state_ = State::Ready;
    } else {
        error_ = response.ok ? "the answer holds no UTC time" : response.error;
        state_ = State::Failed;
    }
}

void OnlineClock::Join()
{
    if (worker_.joinable()) worker_.join();
}

} // namespace engine
