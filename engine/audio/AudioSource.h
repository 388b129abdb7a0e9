#pragma once
#include "engine/audio/AudioOneShot.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixer;

// Plays a clip (and overlapping one-shots) on the audio backend, routed to a mixer group.
// Sounds run in real time: a non-looping clip ends by itself once its length has passed.
// Only a source on an active object starts sounds.
class AudioSource : public Component {
public:
    // Adds the type to the content registry.
    static void Register();
    // The clip that Play starts.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Sets the clip; a different clip ends the clip playing now (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Linear volume, 0 to 1.
    float volume() const { return volume_; }
    // Sets the volume, clamped to 0..1.
    void SetVolume(float volume);
    // True when the clip starts over at its end.
    bool loop() const { return loop_; }
    // Sets looping, also for the clip playing now.
    void SetLoop(bool loop);
    // The mixer the source is routed to, or null.
    const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }
    // The mixer group the source is routed to.
    const std::string& outputGroup() const { return outputGroup_; }
    // Routes the source to a group of a mixer (null mixer: no routing).
    void SetOutput(std::shared_ptr<AudioMixer> mixer, std::string group);
    // Linear gain of the clip: the volume times the level of the output group.
    float gain() const;

    // Plays the clip from its start.
    void Play();
    // Ends the clip and every one-shot.
    void Stop();
    // Holds the clip and the one-shots where they are.
    void Pause();
    // Goes on after Pause.
    void UnPause();
    // Plays a clip once, overlapping whatever the source plays, at the gain times volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // True while the clip plays (a paused source is not playing).
    bool isPlaying() const;
    // Seconds played into the clip (kept while paused); 0 once it has ended or was stopped.
    float time() const;
    // The one-shots that still sound.
    std::vector<AudioOneShot> oneShots() const;

protected:
    void OnDestroyed() override;

private:
    bool MayPlay() const;
    bool Sync();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    std::shared_ptr<AudioMixer> mixer_;
    std::string outputGroup_;
    int voice_ = -1;
    bool paused_ = false;
    std::vector<AudioOneShot> oneShots_;

    friend class AudioSystem;
};

} // namespace engine
