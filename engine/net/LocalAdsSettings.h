#pragma once
#include "engine/net/AdsShowCompletionState.h"

namespace engine {

// How the local stand-in advertising service behaves. Times are real seconds.
struct LocalAdsSettings {
    // Environment variable listing what fails: "init", "load", "show", comma-separated.
    static constexpr const char* kFailVariable = "QUORVIX_ADS_FAIL";
    // Environment variable with the seconds an advertisement shows.
    static constexpr const char* kShowSecondsVariable = "QUORVIX_ADS_SHOW_SECONDS";
    // Environment variable with how a shown advertisement ends: "completed", "skipped" or "unknown".
    static constexpr const char* kOutcomeVariable = "QUORVIX_ADS_OUTCOME";

    // Delay of the start report.
    double initSeconds = 0.5;
    // Delay of a unit's load report.
    double loadSeconds = 1.0;
    // How long an advertisement shows before it ends.
    double showSeconds = 5.0;
    // The start fails.
    bool failInitialization = false;
    // Every load fails.
    bool failLoads = false;
    // Every show fails.
    bool failShows = false;
    // How a shown advertisement ends.
    AdsShowCompletionState outcome = AdsShowCompletionState::Completed;

    // The defaults above, changed by the environment variables that are set; unknown words are logged and ignored.
    static LocalAdsSettings FromEnvironment();
};

} // namespace engine
