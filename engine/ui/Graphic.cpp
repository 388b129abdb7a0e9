/*
 * Clamps and combines an element's alpha and finds its rect and canvas through RectTransform::Of,
 * which OnCreate already calls so that the rect is there from creation.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Graphic::SetAlpha(float alpha) { color_.w = std::clamp(alpha, 0.0f, 1.0f); }

float Graphic::visibleAlpha() const { return color_.w * CanvasGroup::AlphaAt(gameObject()); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return rectTransform()->canvas(); }

void Graphic::OnCreate() { RectTransform::Of(gameObject()); }

} // namespace engine
