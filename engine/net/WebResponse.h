#pragma once
#include <string>

namespace engine {

// What a web request brought back.
struct WebResponse {
    // True when a 2xx answer arrived.
    bool ok = false;
    // The HTTP status of the answer; 0 when none arrived.
    long status = 0;
    // The body of the answer, whatever its status; empty when the exchange failed.
    std::string body;
    // Why the request did not bring a 2xx answer; empty when ok.
    std::string error;
};

} // namespace engine
