/*
 * Advances a clock by the frame time and applies the tracks at each new time. Play, OnUpdate and
 * outside callers all go through Evaluate, which moves time_ and hands the camera clip in force to
 * SetCamera. SetCamera acts only on a change, so blends start once per switch.
 */
#include "engine/timeline/TimelinePlayer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

void TimelinePlayer::Register()
{
    TypeRegistry::Component<TimelinePlayer>("TimelinePlayer")
        .Field("duration", &TimelinePlayer::duration)
        .Field("playOnStart", &TimelinePlayer::playOnStart)
        .Field("activationTrack", &TimelinePlayer::activationTrack)
        .Field("transformTracks", &TimelinePlayer::transformTracks)
        .Field("cameraTrack", &TimelinePlayer::cameraTrack)
        .Field("audioTrack", &TimelinePlayer::audioTrack)
        .Field("director", &TimelinePlayer::director)
        .Field("signalAtEnd", &TimelinePlayer::signalAtEnd)
        .Method("Play", &TimelinePlayer::Play)
        .Method("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::OnStart()
{
    if (playOnStart) Play();
}

void TimelinePlayer::Play()
{
    playing_ = true;
    // Starts below zero so that a cue at time 0 plays: cues need a time greater than the last one.
    time_ = -1.0f;
    Evaluate(0.0f);
}

void TimelinePlayer::Stop()
{
    playing_ = false;
    SetCamera(nullptr);
}

// Leaves playing_ and time_ alone, so a later OnUpdate carries on from the same time and takes the
// camera again.
void TimelinePlayer::OnDisable() { SetCamera(nullptr); }

void TimelinePlayer::OnUpdate()
{
    if (!playing_) return;
    const float next = time_ + Time::deltaTime();
    // Held to the duration exactly, so the tracks get their final pose and the test below sees the
    // end.
    Evaluate(next < duration ? next : duration);
    if (time_ < duration) return;
    // Stopping comes before the signal, so a listener that calls Play isn't stopped again
    // afterwards.
    Stop();
    signalAtEnd.Invoke();
}

void TimelinePlayer::Evaluate(float time)
{
    const float last = time_;
    time_ = time;
    for (const TimelineActivationClip& clip : activationTrack)
        if (clip.target) clip.target->SetActive(time >= clip.start && time < clip.end);
    for (const TimelineTransformTrack& track : transformTracks) track.Evaluate(time);
    // Going from 1.0 to 1.5 plays cues at 1.2 and 1.5 but not at 1.0, so none repeats; moving
    // backwards plays none.
    for (const TimelineAudioCue& cue : audioTrack)
        if (cue.time > last && cue.time <= time) cue.Play();
    const TimelineCameraClip* shown = nullptr;
    // Where clips overlap, the later one in the list wins.
    for (const TimelineCameraClip& clip : cameraTrack)
        if (time >= clip.start && time < clip.end) shown = &clip;
    SetCamera(shown);
}

CameraDirector* TimelinePlayer::Director()
{
    // The director found is kept; while there is none, each call searches again.
    if (!director) director = Object::FindObjectOfType<CameraDirector>();
    return director.get();
}

void TimelinePlayer::SetCamera(const TimelineCameraClip* clip)
{
    if (clip == shownCamera_) return;
    const TimelineCameraClip* left = shownCamera_;
    shownCamera_ = clip;
    CameraDirector* view = Director();
    if (!view) return;
    // A clip without a camera counts as leaving: the view blends back over the previous clip's
    // time.
    if (clip && clip->camera) view->BlendTo(clip->camera.get(), clip->blendTime);
    else if (left) view->BlendBack(left->blendTime);
}

} // namespace engine
