#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip == clip_) return;
    AudioSystem::backend().Stop(voice_);
    voice_ = -1;
    paused_ = false;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Sync();
}

void AudioSource::SetLoop(bool loop)
{
    loop_ = loop;
    AudioSystem::backend().SetLoop(voice_, loop);
}

void AudioSource::SetOutput(std::shared_ptr<AudioMixer> mixer, std::string group)
{
    mixer_ = std::move(mixer);
    outputGroup_ = std::move(group);
    Sync();
}

float AudioSource::gain() const
{
    return std::clamp(volume_, 0.0f, 1.0f) * Decibels::ToGain(mixer_ ? mixer_->GroupLevel(outputGroup_) : 0.0f);
}

void AudioSource::Play()
{
    if (!MayPlay()) return;
    if (!clip_) {
        Log::Warning("audio source '{}' has no clip to play", name());
        return;
    }
    AudioBackend& backend = AudioSystem::backend();
    backend.Stop(voice_);
    Log::Debug("audio: source '{}' plays '{}' at volume {:.2f} (gain {:.2f})", name(), clip_->name(), volume_, gain());
    voice_ = backend.Start(clip_, loop_, gain());
    paused_ = false;
    AudioSystem::Track(this);
}

void AudioSource::Stop()
{
    AudioBackend& backend = AudioSystem::backend();
    backend.Stop(voice_);
    for (const AudioOneShot& shot : oneShots_) backend.Stop(shot.voice);
    voice_ = -1;
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::Pause()
{
    paused_ = voice_ >= 0;
    AudioBackend& backend = AudioSystem::backend();
    backend.SetPaused(voice_, true);
    for (const AudioOneShot& shot : oneShots_) backend.SetPaused(shot.voice, true);
}

void AudioSource::UnPause()
{
    paused_ = false;
    AudioBackend& backend = AudioSystem::backend();
    backend.SetPaused(voice_, false);
    for (const AudioOneShot& shot : oneShots_) backend.SetPaused(shot.voice, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!MayPlay()) return;
    if (!clip) {
        Log::Warning("audio source '{}' was given no clip to play once", name());
        return;
    }
    Log::Debug("audio: source '{}' plays '{}' once at volume {:.2f} (gain {:.2f})", name(), clip->name(), volume_ * volumeScale,
               gain() * volumeScale);
    const int voice = AudioSystem::backend().Start(clip, false, gain() * volumeScale);
    oneShots_.push_back({std::move(clip), volumeScale, voice});
    AudioSystem::Track(this);
}

bool AudioSource::isPlaying() const { return !paused_ && AudioSystem::backend().IsAlive(voice_); }

float AudioSource::time() const { return AudioSystem::backend().Position(voice_); }

std::vector<AudioOneShot> AudioSource::oneShots() const
{
    std::vector<AudioOneShot> sounding;
    for (const AudioOneShot& shot : oneShots_)
        if (AudioSystem::backend().IsAlive(shot.voice)) sounding.push_back(shot);
    return sounding;
}

void AudioSource::OnDestroyed() { Stop(); }

bool AudioSource::MayPlay() const
{
    if (gameObject()->activeInHierarchy()) return true;
    Log::Warning("audio source '{}' is on an inactive object and cannot play", name());
    return false;
}

bool AudioSource::Sync()
{
    AudioBackend& backend = AudioSystem::backend();
    std::erase_if(oneShots_, [&](const AudioOneShot& shot) { return !backend.IsAlive(shot.voice); });
    const float g = gain();
    backend.SetGain(voice_, g);
    for (const AudioOneShot& shot : oneShots_) backend.SetGain(shot.voice, g * shot.volumeScale);
    return backend.IsAlive(voice_) || !oneShots_.empty();
}

void AudioSource::Register()
{
    TypeRegistry::Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("loop", &AudioSource::loop_)
        .Field("mixer", &AudioSource::mixer_)
        .Field("outputGroup", &AudioSource::outputGroup_)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

} // namespace engine
