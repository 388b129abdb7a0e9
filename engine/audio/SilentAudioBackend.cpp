#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

int SilentAudioBackend::Start(std::shared_ptr<const AudioClip> clip, bool loop, float)
{
    const int id = nextId_++;
    if (!clip) return id;
    Log::Debug("audio: '{}' starts ({} s{})", clip->name(), clip->duration(), loop ? ", looping" : "");
    voices_[id] = Voice{std::move(clip), loop, false, 0.0f};
    return id;
}

void SilentAudioBackend::Stop(int voice) { voices_.erase(voice); }

void SilentAudioBackend::SetPaused(int voice, bool paused)
{
    if (Voice* v = Find(voice)) v->paused = paused;
}

// Nothing is heard, so the gain has nowhere to go.
void SilentAudioBackend::SetGain(int, float) {}

void SilentAudioBackend::SetLoop(int voice, bool loop)
{
    if (Voice* v = Find(voice)) v->loop = loop;
}

bool SilentAudioBackend::IsAlive(int voice) const { return voices_.contains(voice); }

float SilentAudioBackend::Position(int voice) const
{
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.position;
}

void SilentAudioBackend::Advance(float seconds)
{
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const float length = v.clip->duration();
        if (!v.paused) v.position += seconds;
        if (v.position >= length && !v.loop) {
            Log::Debug("audio: '{}' ends", v.clip->name());
            it = voices_.erase(it);
            continue;
        }
        // A looping clip without length stays at its start.
        if (v.position >= length) v.position = length > 0.0f ? std::fmod(v.position, length) : 0.0f;
        ++it;
    }
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(int voice)
{
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

} // namespace engine
