/*
 * Registers the component during static initialisation and cancels its object's tweens as it is
 * destroyed.
 */
#include "game/ui/CancelTweenOnDestroy.h"

#include "engine/content/TypeRegistry.h"
#include "engine/tween/Tween.h"

const bool CancelTweenOnDestroy::registered_ = engine::TypeRegistry::Component<CancelTweenOnDestroy>("CancelTweenOnDestroy");

void CancelTweenOnDestroy::OnDestroyed() { engine::Tween::CancelAll(gameObject(), false); }
