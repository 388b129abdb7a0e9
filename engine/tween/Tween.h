#pragma once
#include "engine/tween/TweenHandle.h"

#include <cstddef>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class Transform;

// Tweens of object properties and plain values, and delayed calls. Every tween belongs to a game
// object (its target's object, or the owner given) unless it is free (null owner). Tweens advance
// once per frame at the start of the frame (Loop::frameStarted: after the clock, before the physics
// steps and the updates), on scaled time unless set to ignore the time scale. A tween started
// during that pass, from a completion action, first advances in the next frame. A tween whose
// target or owner is destroyed ends silently. Property tweens read their start value when they start.
class Tween {
public:
    // Tweens a UI element's anchored position, z included.
    static TweenHandle AnchoredPosition(RectTransform* rect, glm::vec3 to, float duration);
    // Tweens a UI element's anchored x and y; z stays.
    static TweenHandle AnchoredPosition(RectTransform* rect, glm::vec2 to, float duration);
    // Tweens only the anchored x (a y tween may run on the same element at once).
    static TweenHandle AnchoredPositionX(RectTransform* rect, float to, float duration);
    // Tweens only the anchored y (an x tween may run on the same element at once).
    static TweenHandle AnchoredPositionY(RectTransform* rect, float to, float duration);
    // Tweens the position relative to the parent.
    static TweenHandle LocalPosition(Transform* transform, glm::vec3 to, float duration);
    // Tweens the world position.
    static TweenHandle Position(Transform* transform, glm::vec3 to, float duration);
    // Tweens the local scale.
    static TweenHandle LocalScale(Transform* transform, glm::vec3 to, float duration);
    // Tweens the world rotation as Euler angles in degrees, component by component, each the short way round.
    static TweenHandle Rotation(Transform* transform, glm::vec3 eulerDegrees, float duration);
    // Tweens a canvas group's alpha.
    static TweenHandle Alpha(CanvasGroup* group, float to, float duration);
    // Tweens a graphic's colour alpha.
    static TweenHandle Alpha(Graphic* graphic, float to, float duration);
    // Tweens a graphic's colour (r, g, b, a).
    static TweenHandle Color(Graphic* graphic, glm::vec4 to, float duration);
    // Tweens a number, calling onUpdate with each new value.
    static TweenHandle Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> onUpdate);
    // Tweens a 3-vector, calling onUpdate with each new value.
    static TweenHandle Value(GameObject* owner, glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> onUpdate);
    // Tweens a colour or 4-vector, calling onUpdate with each new value.
    static TweenHandle Value(GameObject* owner, glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> onUpdate);
    // Runs the action after the delay; it is cancelled with the owner's tweens and never runs once the owner is gone.
    static TweenHandle DelayedCall(GameObject* owner, float delay, std::function<void()> action);
    // Runs the action after the delay, bound to no object.
    static TweenHandle DelayedCall(float delay, std::function<void()> action);

    // Cancels the tween or delayed call with this id, running its completion when asked; false when
    // it has already ended (or id is -1).
    static bool Cancel(int id, bool callOnComplete = false);
    // Cancels every tween and bound delayed call of the object, running their completions when asked.
    static void CancelAll(GameObject* owner, bool callOnComplete = false);
    // True while the tween with this id runs (or waits for its delay).
    static bool IsTweening(int id);
    // True while any tween or bound delayed call of the object runs.
    static bool IsTweening(GameObject* owner);
    // Number of tweens and delayed calls that have not ended.
    static std::size_t runningCount();
};

} // namespace engine
