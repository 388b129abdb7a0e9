/*
 * Stages a story's cutscene and takes it down again, each half running as a callback handed to
 * StoryFade. Start hides the switched objects, puts input in timeline mode, instantiates the
 * template and pauses the music; Finish reverses this and then raises the story's event. Both work
 * on the owner's own spawned reference, so their callbacks check a guard on the owner before
 * touching it.
 */
#include "game/quests/story/TimelineCutsceneSequence.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/GameInputManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/quests/story/StoryFade.h"
#include "game/quests/story/StoryReferenceManager.h"

void TimelineCutsceneSequence::SetObjectsDuringTimeline(bool active)
{
    // Either manager may be absent from a scene, so each is tested on its own and the other is
    // still switched.
    if (StoryReferenceManager::HasInstance()) StoryReferenceManager::Instance()->SetObjectDuringTimeline(active);
    if (PlayerScript::HasInstance()) PlayerScript::Instance()->SetObjectDuringTimeline(active);
}

void TimelineCutsceneSequence::Start(engine::GameObject* owner, const std::shared_ptr<engine::Template>& timeline,
                                     engine::Ref<engine::GameObject>* spawned)
{
    StoryFade::Run([guard = engine::Ref<engine::GameObject>(owner), timeline, spawned] {
        if (!guard) return;
        SetObjectsDuringTimeline(false);
        GameInputManager::Instance()->SetIsInTimelineCutscene(true);
        // A timeline started while another still plays replaces it.
        if (*spawned) engine::Object::Destroy(spawned->get());
        if (timeline) *spawned = timeline->Instantiate(nullptr);
        else engine::Log::Error("Story '{}' has no timeline template to play", guard->name());
        if (AudioManager::HasInstance()) AudioManager::Instance()->PauseBGM();
    });
}

void TimelineCutsceneSequence::Finish(engine::GameObject* owner, engine::Ref<engine::GameObject>* spawned, engine::EventList<>* onFinished,
                                      bool resumeMusic)
{
    StoryFade::Run([guard = engine::Ref<engine::GameObject>(owner), spawned, onFinished, resumeMusic] {
        if (!guard) return;
        if (resumeMusic && AudioManager::HasInstance()) AudioManager::Instance()->ResumeBGM();
        SetObjectsDuringTimeline(true);
        GameInputManager::Instance()->SetIsInTimelineCutscene(false);
        if (*spawned) engine::Object::Destroy(spawned->get());
        // Emptying the reference lets the next Start find no old copy to destroy.
        spawned->Reset();
        // The event list is passed as a raw pointer into the owner, so the timer is bound to that
        // owner. Listeners run after this callback has returned, with input and objects already
        // restored.
        engine::Tween::DelayedCall(guard.get(), 0.05f, [onFinished] { onFinished->Invoke(); });
    });
}
