/*
 * Moves the object by a random offset from wherever it stands when the animation is started. Each
 * call cancels the earlier tween, draws a new offset and keeps the new tween's id in tweenId until
 * it completes.
 */
#include "game/ui/animation/RandomizeMoveTween.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void RandomizeMoveTween::Register()
{
    engine::TypeRegistry::Component<RandomizeMoveTween>("RandomizeMoveTween")
        .Field("_randXMove", &RandomizeMoveTween::_randXMove)
        .Field("_randYMove", &RandomizeMoveTween::_randYMove)
        .Field("_randZMove", &RandomizeMoveTween::_randZMove)
        .Field("_duration", &RandomizeMoveTween::_duration)
        .Field("_easing", &RandomizeMoveTween::_easing)
        .Method("DoTweenAnimation", &RandomizeMoveTween::DoTweenAnimation)
        .Method("CancelTween", &RandomizeMoveTween::CancelTween);
}

void RandomizeMoveTween::DoTweenAnimation()
{
    // Must come before tweenId is overwritten below, or the earlier tween's id would be lost.
    CancelTween();
    const glm::vec3 offset(engine::Random::Range(_randXMove.x, _randXMove.y), engine::Random::Range(_randYMove.x, _randYMove.y),
                           engine::Random::Range(_randZMove.x, _randZMove.y));
    // The target is relative: from x = 2 a drawn 0.4 ends at 2.4, and a replay adds to that.
    tweenId = engine::Tween::LocalPosition(transform(), transform()->localPosition() + offset, _duration)
                  .SetEase(_easing)
                  .SetOnComplete([this] { tweenId = -1; })
                  .id();
}
