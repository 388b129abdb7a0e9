#pragma once
#include "engine/net/AdsShowCompletionState.h"

#include <string>

namespace engine {

// Receives the reports of an advertising service, on the main thread.
class AdsListener {
public:
    virtual ~AdsListener() = default;

    // Runs when the service has started.
    virtual void OnInitializationComplete() = 0;
    // Runs when the service could not start.
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    // Runs when a unit has an advertisement ready to show.
    virtual void OnUnitLoaded(const std::string& unit) = 0;
    // Runs when a unit could not load an advertisement.
    virtual void OnUnitFailedToLoad(const std::string& unit, const std::string& error, const std::string& message) = 0;
    // Runs when an advertisement could not be shown.
    virtual void OnShowFailure(const std::string& unit, const std::string& error, const std::string& message) = 0;
    // Runs when an advertisement starts showing.
    virtual void OnShowStart(const std::string& unit) = 0;
    // Runs when the player clicks a showing advertisement.
    virtual void OnShowClick(const std::string& unit) = 0;
    // Runs when a shown advertisement ends.
    virtual void OnShowComplete(const std::string& unit, AdsShowCompletionState state) = 0;
};

} // namespace engine
