/*
 * Answers alpha, interaction and raycast queries by walking from an object to its root on each
 * call, so a changed group counts at once without a cache to refresh. Layout needs more care: it
 * skips subtrees at alpha 0, so changes that can show or hide one go through Relayout.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {
// True when every enabled group on the object and its ancestors passes the test.
template <class F> bool AllGroups(const GameObject* object, F test)
{
    // The first failing enabled group ends the walk; with no groups at all the answer is true.
    for (const GameObject* o = object; o; o = o->parentObject())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !test(*g)) return false;
    return true;
}
} // namespace

void CanvasGroup::SetAlpha(float alpha)
{
    const bool wasHidden = alpha_ == 0.0f;
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    // Only crossing zero matters to layout: going from 0.5 to 0.2 does nothing here, while 0 to
    // 0.2 lays the subtree out.
    if (wasHidden != (alpha_ == 0.0f)) Relayout();
}

void CanvasGroup::OnFieldWritten() { Relayout(); }

void CanvasGroup::OnEnable()
{
    if (alpha_ == 0.0f) Relayout();
}

void CanvasGroup::OnDisable()
{
    // A disabled group drops out of AlphaAt, so its subtree may now be visible.
    if (alpha_ == 0.0f) Relayout();
}

void CanvasGroup::Relayout() const
{
    auto* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    LayoutRebuilder::RebuildVisibleLayout(rect);
    rect->MarkLayoutDirty();
}

float CanvasGroup::AlphaAt(const GameObject* object)
{
    float alpha = 1.0f;
    // The comma expression returns true so that the walk reaches every enabled group: 0.5 below
    // 0.5 gives 0.25.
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
