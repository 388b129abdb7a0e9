#pragma once
#include "engine/audio/AudioMixerGroup.h"
#include "engine/content/DataAsset.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A mixer as content: groups whose levels are exposed as named float parameters in decibels.
class AudioMixer : public DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();
    // The groups, top groups first or not; parents are found by name.
    std::vector<AudioMixerGroup> groups;

    // Sets an exposed parameter in decibels; false when the mixer exposes no such name.
    bool SetFloat(const std::string& parameter, float decibels);
    // The value of an exposed parameter, or nullopt when the mixer exposes no such name.
    std::optional<float> GetFloat(const std::string& parameter) const;
    // Total level of a group in decibels: its own plus its parents'; 0 for an unknown or empty name.
    float GroupLevel(const std::string& group) const;

private:
    const AudioMixerGroup* FindGroup(const std::string& name) const;
    const AudioMixerGroup* FindParameter(const std::string& parameter) const;
};

} // namespace engine
