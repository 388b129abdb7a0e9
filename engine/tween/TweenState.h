#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/EaseType.h"
#include "engine/tween/TweenCallbacks.h"

#include <cstdint>
#include <memory>

#include <glm/vec4.hpp>

namespace engine {

class GameObject;

// One running tween or delayed call as the runner keeps it; values of every kind travel as 4-vectors.
class TweenState {
public:
    // What the tween writes.
    enum class Kind : std::uint8_t {
        AnchoredPosition3D,
        AnchoredPosition2D,
        AnchoredX,
        AnchoredY,
        LocalPosition,
        Position,
        LocalScale,
        Rotation,
        GroupAlpha,
        GraphicAlpha,
        GraphicColor,
        Value,
        Call,
    };

    // The object written (a component, or the owner for values and calls).
    Ref<Object> target;
    // Start value (read when the tween starts, for property tweens).
    glm::vec4 from{0.0f};
    // End value.
    glm::vec4 to{0.0f};
    // Seconds since the start.
    float elapsed = 0.0f;
    // Seconds from start to end.
    float duration = 0.0f;
    // Seconds left before the start.
    float delay = 0.0f;
    // There-and-back cycles; below 1 endless.
    int cycles = 0;
    // The tween's id.
    int id = -1;
    // The ease.
    EaseType ease = EaseType::Linear;
    // What it writes.
    Kind kind = Kind::Call;
    // True when it belongs to an object (it ends once the target is gone).
    bool bound = false;
    // True once the delay has passed and the start value was read.
    bool started = false;
    // True once it has ended or was cancelled.
    bool done = false;
    // Runs on unscaled time.
    bool ignoreTimeScale = false;
    // Goes there and back.
    bool pingPong = false;

    // The object the tween belongs to (null for a free one or once it is gone).
    const GameObject* owner() const;
    // The callbacks, made on first use.
    TweenCallbacks& callbacks();
    // The callbacks, or null when none were set.
    TweenCallbacks* callbacksIfAny() const { return callbacks_.get(); }

private:
    std::unique_ptr<TweenCallbacks> callbacks_;
};

} // namespace engine
