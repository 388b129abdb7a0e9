/*
 * Keeps the service in use in a function-local static, built on first call; Current fills an empty
 * slot through Use(nullptr) before it dereferences it.
 */
#include "engine/net/AdsService.h"

#include "engine/net/LocalAdsService.h"

namespace engine {
namespace {
std::unique_ptr<AdsService>& InUse()
{
    static std::unique_ptr<AdsService> service;
    return service;
}
} // namespace

AdsService& AdsService::Current()
{
    if (!InUse()) Use(nullptr);
    return *InUse();
}

void AdsService::Use(std::unique_ptr<AdsService> service)
{
    InUse() = service ? std::move(service) : std::make_unique<LocalAdsService>(LocalAdsSettings::FromEnvironment());
}

} // namespace engine
