/*
 * Shows a full-screen image between two story fades while the player is held still. Show chains
 * delayed calls and fade callbacks, each starting the next, and returns before any of them has
 * finished.
 */
#include "game/quests/story/FullScreenImageSequence.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/GameInputManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/quests/story/StoryFade.h"

// Movement, look and the cutscene flag change together; the flag is the inverse, so free = false
// turns it on.
void FullScreenImageSequence::SetPlayerFree(bool free)
{
    if (PlayerScript::HasInstance()) {
        PlayerScript::Instance()->SetPlayerCanMove(free);
        PlayerScript::Instance()->SetLook(free);
    }
    GameInputManager::Instance()->SetIsInTimelineCutscene(!free);
}

void FullScreenImageSequence::Show(engine::GameObject* owner, engine::Ref<engine::GameObject> image, float duration,
                                   engine::EventList<>* onFinished)
{
    // onFinished is a raw pointer into the owner, so each fade callback tests this guard before
    // going on.
    const engine::Ref<engine::GameObject> guard(owner);
    engine::Tween::DelayedCall(owner, 0.05f, [guard, image, duration, onFinished] {
        StoryFade::Run([guard, image, duration, onFinished] {
            if (!guard) return;
            if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(kShowSound);
            SetPlayerFree(false);
            if (image) image->SetActive(true);
            // The duration counts from the moment the image appears, not from the call to Show.
            engine::Tween::DelayedCall(guard.get(), duration, [guard, image, onFinished] {
                StoryFade::Run([guard, image, onFinished] {
                    if (!guard) return;
                    if (AudioManager::HasInstance()) AudioManager::Instance()->ResumeBGM();
                    SetPlayerFree(true);
                    if (image) image->SetActive(false);
                    onFinished->Invoke();
                });
            });
        });
    });
}
