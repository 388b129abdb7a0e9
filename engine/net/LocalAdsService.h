#pragma once
#include "engine/net/AdsService.h"
#include "engine/net/LocalAdsSettings.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// An advertising service that runs on the machine: loads fill after a delay, an advertisement
// "shows" for a set time, and each step can be set to fail, so every path of its callers runs.
class LocalAdsService : public AdsService {
public:
    explicit LocalAdsService(LocalAdsSettings settings = {});

    void Initialize(const std::string& gameId, bool testMode, AdsListener* listener) override;
    void Load(const std::string& unit, AdsListener* listener) override;
    void Show(const std::string& unit, AdsListener* listener) override;
    void Poll(double realSeconds) override;
    void Forget(const AdsListener* listener) override;

    // The behaviour, to read or change; changes apply to later requests.
    LocalAdsSettings& settings() { return settings_; }
    // The identifier given at the start; empty before.
    const std::string& gameId() const { return gameId_; }
    // True once the start has been reported complete.
    bool initialized() const { return initialized_; }
    // True while the unit holds a loaded advertisement.
    bool IsLoaded(const std::string& unit) const { return loaded_.count(unit) > 0; }
    // Loads asked for so far, in order.
    const std::vector<std::string>& loadRequests() const { return loadRequests_; }
    // Shows asked for so far, in order.
    const std::vector<std::string>& showRequests() const { return showRequests_; }

private:
    struct Report {
        double due;
        std::uint64_t order;
        AdsListener* listener;
        std::function<void(AdsListener&)> deliver;
    };
    void After(double seconds, AdsListener* listener, std::function<void(AdsListener&)> deliver);

    LocalAdsSettings settings_;
    std::string gameId_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::set<std::string> loaded_;
    std::vector<std::string> loadRequests_;
    std::vector<std::string> showRequests_;
    std::vector<Report> reports_;
    double now_ = 0.0;
    std::uint64_t nextOrder_ = 0;
};

} // namespace engine
