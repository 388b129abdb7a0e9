/*
 * Plays voices by pairing a clock with a mixer under the same voice number. The clock decides how
 * long a voice lives and where it is, driven by Advance; the mixer produces the sound when SDL's
 * audio thread calls Callback. Changes to a voice therefore go to both, except gain, which only
 * the mixer needs. Decoded samples are cached by file name and shared between voices.
 */
#include "engine/platform/SdlAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/ClipDecoder.h"

#include <SDL.h>

namespace engine {

bool SdlAudioBackend::Open(std::string& error)
{
    // A second call keeps the open device.
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    // The final 0 allows no format changes, so SDL converts where the hardware differs and
    // Callback can rely on stereo floats at kRate. A buffer of 1024 frames lasts about 21 ms.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (!device_) {
        error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; no callback runs before this.
    SDL_PauseAudioDevice(device_, 0);
    Log::Debug("audio: device '{}' at {} Hz", SDL_GetCurrentAudioDriver(), got.freq);
    return true;
}

SdlAudioBackend::~SdlAudioBackend()
{
    if (!device_) return;
    // Closing stops the callback before the mixer it uses is destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::Start(std::shared_ptr<const AudioClip> clip, bool loop, float gain)
{
    // Must come before the clip is moved into the clock.
    std::shared_ptr<const VoiceMixer::Samples> samples = clip ? SamplesOf(*clip) : nullptr;
    const int voice = clock_.Start(std::move(clip), loop, gain);
    if (clock_.IsAlive(voice)) mixer_.Add(voice, std::move(samples), loop, gain);
    return voice;
}

void SdlAudioBackend::Stop(int voice)
{
    clock_.Stop(voice);
    mixer_.Remove(voice);
}

void SdlAudioBackend::SetPaused(int voice, bool paused)
{
    clock_.SetPaused(voice, paused);
    mixer_.SetPaused(voice, paused);
}

void SdlAudioBackend::SetGain(int voice, float gain) { mixer_.SetGain(voice, gain); }

void SdlAudioBackend::SetLoop(int voice, bool loop)
{
    clock_.SetLoop(voice, loop);
    mixer_.SetLoop(voice, loop);
}

bool SdlAudioBackend::IsAlive(int voice) const { return clock_.IsAlive(voice); }

float SdlAudioBackend::Position(int voice) const { return clock_.Position(voice); }

// The clip's authored length decides when a voice ends; samples beyond it are cut off.
void SdlAudioBackend::Advance(float seconds)
{
    clock_.Advance(seconds);
    // voices() returns a copy, so removing inside the loop is fine.
    for (int voice : mixer_.voices())
        if (!clock_.IsAlive(voice)) mixer_.Remove(voice);
}

std::shared_ptr<const VoiceMixer::Samples> SdlAudioBackend::SamplesOf(const AudioClip& clip)
{
    if (clip.file.empty()) return nullptr;
    if (auto it = samples_.find(clip.file); it != samples_.end()) return it->second;
    std::string error;
    std::shared_ptr<const VoiceMixer::Samples> samples;
    if (auto file = Content::Resolve(clip.file, {""}, error)) {
        if (auto decoded = ClipDecoder::Decode(*file, kRate, error))
            samples = std::make_shared<const VoiceMixer::Samples>(std::move(*decoded));
        else error = Content::DisplayName(*file) + ": " + error;
    }
    if (!samples) Log::Warning("audio: clip '{}' plays silence: {}", clip.name(), error);
    // Failures are stored as null too, so a bad file is neither read nor reported again.
    samples_[clip.file] = samples;
    return samples;
}

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int bytes)
{
    // A frame is two floats, 8 bytes: 8192 bytes make 1024 frames.
    static_cast<SdlAudioBackend*>(self)->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

} // namespace engine
