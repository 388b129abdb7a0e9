/*
 * Checks the blocking HTTP GET against a local server: bodies, error statuses, timeouts, the size
 * bound, redirects and refused schemes. Failures come back inside the response as ok set to false
 * with an error text, and status stays 0 where no HTTP answer arrived. The server's connection
 * count shows what the response can't, such as whether a request was sent at all or how many
 * redirects were followed.
 */
#include "engine/net/WebRequest.h"

#include "support/LocalHttpServer.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using engine::WebRequest;
using support::LocalHttpServer;

namespace {

constexpr double kTimeout = 5.0;

TEST(WebRequest, OkAnswerBringsTheBody)
{
    LocalHttpServer server(200, "hello\r\nworld");
    engine::WebResponse r = WebRequest::Get(server.Url("/news"), kTimeout);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    // The line break inside the body must arrive unchanged, as CR and LF.
    EXPECT_EQ(r.body, "hello\r\nworld");
    EXPECT_EQ(r.error, "");
}

TEST(WebRequest, ErrorStatusIsNotOk)
{
    LocalHttpServer server(500, "broken");
    engine::WebResponse r = WebRequest::Get(server.Url(), kTimeout);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 500);
    // An error status keeps its body, so the caller can still read what the server said.
    EXPECT_EQ(r.body, "broken");
    EXPECT_NE(r.error.find("500"), std::string::npos) << r.error;
}

TEST(WebRequest, ClosedPortGivesAnError)
{
    std::string url;
    {
        // The server lives just for this block. Once it is destroyed nothing listens on its port,
        // and the request below is turned away.
        LocalHttpServer server;
        url = server.Url();
    }
    engine::WebResponse r = WebRequest::Get(url, kTimeout);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST(WebRequest, SilentServerTimesOut)
{
    LocalHttpServer server;
    server.SetSilent(true);
    auto start = std::chrono::steady_clock::now();
    engine::WebResponse r = WebRequest::Get(server.Url(), 0.3);
    // A loose limit for a 0.3 second timeout, so that a slow machine doesn't fail the test.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    // Shows that the request did reach the server, so the failure is the silence and not a refused
    // connection, and that it was not tried again.
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST(WebRequest, TimeoutOfZeroStillEnds)
{
    LocalHttpServer server;
    server.SetSilent(true);
    // Zero must not be taken as "no limit", as libcurl takes it: with a silent server this call
    // would then never return.
    EXPECT_FALSE(WebRequest::Get(server.Url(), 0.0).ok);
}

TEST(WebRequest, BodiesPastTheBoundAreRefused)
{
    // 16 chunks of 64 KiB make exactly 1048576 bytes, so an endless reply passes the bound with
    // its 17th.
    const std::string chunk(64 * 1024, 'x');
    const struct {
        const char* name;
        LocalHttpServer::Reply reply;
        bool ok;
    } cases[] = {
        {"at the bound", {200, std::string(WebRequest::kMaxBodyBytes, 'x'), ""}, true},
        {"one byte past it", {200, std::string(WebRequest::kMaxBodyBytes + 1, 'x'), ""}, false},
        {"endless", {200, chunk, "", true}, false},
        {"endless error page", {500, chunk, "", true}, false},
    };
    for (const auto& c : cases) {
        LocalHttpServer server(c.reply);
        const auto start = std::chrono::steady_clock::now();
        engine::WebResponse r = WebRequest::Get(server.Url(), kTimeout);
        // 2 seconds is less than kTimeout, so an endless reply must be ended by the size bound and
        // not by the timeout.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.name;
        EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.error;
        if (c.ok) {
            EXPECT_EQ(r.body.size(), WebRequest::kMaxBodyBytes) << c.name;
        } else {
            // What was read before the bound is thrown away, so a caller never takes a cut-off
            // body for a whole one. This holds for the status 500 page too.
            EXPECT_EQ(r.body, "") << c.name;
            EXPECT_EQ(r.error, "the answer's body is larger than 1048576 bytes") << c.name;
        }
    }
}

TEST(WebRequest, FollowsARedirect)
{
    LocalHttpServer server;
    server.SetReply("/old", {302, "", "/new"});
    server.SetReply("/new", {200, "moved", ""});
    engine::WebResponse r = WebRequest::Get(server.Url("/old"), kTimeout);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, "moved");
}

TEST(WebRequest, StopsAfterThreeRedirects)
{
    // Any path gets the same redirect, so the chain has no end. The first request and three
    // redirects make the 4 connections counted below.
    LocalHttpServer server({302, "", "/again"});
    engine::WebResponse r = WebRequest::Get(server.Url(), kTimeout);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(server.ConnectionCount(), 4);
}

TEST(WebRequest, RedirectToAnotherSchemeIsRefused)
{
    for (const char* scheme : {"file", "ftp"}) {
        LocalHttpServer server;
        // Points back at the same server's port, so following the ftp target would show up as a
        // second connection.
        std::string target = std::string(scheme) + "://127.0.0.1:" + std::to_string(server.Port()) + "/etc/passwd";
        server.SetReply({302, "", target});
        engine::WebResponse r = WebRequest::Get(server.Url(), kTimeout);
        EXPECT_FALSE(r.ok) << scheme;
        EXPECT_EQ(r.body, "") << scheme;
        EXPECT_FALSE(r.error.empty()) << scheme;
        EXPECT_EQ(server.ConnectionCount(), 1) << scheme;
    }
}

TEST(WebRequest, OtherSchemesAreRefused)
{
    LocalHttpServer server(200, "served");
    std::string port = std::to_string(server.Port());
    const std::vector<std::string> urls = {
        "file:///etc/passwd", "ftp://127.0.0.1:" + port + "/", "dict://127.0.0.1:" + port + "/", "telnet://127.0.0.1:" + port, "not a url",
    };
    for (const std::string& url : urls) {
        engine::WebResponse r = WebRequest::Get(url, kTimeout);
        EXPECT_FALSE(r.ok) << url;
        EXPECT_EQ(r.body, "") << url;
        EXPECT_FALSE(r.error.empty()) << url;
    }
    // The ftp, dict and telnet addresses name this server's port, so a count of 0 proves they were
    // refused before connecting.
    EXPECT_EQ(server.ConnectionCount(), 0);
}

} // namespace
