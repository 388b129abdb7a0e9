/*
 * Registers the component and clears its object's tweens on destruction; a derived class that
 * overrides OnDestroyed must call this version to keep that.
 */
#include "game/ui/animation/CancelTweenOnDestroy.h"

#include "engine/content/TypeRegistry.h"
#include "engine/tween/Tween.h"

void CancelTweenOnDestroy::Register() { engine::TypeRegistry::Component<CancelTweenOnDestroy>("CancelTweenOnDestroy"); }

void CancelTweenOnDestroy::OnDestroyed() { engine::Tween::CancelAll(gameObject(), false); }
