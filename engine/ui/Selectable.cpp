/*
 * Decides whether a control can be used, testing its own state first, so the canvas groups are
 * asked only when that allows it.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const { return isActiveAndEnabled() && interactable_ && CanvasGroup::InteractableAt(gameObject()); }

RectTransform* Selectable::rectTransform() const { return RectTransform::Of(gameObject()); }

void Selectable::OnCreate() { RectTransform::Of(gameObject()); }

} // namespace engine
