#pragma once
#include <memory>

namespace engine {

class AudioClip;

// What sounds: voices that play clips. The silent backend keeps their clocks; a device output
// implements the same calls. Voice ids are never reused; calls with an unknown id do nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a voice playing the clip from its start at the given linear gain; returns its id.
    virtual int Start(std::shared_ptr<const AudioClip> clip, bool loop, float gain) = 0;
    // Ends a voice.
    virtual void Stop(int voice) = 0;
    // Holds or releases a voice; a held voice keeps its position.
    virtual void SetPaused(int voice, bool paused) = 0;
    // Sets a voice's linear gain.
    virtual void SetGain(int voice, float gain) = 0;
    // Sets whether a voice starts over at the end of its clip.
    virtual void SetLoop(int voice, bool loop) = 0;
    // True until the voice ends (held voices included).
    virtual bool IsAlive(int voice) const = 0;
    // Seconds played into the voice's clip; 0 for a voice that has ended.
    virtual float Position(int voice) const = 0;
    // Moves the voices that are not held on by the given real seconds; a voice that does not loop
    // ends once its clip's length has passed.
    virtual void Advance(float seconds) = 0;
};

} // namespace engine
