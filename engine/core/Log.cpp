#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>

namespace engine {

void Log::Configure(const std::string& level)
{
    auto logger = spdlog::stdout_logger_mt("quorvix");
    logger->set_pattern("[%l] %v");
    spdlog::set_default_logger(logger);
    spdlog::set_level(spdlog::level::from_str(level == "warning" ? "warn" : level));
    logger->flush_on(spdlog::level::trace);
}

} // namespace engine
