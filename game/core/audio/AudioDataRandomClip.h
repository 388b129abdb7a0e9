#pragma once
#include "game/core/audio/AudioData.h"

#include <memory>
#include <vector>

// A named sound that plays one of several clips, drawn anew at every request for the clip.
class AudioDataRandomClip : public AudioData {
public:
    // Adds the type to the content registry.
    static void Register();
    // The clips to draw from.
    std::vector<std::shared_ptr<engine::AudioClip>> SoundClips;

    // A uniformly drawn element of SoundClips; null when it is empty.
    std::shared_ptr<engine::AudioClip> GetClip() const override;
};
