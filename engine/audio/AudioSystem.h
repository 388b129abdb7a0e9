#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;

// Drives the audio backend from the frame loop: at the start of each frame the voices move on by
// the frame's real time and the sources that sound pass on their gains.
class AudioSystem {
public:
    // The backend sounds play on: the silent one unless another was set.
    static AudioBackend& backend();
    // Replaces the backend; set it before anything plays (the old backend's voices are dropped).
    static void SetBackend(std::unique_ptr<AudioBackend> backend);

private:
    AudioSystem();
    static AudioSystem& Get();
    static void Track(AudioSource* source);
    void Advance();

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sounding_;
    Connection frame_;

    friend class AudioSource;
};

} // namespace engine
