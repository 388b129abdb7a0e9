/*
 * Plays sound effects and background music by name or from a clip, and sets the levels of three
 * mixer channels. At start-up it takes the stored volumes, follows their changes and turns the
 * authored lists into name tables for the play calls. Effects share one source. Music moves
 * between several: currentBgmIndex_ marks the one in use, bgmTweenIds_ holds the running fade of
 * each, and a new track fades in on an idle source while the former fades out. A routine can also
 * pause the music for the length of an effect.
 */
#include "game/core/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/tween/Tween.h"
#include "game/core/save/OfflineDataManager.h"

#include <algorithm>

namespace {
constexpr float kFadeSeconds = 1.0f;
// As long as the fade-out, so by default the new track starts to rise when the old one has gone
// silent.
constexpr float kDefaultFadeInDelay = 1.0f;
} // namespace

void AudioManager::SetSFXVol(float value)
{
    // The linear value is kept so that MuteUnMuteSound can apply it again later.
    sfxVolume_ = value;
    SetVolume(VolumeChannel::SFX, value);
}

void AudioManager::SetBGMVol(float value)
{
    bgmVolume_ = value;
    SetVolume(VolumeChannel::BGM, value);
}

void AudioManager::SetIsMasterOn(bool on)
{
    masterOn_ = on;
    MuteUnMuteSound(VolumeChannel::Master);
}

void AudioManager::SetVolume(VolumeChannel channel, float linear)
{
    float* field = nullptr;
    const char* parameter = nullptr;
    switch (channel) {
    case VolumeChannel::Master: field = &masterDb_, parameter = kMasterVolParameter; break;
    case VolumeChannel::SFX: field = &sfxDb_, parameter = kSFXVolParameter; break;
    case VolumeChannel::BGM: field = &bgmDb_, parameter = kBGMVolParameter; break;
    // An unknown channel must leave here, since both pointers are still null.
    default: return;
    }
    *field = engine::Decibels::FromVolume(linear);
    // The decibel value is stored above even when there is no mixer to receive it.
    if (_audioMixer) _audioMixer->SetFloat(parameter, *field);
}

void AudioManager::MuteUnMuteSound(VolumeChannel channel)
{
    switch (channel) {
    // Master has no remembered level, just on or off: 1 or 0. The other channels get their last
    // set volume again.
    case VolumeChannel::Master: SetVolume(channel, masterOn_ ? 1.0f : 0.0f); break;
    case VolumeChannel::SFX: SetVolume(channel, sfxVolume_); break;
    case VolumeChannel::BGM: SetVolume(channel, bgmVolume_); break;
    default: break;
    }
}

void AudioManager::PlaySFX(const std::string& name)
{
    if (const AudioData* entry = Find(sfxTable_, name, "sound effect")) PlaySFX(*entry);
}

void AudioManager::PlaySFX(const AudioData& entry)
{
    if (!entry.GetClip() || !_audioSourceSFX) return;
    _audioSourceSFX->PlayOneShot(entry.GetClip(), entry.GetVolume());
}

void AudioManager::PlayBGM(const std::string& name, float fadeInDelay)
{
    if (const AudioData* entry = Find(bgmTable_, name, "music track")) PlayBGM(*entry, fadeInDelay);
}

void AudioManager::PlayBGM(const AudioData& entry, float fadeInDelay)
{
    if (!entry.GetClip()) return;
    // With no idle source the request is dropped. With two sources this happens while the former
    // track is still fading out.
    const int free = FreeBgmSource();
    if (free < 0) return;
    engine::AudioSource* next = BgmSource(free);
    // The first track has nothing to fade against, so it starts at its full volume and the delay
    // is ignored.
    if (currentBgmIndex_ == -1) {
        currentBgmIndex_ = free;
        next->SetVolume(entry.GetVolume());
        next->SetClip(entry.GetClip());
        next->Play();
        return;
    }
    engine::AudioSource* current = BgmSource(currentBgmIndex_);
    // Asking for the track that is already current leaves it running instead of starting it over.
    if (current && current->clip() == entry.GetClip()) return;
    // Cancelling runs each tween's completion: a fade-out ends its source at once.
    for (int id : std::vector<int>(bgmTweenIds_))
        if (id != -1) engine::Tween::Cancel(id, true);
    // Must come before the index changes, as it fades the source that was current until now.
    // Earlier fades have ended by this point, so no old fade-in works against it.
    FadeOut(currentBgmIndex_);
    currentBgmIndex_ = free;
    // Silent before Play, so the track is not heard during the delay of its fade-in.
    next->SetVolume(0.0f);
    next->SetClip(entry.GetClip());
    next->Play();
    // The delay is held to 0 to 1 second: a request for 5 waits 1.
    FadeIn(free, entry.GetVolume(), std::clamp(fadeInDelay, 0.0f, 1.0f));
}

void AudioManager::PlayAudio(const std::string& name)
{
    // Effects are looked up first, so a name found in both tables plays as an effect.
    if (sfxTable_.contains(name)) PlaySFX(name);
    else if (const AudioData* entry = Find(bgmTable_, name, "sound effect or music track")) PlayBGM(*entry, kDefaultFadeInDelay);
}

