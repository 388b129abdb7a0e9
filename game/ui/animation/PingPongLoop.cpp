/*
 * Swings an object's position, scale or colour between two values while it is enabled, and can
 * settle it on a final one. All three properties travel as a vec4, which Current reads, Put writes
 * and Animate tweens. OnEnable starts the loop, StopLoop ends it at once on a chosen value, and
 * AnimateToFinal ends it with a last tween. Each of them calls Cancel first, so one tween at most
 * is tracked at a time.
 */
#include "game/ui/animation/PingPongLoop.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

using engine::Tween;

void PingPongLoop::Register()
{
    engine::TypeRegistry::Enum<PingPongAnimationType>({{"LocalMovement", 0}, {"LocalScale", 1}, {"Color", 2}});
    engine::TypeRegistry::Enum<PingPongValueSource>({{"Object", 0}, {"CustomValue", 1}});
    engine::TypeRegistry::Enum<PingPongValueSlot>({{"ValueFrom", 0}, {"ValueTo", 1}, {"ValueFinal", 2}});
    engine::TypeRegistry::Component<PingPongLoop>("PingPongLoop")
        .Field("_animationType", &PingPongLoop::_animationType)
        .Field("_finalValueUsedType", &PingPongLoop::_finalValueUsedType)
        .Field("_valueFromValueType", &PingPongLoop::_valueFromValueType)
        .Field("_valueFrom", &PingPongLoop::_valueFrom)
        .Field("_valueToValueType", &PingPongLoop::_valueToValueType)
        .Field("_valueTo", &PingPongLoop::_valueTo)
        .Field("_isValueToAddition", &PingPongLoop::_isValueToAddition)
        .Field("_valueFinal", &PingPongLoop::_valueFinal)
        .Field("_duration", &PingPongLoop::_duration)
        .Field("_easingType", &PingPongLoop::_easingType)
        .Field("_loopTimes", &PingPongLoop::_loopTimes)
        .Field("onAnimateToFinalComplete", &PingPongLoop::onAnimateToFinalComplete)
        .Method("StopLoop", &PingPongLoop::StopLoop)
        .Method("AnimateToFinal", &PingPongLoop::AnimateToFinal);
}

void PingPongLoop::OnCreate()
{
    graphic = gameObject()->GetComponent<engine::Graphic>();
    // Taken once, so later enables keep this start rather than wherever the loop was stopped. A
    // colour loop without a Graphic keeps the authored value.
    if (_valueFromValueType == PingPongValueSource::Object && (graphic || _animationType != PingPongAnimationType::Color))
        _valueFrom = Current();
}

void PingPongLoop::OnEnable()
{
    Cancel();
    // Computed before Put, which would overwrite the value an Object far end reads: at scale 1
    // with a custom start of 0.5 the loop runs from 0.5 to 1.
    const glm::vec4 farEnd = FarEnd();
    if (_valueFromValueType == PingPongValueSource::CustomValue) Put(_valueFrom);
    loopTweenId = Animate(_valueFrom, farEnd).SetPingPong(_loopTimes).id();
}

void PingPongLoop::OnDisable() { Cancel(); }

void PingPongLoop::StopLoop()
{
    Cancel();
    switch (_finalValueUsedType) {
    case PingPongValueSlot::ValueFrom: Put(_valueFrom); break;
    // The same sum as in FarEnd: a start of 10 with an added 5 stops at 15.
    case PingPongValueSlot::ValueTo: Put(_isValueToAddition ? _valueFrom + _valueTo : _valueTo); break;
    case PingPongValueSlot::ValueFinal: Put(_valueFinal); break;
    }
}

void PingPongLoop::AnimateToFinal()
{
    Cancel();
    // Kept in loopTweenId so that Cancel ends this tween as well.
    loopTweenId = Animate(Current(), _valueFinal).id();
    finalTimerId = Tween::DelayedCall(gameObject(), _duration, [this] {
                       // Cleared before the event, because a listener may call AnimateToFinal
                       // again and store a new timer id.
                       finalTimerId = -1;
                       onAnimateToFinalComplete.Invoke();
                   }).id();
}

void PingPongLoop::Cancel()
{
    Tween::Cancel(loopTweenId);
    Tween::Cancel(finalTimerId);
    loopTweenId = -1;
    finalTimerId = -1;
}

glm::vec4 PingPongLoop::Current() const
{
    switch (_animationType) {
    case PingPongAnimationType::Color: return graphic ? graphic->color() : glm::vec4(1.0f);
    case PingPongAnimationType::LocalScale: return glm::vec4(transform()->localScale(), 0.0f);
    default: return glm::vec4(transform()->localPosition(), 0.0f);
    }
}

glm::vec4 PingPongLoop::FarEnd() const
{
    // Addition takes precedence over the value source.
    if (_isValueToAddition) return _valueFrom + _valueTo;
    if (_valueToValueType == PingPongValueSource::Object) return Current();
    return _valueTo;
}

void PingPongLoop::Put(glm::vec4 value)
{
    switch (_animationType) {
    case PingPongAnimationType::Color:
        if (graphic) graphic->SetColor(value);
        break;
    case PingPongAnimationType::LocalScale: transform()->SetLocalScale(glm::vec3(value)); break;
    default: transform()->SetLocalPosition(glm::vec3(value)); break;
    }
}

// Only the colour tween uses from. The transform tweens are given just the end and the duration,
// so a start value has to be in place before the call.
engine::TweenHandle PingPongLoop::Animate(glm::vec4 from, glm::vec4 to)
{
    engine::TweenHandle tween;
    switch (_animationType) {
    case PingPongAnimationType::Color: {
        engine::Ref<engine::Graphic> target = graphic;
        tween = Tween::Value(gameObject(), from, to, _duration, [target](glm::vec4 c) {
            if (target) target->SetColor(c);
        });
        break;
    }
    case PingPongAnimationType::LocalScale: tween = Tween::LocalScale(transform(), glm::vec3(to), _duration); break;
    default: tween = Tween::LocalPosition(transform(), glm::vec3(to), _duration); break;
    }
    tween.SetEase(_easingType);
    return tween;
}
