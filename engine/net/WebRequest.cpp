/*
 * Performs one blocking GET with libcurl, collecting the body through AppendBody into a bounded
 * buffer. Get then turns the outcome into a WebResponse, where ok simply means that no error text
 * was set.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <curl/curl.h>

namespace engine {
namespace {

constexpr long kMaxRedirects = 3;
// Keeps the milliseconds at 86,400,000 or less, which fits even a 32-bit long.
constexpr double kMaxTimeoutSeconds = 24 * 60 * 60;

// The body as it arrives, and whether it passed the bound.
struct Body {
    std::string text;
    bool tooLarge = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* out)
{
    auto* body = static_cast<Body*>(out);
    const size_t bytes = size * count;
    // The text never exceeds the bound, so the unsigned subtraction cannot wrap. With 1,048,000
    // bytes held, 576 more fit and 577 are refused.
    if (bytes > WebRequest::kMaxBodyBytes - body->text.size()) {
        body->tooLarge = true;
        return 0; // stops the transfer with a write error
    }
    try {
        body->text.append(data, bytes);
        return bytes;
    } catch (...) {
        // An exception must not pass through curl's C code; a short count makes curl stop with a
        // write error instead.
        return 0;
    }
}

// Milliseconds for curl, at least 1: its 0 means no limit.
long TimeoutMs(double seconds)
{
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(seconds > 0)) return 1;
    return std::max(1L, static_cast<long>(std::min(seconds, kMaxTimeoutSeconds) * 1000));
}

} // namespace

WebResponse WebRequest::Get(const std::string& url, double timeoutSeconds)
{
    // A static local runs the global start once, even when several threads make their first
    // request together.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    WebResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(started ? curl_easy_init() : nullptr, &curl_easy_cleanup);
    if (!curl) {
        response.error = "the network library could not start";
        return response;
    }
    CURL* h = curl.get();
    char message[CURL_ERROR_SIZE] = {};
    long timeout = TimeoutMs(timeoutSeconds);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Redirects are bound by this too, so no hop leaves http or https.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeout);
    // Keeps curl from using signals for timeouts, which matters because OnlineClock calls this
    // from a worker thread.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &AppendBody);
    Body body;
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    CURLcode rc = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(body.text);
    // Tested before rc, since the refused body also shows up there as a plain write error that
    // would hide the real reason.
    if (body.tooLarge) {
        response.error = "the answer's body is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        response.body.clear();
    } else if (rc != CURLE_OK) {
        response.error = message[0] ? message : curl_easy_strerror(rc);
        response.body.clear();
    } else if (response.status < 200 || response.status > 299) response.error = "HTTP status " + std::to_string(response.status);
    response.ok = response.error.empty();
    return response;
}

} // namespace engine
