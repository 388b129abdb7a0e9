/*
 * Builds the settings from the defaults, letting each environment variable that is set and valid
 * replace its own part. A bad value costs a warning and leaves the default standing.
 */
#include "engine/net/LocalAdsSettings.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace engine {

LocalAdsSettings LocalAdsSettings::FromEnvironment()
{
    LocalAdsSettings settings;
    if (const char* fail = std::getenv(kFailVariable)) {
        std::stringstream words(fail);
        // Words are matched exactly, without trimming: "load,,show" sets two failures and skips
        // the empty word, while "load, show" warns about " show".
        for (std::string word; std::getline(words, word, ',');) {
            if (word == "init") settings.failInitialization = true;
            else if (word == "load") settings.failLoads = true;
            else if (word == "show") settings.failShows = true;
            else if (!word.empty()) Log::Warning("{}: unknown failure '{}' ignored", kFailVariable, word);
        }
    }
    if (const char* seconds = std::getenv(kShowSecondsVariable)) {
        char* end = nullptr;
        double value = std::strtod(seconds, &end);
        // The whole text must be a number: "5s" stops at the s and is refused. NaN fails the
        // comparisons, and 3600 itself is already too large.
        if (end != seconds && *end == '\0' && value >= 0 && value < 3600) settings.showSeconds = value;
        else Log::Warning("{}: '{}' is not a number of seconds from 0 to 3600; ignored", kShowSecondsVariable, seconds);
    }
    if (const char* outcome = std::getenv(kOutcomeVariable)) {
        std::string word = outcome;
        if (word == "completed") settings.outcome = AdsShowCompletionState::Completed;
        else if (word == "skipped") settings.outcome = AdsShowCompletionState::Skipped;
        else if (word == "unknown") settings.outcome = AdsShowCompletionState::Unknown;
        else Log::Warning("{}: unknown outcome '{}' ignored", kOutcomeVariable, word);
    }
    return settings;
}

} // namespace engine
