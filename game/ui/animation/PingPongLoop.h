#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/EaseType.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/animation/PingPongAnimationType.h"
#include "game/ui/animation/PingPongValueSlot.h"
#include "game/ui/animation/PingPongValueSource.h"

#include <glm/vec4.hpp>

namespace engine {
class Graphic;
}

// A back-and-forth tween of its object's local position, local scale or colour while enabled.
class PingPongLoop : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // What loops.
    PingPongAnimationType _animationType = PingPongAnimationType::LocalMovement;
    // Which value StopLoop leaves the object at.
    PingPongValueSlot _finalValueUsedType = PingPongValueSlot::ValueTo;
    // Object: _valueFrom is read from the object at creation; CustomValue: put on the object at each start.
    PingPongValueSource _valueFromValueType = PingPongValueSource::Object;
    // Start value (x, y, z or r, g, b, a).
    glm::vec4 _valueFrom{0.0f};
    // Object: the far end is where the object stands at the start.
    PingPongValueSource _valueToValueType = PingPongValueSource::CustomValue;
    // Far end, or the offset added to _valueFrom.
    glm::vec4 _valueTo{0.0f};
    // The far end is _valueFrom + _valueTo.
    bool _isValueToAddition = true;
    // Target of AnimateToFinal.
    glm::vec4 _valueFinal{0.0f};
    // Seconds of one way, and of AnimateToFinal.
    float _duration = 1.0f;
    // Ease of every tween.
    engine::EaseType _easingType = engine::EaseType::OutSine;
    // There-and-back cycles; -1 for endless.
    int _loopTimes = -1;
    // Raised when AnimateToFinal ends.
    engine::EventList<> onAnimateToFinalComplete;

    // Stops the loop and leaves the object at the chosen value.
    void StopLoop();
    // Stops the loop and tweens to _valueFinal.
    void AnimateToFinal();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Cancel();
    glm::vec4 Current() const;
    glm::vec4 FarEnd() const;
    void Put(glm::vec4 value);
    engine::TweenHandle Animate(glm::vec4 from, glm::vec4 to);

    int loopTweenId = -1;
    int finalTimerId = -1;
    engine::Ref<engine::Graphic> graphic;
};
