#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/Singleton.h"
#include "game/core/audio/AudioData.h"
#include "game/core/audio/AudioKind.h"
#include "game/core/audio/VolumeChannel.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
} // namespace engine

// Plays every sound of the game by name: sound effects as overlapping one-shots on one source,
// background music on a few sources that cross-fade, and the master, SFX and BGM mixer levels.
class AudioManager : public Singleton<AudioManager> {
public:
    // Adds the type to the content registry.
    static void Register();
    // Mixer parameter of the master level.
    static constexpr const char* kMasterVolParameter = "MasterVol";
    // Mixer parameter of the sound-effect level.
    static constexpr const char* kSFXVolParameter = "SFXVol";
    // Mixer parameter of the music level.
    static constexpr const char* kBGMVolParameter = "BGMVol";

    // The background tracks as authored.
    const std::vector<AudioData>& ListBGMData() const { return _listBGMData; }
    // The sound effects as authored.
    const std::vector<AudioData>& ListSFXData() const { return _listSFXData; }
    // The source that plays the sound effects.
    engine::AudioSource* AudioSourceSFX() const { return _audioSourceSFX.get(); }
    // The sources that play the music.
    const std::vector<engine::Ref<engine::AudioSource>>& AudioSourceBGMs() const { return _audioSourceBGMs; }
    // The mixer holding the three levels, or null.
    const std::shared_ptr<engine::AudioMixer>& AudioMixer() const { return _audioMixer; }

    // Linear sound-effect volume.
    float SFXVol() const { return sfxVolume_; }
    // Stores the sound-effect volume and writes its mixer level.
    void SetSFXVol(float value);
    // Linear music volume.
    float BGMVol() const { return bgmVolume_; }
    // Stores the music volume and writes its mixer level.
    void SetBGMVol(float value);
    // True while the master channel is on.
    bool IsMasterOn() const { return masterOn_; }
    // Switches the master channel on (full level) or off (lowest level).
    void SetIsMasterOn(bool on);

    // Writes a channel's level in decibels from a linear volume; other channel values do nothing.
    void SetVolume(VolumeChannel channel, float linear);
    // Writes a channel's level again from its stored volume (the master from IsMasterOn).
    void MuteUnMuteSound(VolumeChannel channel);
    // Plays the sound effect of that name; another name only writes a warning.
    void PlaySFX(const std::string& name);
    // Plays an entry once on the sound-effect source at the entry's volume.
    void PlaySFX(const AudioData& entry);
    // Plays the background track of that name; another name only writes a warning.
    void PlayBGM(const std::string& name, float fadeInDelay);
    // Starts a track: at once the first time, else cross-faded (1 s out, then 1 s in after the delay, at most 1 s).
    void PlayBGM(const AudioData& entry, float fadeInDelay);
    // Plays a name as a sound effect when it is one, else as a background track.
    void PlayAudio(const std::string& name);
    // Wraps a clip in an entry and plays it as a sound effect or a background track.
    void PlayAudio(std::shared_ptr<engine::AudioClip> clip, AudioKind kind, bool randomizeVolume, std::optional<glm::vec2> volumeRange = {},
                   std::optional<glm::vec2> pitchRange = {});
    // Pauses the current track (it keeps its place).
    void PauseBGM();
    // Resumes the current track.
    void ResumeBGM();
    // Plays a sound effect and silences the music for the clip's length (counted in physics steps).
    void PlaySFXPauseBGM(const std::string& name);

    // Last level written to the master channel, in decibels.
    float masterDb() const { return masterDb_; }
    // Last level written to the music channel, in decibels.
    float bgmDb() const { return bgmDb_; }
    // Last level written to the sound-effect channel, in decibels.
    float sfxDb() const { return sfxDb_; }
    // Index of the current track's source; -1 before the first track.
    int currentBgmIndex() const { return currentBgmIndex_; }
    // Id of the volume tween running on each music source, -1 for none.
    const std::vector<int>& bgmTweenIds() const { return bgmTweenIds_; }
    // Seconds of music pause still to run.
    float pauseRemaining() const { return pauseRemaining_; }

protected:
    void OnSingletonInit() override;

private:
    void OnSFXVolumeChanged(float value);
    void OnBGMVolumeChanged(float value);
    void ReadMixerLevel(const char* parameter, float& field);
    static void BuildTable(const std::vector<AudioData>& list, std::unordered_map<std::string, const AudioData*>& table, const char* kind);
    static const AudioData* Find(const std::unordered_map<std::string, const AudioData*>& table, const std::string& name, const char* kind);
    engine::AudioSource* BgmSource(int index) const;
    int FreeBgmSource() const;
    void FadeOut(int index);
    void FadeIn(int index, float volume, float delay);
    engine::Routine PauseBGMForSeconds(float duration);

    std::vector<AudioData> _listBGMData;
    std::vector<AudioData> _listSFXData;
    engine::Ref<engine::AudioSource> _audioSourceSFX;
    std::vector<engine::Ref<engine::AudioSource>> _audioSourceBGMs;
    std::shared_ptr<engine::AudioMixer> _audioMixer;
    bool _debuggingAudio = false;

    float sfxVolume_ = 1.0f;
    float bgmVolume_ = 1.0f;
    bool masterOn_ = true;
    std::unordered_map<std::string, const AudioData*> bgmTable_;
    std::unordered_map<std::string, const AudioData*> sfxTable_;
    float masterDb_ = 0.0f;
    float bgmDb_ = 0.0f;
    float sfxDb_ = 0.0f;
    std::vector<int> bgmTweenIds_;
    int pauseRoutine_ = -1;
    float pauseRemaining_ = 0.0f;
    int currentBgmIndex_ = -1;
};