void AudioManager::PlayAudio(std::shared_ptr<engine::AudioClip> clip, AudioKind kind, bool randomizeVolume,
                             std::optional<glm::vec2> volumeRange, std::optional<glm::vec2> pitchRange)
{
    const AudioData entry(std::move(clip), randomizeVolume, volumeRange, pitchRange);
    switch (kind) {
    case AudioKind::SFX: PlaySFX(entry); break;
    case AudioKind::BGM: PlayBGM(entry, kDefaultFadeInDelay); break;
    default: break;
    }
}

void AudioManager::PauseBGM()
{
    // Before any music has played the index is -1, BgmSource gives null and nothing happens. Only
    // the current source pauses, not one that is fading out.
    if (engine::AudioSource* source = BgmSource(currentBgmIndex_)) source->Pause();
}

void AudioManager::ResumeBGM()
{
    if (engine::AudioSource* source = BgmSource(currentBgmIndex_)) source->UnPause();
}

void AudioManager::PlaySFXPauseBGM(const std::string& name)
{
    const AudioData* entry = Find(sfxTable_, name, "sound effect");
    if (!entry || !entry->SoundClip) return;
    const float length = entry->SoundClip->duration();
    // Only a longer effect extends the pause. With 2 seconds left, a 1.5 second effect leaves the
    // routine alone, while a 4 second one replaces it and the music stays paused for 4.
    if (length > pauseRemaining_) {
        if (pauseRoutine_ != -1) StopRoutine(pauseRoutine_);
        pauseRoutine_ = StartRoutine(PauseBGMForSeconds(length));
    }
    PlaySFX(*entry);
}

void AudioManager::OnSingletonInit()
{
    if (OfflineDataManager* store = OfflineDataManager::Instance()) {
        SetSFXVol(store->SFXVol());
        store->OnSFXValueChanged.AddListener(this, [this](float v) { OnSFXVolumeChanged(v); });
        SetBGMVol(store->BGMVol());
        store->onBGMValueChanged.AddListener(this, [this](float v) { OnBGMVolumeChanged(v); });
    }
    // Read after the stored volumes are applied, so the fields hold what the mixer reports. Master
    // gets its starting level here.
    ReadMixerLevel(kMasterVolParameter, masterDb_);
    ReadMixerLevel(kBGMVolParameter, bgmDb_);
    ReadMixerLevel(kSFXVolParameter, sfxDb_);
    // One slot per music source, -1 meaning no fade. The fades index this list without a check, so
    // the two must keep the same length.
    bgmTweenIds_.assign(_audioSourceBGMs.size(), -1);
    // The tables point into the lists, so the lists must not grow, shrink or be reassigned
    // afterwards.
    BuildTable(_listBGMData, bgmTable_, "music track");
    BuildTable(_listSFXData, sfxTable_, "sound effect");
    if (!_audioSourceSFX) engine::Log::Warning("AudioManager has no sound-effect source; sound effects stay silent");
    if (FreeBgmSource() < 0) engine::Log::Warning("AudioManager has no music source; music stays silent");
}

void AudioManager::OnSFXVolumeChanged(float value) { SetSFXVol(value); }

void AudioManager::OnBGMVolumeChanged(float value) { SetBGMVol(value); }

void AudioManager::ReadMixerLevel(const char* parameter, float& field)
{
    if (!_audioMixer) return;
    // A parameter the mixer does not expose leaves the field as it was.
    if (auto level = _audioMixer->GetFloat(parameter)) field = *level;
    else engine::Log::Warning("AudioManager: the mixer '{}' exposes no parameter '{}'", _audioMixer->path(), parameter);
}

void AudioManager::BuildTable(const std::vector<AudioData>& list, std::unordered_map<std::string, const AudioData*>& table,
                              const char* kind)
{
    for (const AudioData& entry : list)
        if (!table.emplace(entry.AudioName, &entry).second)
            engine::Log::Warning("AudioManager: {} name '{}' is listed twice; the first entry plays", kind, entry.AudioName);
}

const AudioData* AudioManager::Find(const std::unordered_map<std::string, const AudioData*>& table, const std::string& name,
                                    const char* kind)
{
    auto it = table.find(name);
    if (it != table.end()) return it->second;
    engine::Log::Warning("AudioManager: no {} named '{}'", kind, name);
    return nullptr;
}

engine::AudioSource* AudioManager::BgmSource(int index) const
{
    // The range check also takes -1, the value for no current track. A slot whose source is gone
    // gives null as well.
    if (index < 0 || index >= static_cast<int>(_audioSourceBGMs.size())) return nullptr;
    return _audioSourceBGMs[static_cast<std::size_t>(index)].get();
}

