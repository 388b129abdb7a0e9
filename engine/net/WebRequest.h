#pragma once
#include "engine/net/WebResponse.h"

#include <string>

namespace engine {

// Blocking web reads over http and https.
class WebRequest {
public:
    // Fetches url with GET, giving up after timeoutSeconds for connecting and for the whole exchange;
    // follows at most 3 redirects, all to http or https. Never throws.
    static WebResponse Get(const std::string& url, double timeoutSeconds);
};

} // namespace engine
