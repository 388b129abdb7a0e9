/*
 * Stretches its rectangle over the parent when created: with anchors at 0 and 1 and no size delta,
 * its size equals the parent's.
 */
#include "engine/ui/RaycastBlocker.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RaycastBlocker::OnCreate()
{
    Graphic::OnCreate();
    RectTransform* rect = rectTransform();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

void RaycastBlocker::Register()
{
    auto type = TypeRegistry::Component<RaycastBlocker>("RaycastBlocker");
    Describe(type);
}

} // namespace engine
