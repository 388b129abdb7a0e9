/*
 * Cancels the tween recorded in tweenId, where -1 means none was recorded.
 */
#include "game/ui/animation/BaseTweenAnimation.h"

#include "engine/tween/Tween.h"

void BaseTweenAnimation::CancelTween()
{
    if (tweenId != -1) engine::Tween::Cancel(tweenId);
}
