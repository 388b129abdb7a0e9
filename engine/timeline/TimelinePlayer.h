#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/timeline/TimelineActivationClip.h"
#include "engine/timeline/TimelineAudioCue.h"
#include "engine/timeline/TimelineCameraClip.h"
#include "engine/timeline/TimelineTransformTrack.h"

#include <vector>

namespace engine {

class CameraDirector;

// Plays a timeline of tracks in scaled game time: objects switched on and off, transforms moved
// through keys, the view taken to cameras, sounds played, and a signal raised once at the end.
class TimelinePlayer : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Seconds the timeline lasts.
    float duration = 0.0f;
    // Plays from the start when the player starts.
    bool playOnStart = true;
    // Activation track.
    std::vector<TimelineActivationClip> activationTrack;
    // Transform animation tracks.
    std::vector<TimelineTransformTrack> transformTracks;
    // Camera track.
    std::vector<TimelineCameraClip> cameraTrack;
    // Audio track.
    std::vector<TimelineAudioCue> audioTrack;
    // The director that moves the view; none: the scene's first.
    Ref<CameraDirector> director;
    // Raised once when the timeline reaches its end.
    EventList<> signalAtEnd;

    // Plays from the start.
    void Play();
    // Stops where it is, giving the view back; the end signal is not raised.
    void Stop();
    // Moves to the time and applies every track; cues and camera switches between the last time and this one happen.
    void Evaluate(float time);
    // Seconds played.
    float time() const { return time_; }
    // True while it plays.
    bool playing() const { return playing_; }

protected:
    // Runs at the start of the first frame: plays when asked to.
    void OnStart() override;
    // Runs each frame: advances by the scaled frame time and ends at the duration.
    void OnUpdate() override;
    // Runs when the player stops: the view goes back.
    void OnDisable() override;

private:
    CameraDirector* Director();
    void SetCamera(const TimelineCameraClip* clip);

    float time_ = 0.0f;
    bool playing_ = false;
    // The camera clip the view is on, or null.
    const TimelineCameraClip* shownCamera_ = nullptr;
};

} // namespace engine
