#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/VoiceMixer.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// Sounds through the audio device: voices keep their clocks as the silent backend does, and their
// clips' samples (WAV or Ogg Vorbis files in content) are mixed to stereo at 48 kHz with their
// gains and pauses. A clip whose file is missing or unreadable plays silence, with one warning.
class SdlAudioBackend final : public AudioBackend {
public:
    // The output rate in frames a second.
    static constexpr int kRate = 48000;

    // Opens the default audio device (or the one the SDL_AUDIODRIVER variable picks); false with the
    // reason in error when there is none.
    bool Open(std::string& error);
    // Closes the device.
    ~SdlAudioBackend() override;

    int Start(std::shared_ptr<const AudioClip> clip, bool loop, float gain) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetGain(int voice, float gain) override;
    void SetLoop(int voice, bool loop) override;
    bool IsAlive(int voice) const override;
    float Position(int voice) const override;
    void Advance(float seconds) override;

private:
    std::shared_ptr<const VoiceMixer::Samples> SamplesOf(const AudioClip& clip);
    static void Callback(void* self, unsigned char* stream, int bytes);

    SilentAudioBackend clock_;
    VoiceMixer mixer_;
    std::map<std::string, std::shared_ptr<const VoiceMixer::Samples>> samples_;
    unsigned device_ = 0;
};

} // namespace engine
