#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class GameObject;
class Template;
} // namespace engine

// A story's timeline cutscene: at black the scene's timeline-hidden objects and the player's go,
// input is in timeline mode, the timeline is made and the music pauses; its end undoes all that.
class TimelineCutsceneSequence {
public:
    // Starts the timeline behind the story fade; the copy is kept in spawned while owner lives.
    static void Start(engine::GameObject* owner, const std::shared_ptr<engine::Template>& timeline,
                      engine::Ref<engine::GameObject>* spawned);
    // Ends it behind the story fade (resuming the music first when asked), destroys the copy and,
    // 0.05 s later, raises onFinished; spawned and onFinished belong to owner.
    static void Finish(engine::GameObject* owner, engine::Ref<engine::GameObject>* spawned, engine::EventList<>* onFinished,
                       bool resumeMusic);
    // Sets every timeline-switched object of the scene and the player.
    static void SetObjectsDuringTimeline(bool active);
};
