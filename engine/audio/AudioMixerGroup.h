#pragma once
#include <string>

namespace engine {

// One group of a mixer: sounds routed to it are attenuated by its level and its parents' levels.
struct AudioMixerGroup {
    // The group's name, as sources name their output.
    std::string name;
    // The parent group's name; empty for a top group.
    std::string parent;
    // Name under which the group's level is exposed; empty when it is not exposed.
    std::string volumeParameter;
    // The group's level in decibels.
    float volume = 0.0f;
};

} // namespace engine
