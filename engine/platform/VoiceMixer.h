#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Mixes voices of stereo float samples into an output buffer. The game thread adds, changes and
// removes voices while the device thread mixes; every call takes the mixer's lock.
class VoiceMixer {
public:
    // Interleaved stereo samples at the output rate.
    using Samples = std::vector<float>;

    // Adds a voice from the start of its samples (null samples: a silent voice).
    void Add(int voice, std::shared_ptr<const Samples> samples, bool loop, float gain);
    // Removes a voice.
    void Remove(int voice);
    // Holds or releases a voice where it is.
    void SetPaused(int voice, bool paused);
    // Sets a voice's linear gain.
    void SetGain(int voice, float gain);
    // Sets whether a voice starts over at its end.
    void SetLoop(int voice, bool loop);
    // The voices still held, playing or paused (a voice that ran out of samples is dropped).
    std::vector<int> voices() const;
    // Writes frames (left and right) of the sum of the playing voices, clamped to -1..1.
    void Mix(float* out, int frames);

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::size_t frame = 0;
        bool loop = false;
        bool paused = false;
        float gain = 1.0f;
    };

    mutable std::mutex mutex_;
    std::map<int, Voice> voices_;
};

} // namespace engine
