#pragma once
#include "engine/net/WebResponse.h"

#include <cstddef>
#include <string>

namespace engine {

// Blocking web reads over http and https.
class WebRequest {
public:
    // The largest body taken; a longer answer is refused as soon as it passes this.
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    // Fetches url with GET, giving up after timeoutSeconds for connecting and for the whole exchange;
    // follows at most 3 redirects, all to http or https; refuses a body past kMaxBodyBytes. Never throws.
    static WebResponse Get(const std::string& url, double timeoutSeconds);
};

} // namespace engine
