#pragma once
#include "engine/core/Ref.h"
#include "game/ui/animation/LTAnimationData.h"

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

// Plays animation presets on objects through the tween service. Every timer and tween of a play
// is bound to the animated object, so cancelling the object's tweens ends the whole play.
class LTAnimationController {
public:
    using Action = std::function<void()>;

    // Plays the preset on the object, first cancelling the object's tweens when cancelRunning
    // (running their completions when completeCancelled).
    static void Play(engine::GameObject* object, const LTAnimationData* preset, bool cancelRunning = false, bool completeCancelled = false);
    // Runs onBefore now, onStart after the start delay and onDone after the duration that follows,
    // and plays the preset.
    static void PlayWithCallbacks(engine::GameObject* object, const LTAnimationData* preset, Action onBefore = {}, Action onStart = {},
                                  Action onDone = {});
    // The preset's target before any addition.
    static glm::vec3 GetTargetValue(engine::GameObject* object, const LTAnimationData& preset);
    // The property's current value; with applyFrom and a Custom start it also sets the property to ValueFrom.
    static glm::vec3 CaptureCurrentValue(engine::GameObject* object, const LTAnimationData& preset, bool applyFrom);

private:
    struct PlayState {
        engine::Ref<engine::GameObject> obj;
        LTAnimationData LTData;
        glm::vec3 valueTo{0.0f};
        glm::vec3 valueBeforeChange{0.0f};
    };

    static void StartTween(const std::shared_ptr<PlayState>& state);
    static void RestoreOriginalValue(const std::shared_ptr<PlayState>& state);
    static void SetPosition(engine::GameObject* object, glm::vec3 value);
};
