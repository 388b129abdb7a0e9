#include "engine/audio/AudioMixer.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

#include <algorithm>

namespace engine {

bool AudioMixer::SetFloat(const std::string& parameter, float decibels)
{
    const AudioMixerGroup* group = FindParameter(parameter);
    if (!group) return false;
    groups[static_cast<std::size_t>(group - groups.data())].volume = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const
{
    const AudioMixerGroup* group = FindParameter(parameter);
    if (!group) return std::nullopt;
    return group->volume;
}

float AudioMixer::GroupLevel(const std::string& group) const
{
    float level = 0.0f;
    const AudioMixerGroup* g = group.empty() ? nullptr : FindGroup(group);
    // Bounded by the group count, so a parent cycle in content cannot loop for ever.
    for (std::size_t hops = 0; g && hops < groups.size(); ++hops) {
        level += g->volume;
        g = g->parent.empty() ? nullptr : FindGroup(g->parent);
    }
    return level;
}

const AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const
{
    auto it = std::find_if(groups.begin(), groups.end(), [&](const AudioMixerGroup& g) { return g.name == name; });
    return it == groups.end() ? nullptr : &*it;
}

const AudioMixerGroup* AudioMixer::FindParameter(const std::string& parameter) const
{
    if (parameter.empty()) return nullptr;
    auto it = std::find_if(groups.begin(), groups.end(), [&](const AudioMixerGroup& g) { return g.volumeParameter == parameter; });
    return it == groups.end() ? nullptr : &*it;
}

void AudioMixer::Register()
{
    TypeRegistry::Record<AudioMixerGroup>("AudioMixerGroup")
        .Field("name", &AudioMixerGroup::name)
        .Field("parent", &AudioMixerGroup::parent)
        .Field("volumeParameter", &AudioMixerGroup::volumeParameter)
        .Field("volume", &AudioMixerGroup::volume);
    TypeRegistry::Asset<AudioMixer>("AudioMixer").Field("groups", &AudioMixer::groups);
}

} // namespace engine
