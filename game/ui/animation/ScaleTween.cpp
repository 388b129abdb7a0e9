/*
 * Tweens the local scale to _finalScale and, when _returnValueAfterAnimation is set, puts the
 * remembered scale back on completion or cancel. rememberedScale carries the starting scale from
 * DoTweenAnimation to both of those places.
 */
#include "game/ui/animation/ScaleTween.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void ScaleTween::Register()
{
    engine::TypeRegistry::Component<ScaleTween>("ScaleTween")
        .Field("_finalScale", &ScaleTween::_finalScale)
        .Field("_duration", &ScaleTween::_duration)
        .Field("_easing", &ScaleTween::_easing)
        .Field("_returnValueAfterAnimation", &ScaleTween::_returnValueAfterAnimation)
        .Method("DoTweenAnimation", &ScaleTween::DoTweenAnimation)
        .Method("CancelTween", &ScaleTween::CancelTween);
}

void ScaleTween::DoTweenAnimation()
{
    CancelTween();
    // Read after CancelTween, which may itself change the scale; an earlier read could capture a
    // half-tweened size.
    rememberedScale = transform()->localScale();
    tweenId = engine::Tween::LocalScale(transform(), _finalScale, _duration)
                  .SetEase(_easing)
                  .SetOnComplete([this] {
                      // The finished tween's id is dropped, so tweenId is -1 again.
                      tweenId = -1;
                      if (_returnValueAfterAnimation) transform()->SetLocalScale(rememberedScale);
                  })
                  .id();
}

void ScaleTween::CancelTween()
{
    if (_returnValueAfterAnimation) transform()->SetLocalScale(rememberedScale);
    BaseTweenAnimation::CancelTween();
}