int AudioManager::FreeBgmSource() const
{
    // The current source never counts as free, also while it is paused: reusing it would let its
    // own fade-out stop the new track.
    for (int i = 0; i < static_cast<int>(_audioSourceBGMs.size()); ++i)
        if (i != currentBgmIndex_ && BgmSource(i) && !BgmSource(i)->isPlaying()) return i;
    // Changing tracks needs at least two sources, because the current one is passed over.
    return -1;
}

void AudioManager::FadeOut(int index)
{
    engine::AudioSource* source = BgmSource(index);
    if (!source) return;
    // The tween may outlive the source or the manager, so the callbacks hold references they can
    // test instead of bare pointers.
    engine::Ref<engine::AudioSource> target(source);
    engine::Ref<AudioManager> self(this);
    // Starts from the present volume, so a track caught halfway through its fade-in falls from
    // there without a jump to full.
    bgmTweenIds_[static_cast<std::size_t>(index)] = engine::Tween::Value(gameObject(), source->volume(), 0.0f, kFadeSeconds,
                                                                         [target](float v) {
                                                                             if (target) target->SetVolume(v);
                                                                         })
                                                        .SetOnComplete([self, target, index] {
                                                            // The slot is cleared before the source is tested,
                                                            // so it is freed even when the source is gone.
                                                            // Stopping the source then makes it available to
                                                            // FreeBgmSource.
                                                            if (self) self->bgmTweenIds_[static_cast<std::size_t>(index)] = -1;
                                                            if (!target) return;
                                                            target->Stop();
                                                            target->SetClip(nullptr);
                                                        })
                                                        .id();
}

void AudioManager::FadeIn(int index, float volume, float delay)
{
    // There is no null test here: the index comes from FreeBgmSource, which passes over empty
    // slots.
    engine::Ref<engine::AudioSource> target(BgmSource(index));
    engine::Ref<AudioManager> self(this);
    bgmTweenIds_[static_cast<std::size_t>(index)] = engine::Tween::Value(gameObject(), 0.0f, volume, kFadeSeconds,
                                                                         [target](float v) {
                                                                             if (target) target->SetVolume(v);
                                                                         })
                                                        .SetDelay(delay)
                                                        .SetOnComplete([self, index] {
                                                            if (self) self->bgmTweenIds_[static_cast<std::size_t>(index)] = -1;
                                                        })
                                                        .id();
}

engine::Routine AudioManager::PauseBGMForSeconds(float duration)
{
    // PlaySFXPauseBGM compares new effects with this countdown.
    pauseRemaining_ = duration;
    PauseBGM();
    while (pauseRemaining_ > 0.0f) {
        // Time is counted in physics steps, not read from the effect: at 0.02 seconds a step, 1
        // second takes about 50 steps.
        pauseRemaining_ -= engine::Time::fixedDeltaTime();
        co_await engine::Wait::PhysicsStep();
    }
    // Resumes whichever source is current now, which may differ from the one paused if the track
    // changed meanwhile.
    ResumeBGM();
    // Tells PlaySFXPauseBGM that there is no routine left to stop.
    pauseRoutine_ = -1;
}

void AudioManager::Register()
{
    // The numbers must match the enum values in code; VolumeChannel is the parameter type of two
    // methods registered below.
    engine::TypeRegistry::Enum<VolumeChannel>({{"Master", 0}, {"SFX", 1}, {"BGM", 2}});
    engine::TypeRegistry::Enum<AudioKind>({{"SFX", 0}, {"BGM", 1}});
    auto type = engine::TypeRegistry::Component<AudioManager>("AudioManager");
    Describe(type);
    // The strings are the names content uses, so renaming a member should leave them alone. The
    // casts pick the overloads that take a name; those taking an entry or a clip stay callable
    // from code only.
    type.Field("_listBGMData", &AudioManager::_listBGMData)
        .Field("_listSFXData", &AudioManager::_listSFXData)
        .Field("_audioSourceSFX", &AudioManager::_audioSourceSFX)
        .Field("_audioSourceBGMs", &AudioManager::_audioSourceBGMs)
        .Field("_audioMixer", &AudioManager::_audioMixer)
        .Field("_debuggingAudio", &AudioManager::_debuggingAudio)
        .Method("SetSFXVol", &AudioManager::SetSFXVol)
        .Method("SetBGMVol", &AudioManager::SetBGMVol)
        .Method("SetIsMasterOn", &AudioManager::SetIsMasterOn)
        .Method("SetVolume", &AudioManager::SetVolume)
        .Method("MuteUnMuteSound", &AudioManager::MuteUnMuteSound)
        .Method("PlaySFX", static_cast<void (AudioManager::*)(const std::string&)>(&AudioManager::PlaySFX))
        .Method("PlayBGM", static_cast<void (AudioManager::*)(const std::string&, float)>(&AudioManager::PlayBGM))
        .Method("PlayAudio", static_cast<void (AudioManager::*)(const std::string&)>(&AudioManager::PlayAudio))
        .Method("PauseBGM", &AudioManager::PauseBGM)
        .Method("ResumeBGM", &AudioManager::ResumeBGM)
        .Method("PlaySFXPauseBGM", &AudioManager::PlaySFXPauseBGM);
}
