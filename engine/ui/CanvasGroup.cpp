#include "engine/ui/CanvasGroup.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
// True when every enabled group on the object and its ancestors passes the test.
template <class F> bool AllGroups(const GameObject* object, F test)
{
    for (const GameObject* o = object; o; o = o->parentObject())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !test(*g)) return false;
    return true;
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::AlphaAt(const GameObject* object)
{
    float alpha = 1.0f;
    AllGroups(object, [&](const CanvasGroup& g) { return alpha *= g.alpha_, true; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject* object)
{
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable_; });
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object)
{
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts_; });
}

void CanvasGroup::Register()
{
    TypeRegistry::Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable)
        .Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

} // namespace engine
