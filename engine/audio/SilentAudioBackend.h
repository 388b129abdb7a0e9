#pragma once
#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>

namespace engine {

// A backend with no output: it keeps each voice's clock and ends voices as a device would,
// and writes a debug line for every voice that starts or ends.
class SilentAudioBackend final : public AudioBackend {
public:
    // The calls of AudioBackend, on voice clocks only.
    int Start(std::shared_ptr<const AudioClip> clip, bool loop, float gain) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetGain(int voice, float gain) override;
    void SetLoop(int voice, bool loop) override;
    bool IsAlive(int voice) const override;
    float Position(int voice) const override;
    void Advance(float seconds) override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool paused = false;
        float position = 0.0f;
    };
    Voice* Find(int voice);

    std::map<int, Voice> voices_;
    int nextId_ = 0;
};

} // namespace engine
