/*
 * Checks a clock that fetches the UTC time once over HTTP and from then on moves it forward with a
 * steady clock. A local server supplies the answers, and some tests pass in their own time source
 * to move time by hand. Start works in the background, so a test waits for the state to leave
 * Fetching before it looks at the time or the error.
 */
#include "engine/net/OnlineClock.h"

#include "support/LocalHttpServer.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using engine::OnlineClock;
using support::LocalHttpServer;
using namespace std::chrono;

namespace {

sys_time<milliseconds> Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0)
{
    return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

// Waits about 5 seconds at most (500 times 10 ms). A fetch that never ends comes back as Fetching,
// so the caller's comparison fails and the test does not hang.
OnlineClock::State WaitForFetch(const OnlineClock& clock)
{
    for (int i = 0; i < 500 && clock.state() == OnlineClock::State::Fetching; ++i) std::this_thread::sleep_for(10ms);
    return clock.state();
}

TEST(OnlineClock, ParsesUtcTimesAndRefusesOthers)
{
    EXPECT_EQ(OnlineClock::ParseBody(R"({"utc_datetime":"2026-03-01T23:59:58Z"})"), Utc(2026, 3, 1, 23, 59, 58));
    // Digits past the milliseconds are cut off, so .123456 gives 123 ms. The offset +00:00 is
    // accepted as UTC, and 29 February exists in 2024.
    EXPECT_EQ(OnlineClock::ParseBody(R"({"utc_datetime":"2024-02-29T08:00:00.123456+00:00","x":1})"), Utc(2024, 2, 29, 8, 0, 0, 123));
    // The fraction is read by place value: .5 is 500 ms, not 5. A time without a zone is taken as
    // UTC.
    EXPECT_EQ(OnlineClock::ParseBody(R"({"utc_datetime":"2026-12-30T12:00:00.5"})"), Utc(2026, 12, 30, 12, 0, 0, 500));
    // Covers text that is not the expected JSON object, a day that does not exist (29 February
    // 2025), hour 24, an offset other than zero and a dot without digits. The entries with a sign
    // or a blank in place of a digit matter because functions like strtol and sscanf would accept
    // them.
    for (const char* bad : {"", "2026-03-01T10:00:00Z", "[]", R"({"utc_datetime":5})", R"({"utc_datetime":"2025-02-29T08:00:00Z"})",
                            R"({"utc_datetime":"2026-03-01T24:00:00Z"})", R"({"utc_datetime":"2026-03-01T10:00:00+07:00"})",
                            R"({"utc_datetime":"2026-03-01T10:00:00."})", R"({"utc_datetime":"2026-3-1T10:00:00Z"})",
                            R"({"utc_datetime":" 2026-03-01T10:00:00Z"})", R"({"utc_datetime":"+2026-03-01T10:00:00Z"})",
                            R"({"utc_datetime":"2026-+3-01T10:00:00Z"})", R"({"utc_datetime":"2026-03- 1T10:00:00Z"})",
                            R"({"utc_datetime":"2026-03-01T-1:00:00Z"})", R"({"utc_datetime":"2026-03-01T10: 0:00Z"})",
                            R"({"utc_datetime":"2026-03-01T10:00:+0Z"})", R"({"utc_datetime":"-026-03-01T10:00:00Z"})"})
        EXPECT_FALSE(OnlineClock::ParseBody(bad)) << bad;
}

TEST(OnlineClock, FetchesOnceThenRunsOnTheSteadyClock)
{
    LocalHttpServer server(200, R"({"utc_datetime":"2026-06-15T10:00:00Z"})");
    steady_clock::time_point now = steady_clock::now();
    // The time source captures now by reference, so adding to now moves the clock without any
    // sleep.
    OnlineClock clock(server.Url("/time"), 5.0, {}, [&] { return now; });
    EXPECT_EQ(clock.state(), OnlineClock::State::NotStarted);
    EXPECT_FALSE(clock.UtcNow());
    clock.Start();
    ASSERT_EQ(WaitForFetch(clock), OnlineClock::State::Ready) << clock.error();
    now += seconds{90};
    // 10:00:00 from the server plus 90 steady seconds is 10:01:30.
    EXPECT_EQ(clock.UtcNow(), Utc(2026, 6, 15, 10, 1, 30));
    // Starting a ready clock does nothing, so the server still counts one connection.
    clock.Start();
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST(OnlineClock, UnreachableOrUnreadableAnswersFailAndMayBeTriedAgain)
{
    LocalHttpServer server(503, "busy");
    OnlineClock clock(server.Url("/time"), 5.0);
    clock.Start();
    EXPECT_EQ(WaitForFetch(clock), OnlineClock::State::Failed);
    EXPECT_EQ(clock.error(), "HTTP status 503");
    EXPECT_FALSE(clock.UtcNow());

    server.SetReply({200, "not a time", ""});
    // Failed is not final: Start fetches again, and the error is then that of the newest attempt.
    clock.Start();
    EXPECT_EQ(WaitForFetch(clock), OnlineClock::State::Failed);
    EXPECT_EQ(clock.error(), "the answer holds no UTC time");

    server.SetReply({200, R"({"utc_datetime":"2026-06-15T10:00:00Z"})", ""});
    clock.Start();
    EXPECT_EQ(WaitForFetch(clock), OnlineClock::State::Ready);
}

TEST(OnlineClock, SilentServerTimesOut)
{
    LocalHttpServer server;
    server.SetSilent(true);
    // 0.2 seconds is well below the limit of WaitForFetch, so Failed has to come from the clock's
    // own timeout.
    OnlineClock clock(server.Url("/time"), 0.2);
    clock.Start();
    EXPECT_EQ(WaitForFetch(clock), OnlineClock::State::Failed);
    EXPECT_FALSE(clock.error().empty());
}

TEST(OnlineClock, FakeTimeNeedsNoServer)
{
    steady_clock::time_point now = steady_clock::now();
    OnlineClock clock("http://127.0.0.1:1/", 5.0, {}, [&] { return now; });
    // Makes the clock ready without Start. The faked time still runs with the steady clock: 1500
    // ms later it reads 1.5 seconds past midnight.
    clock.SetFake(Utc(2026, 1, 1, 0, 0, 0));
    now += milliseconds{1500};
    EXPECT_EQ(clock.UtcNow(), Utc(2026, 1, 1, 0, 0, 1, 500));
    clock.Start();
    EXPECT_EQ(clock.state(), OnlineClock::State::Ready) << "a ready clock fetches no more";
}

} // namespace
