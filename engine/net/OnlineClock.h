#pragma once
#include "engine/net/WebResponse.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// The current UTC time from a web address: fetched once on a background thread, then carried on by
// the machine's steady clock, so changing the machine's date does not move it.
// The answer's body is a JSON object whose "utc_datetime" holds "YYYY-MM-DDTHH:MM:SS", optionally
// with fractions and "Z" or "+00:00".
class OnlineClock {
public:
    // Where the clock stands.
    enum class State { NotStarted, Fetching, Ready, Failed };
    // Fetches an address; the default is a blocking web read.
    using Fetch = std::function<WebResponse(const std::string& url)>;
    // Reads the steady clock; tests give their own.
    using Steady = std::function<std::chrono::steady_clock::time_point()>;

    // A clock that will ask url, giving up after timeoutSeconds.
    explicit OnlineClock(std::string url, double timeoutSeconds = 10.0, Fetch fetch = {}, Steady steady = {});
    // Waits for a running fetch to end.
    ~OnlineClock();
    OnlineClock(const OnlineClock&) = delete;
    OnlineClock& operator=(const OnlineClock&) = delete;

    // Starts the fetch on a background thread; later calls do nothing while fetching or once ready.
    // After a failure it fetches again.
    void Start();
    // Where the clock stands.
    State state() const;
    // The current UTC time once ready, else none.
    std::optional<std::chrono::sys_time<std::chrono::milliseconds>> UtcNow() const;
    // Why the last fetch failed; empty otherwise.
    std::string error() const;
    // Makes the clock ready at once, standing at utc now (tests and offline runs).
    void SetFake(std::chrono::sys_time<std::chrono::milliseconds> utc);

    // Reads the time from an answer's body; none when it holds no valid UTC time.
    static std::optional<std::chrono::sys_time<std::chrono::milliseconds>> ParseBody(const std::string& body);

private:
    void Run();
    void Join();

    std::string url_;
    double timeoutSeconds_;
    Fetch fetch_;
    Steady steady_;
    mutable std::mutex mutex_;
    State state_ = State::NotStarted;
    std::chrono::sys_time<std::chrono::milliseconds> fetchedUtc_{};
    std::chrono::steady_clock::time_point fetchedAt_{};
    std::string error_;
    std::thread worker_;
};

} // namespace engine
