/*
 * Runs the layout of a UI subtree in two passes over the same elements and answers size queries
 * for single elements. Both public rebuild calls end in Rebuild(), which differs between them in
 * whether hidden subtrees are left out. Marking does no layout work itself: it passes the request
 * to the object's RectTransform, which hands it to the root canvas.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutProvider.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// True when an enabled canvas group on the object has alpha 0.
bool Hidden(const GameObject* object)
{
    // The comparison is exact, so an element faded to 0.01 is still laid out. A disabled group
    // does not hide anything.
    for (CanvasGroup* group : object->GetComponents<CanvasGroup>())
        if (group->enabled() && group->alpha() == 0.0f) return true;
    return false;
}

// Calls visit on every active element below rect (rect included), children before parents when innerFirst;
// with visibleOnly it leaves out the hidden ones and what is below them.
template <class F> void Walk(RectTransform* rect, bool innerFirst, bool visibleOnly, F&& visit)
{
    // Tested before either visit and before the children, so one hidden element cuts off its whole
    // subtree in both orders.
    if (visibleOnly && Hidden(rect->gameObject())) return;
    if (!innerFirst) visit(rect);
    for (Transform* child : rect->transform()->children()) {
        GameObject* object = child->gameObject();
        if (object->destroyed() || !object->activeSelf()) continue;
        if (auto* childRect = object->GetComponent<RectTransform>()) Walk(childRect, innerFirst, visibleOnly, visit);
    }
    if (innerFirst) visit(rect);
}
} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) { Rebuild(rect, false); }

void LayoutRebuilder::RebuildVisibleLayout(RectTransform* rect) { Rebuild(rect, true); }

void LayoutRebuilder::MarkLayoutForRebuild(const GameObject* object)
{
    if (auto* rect = object->GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

void LayoutRebuilder::Rebuild(RectTransform* rect, bool visibleOnly)
{
    // A null, destroyed or inactive element is left as it is. Walk() checks the active state of
    // the children but not of the element it starts from, so that is tested here.
    if (!rect || rect->destroyed() || !rect->gameObject()->activeInHierarchy()) return;
    // Fitting has to finish for the whole subtree before any group arranges, since the groups
    // place children by the sizes found here.
    Walk(rect, true, visibleOnly, [](RectTransform* r) {
        for (ContentSizeFitter* fitter : r->gameObject()->GetComponents<ContentSizeFitter>())
            if (fitter->isActiveAndEnabled()) fitter->Fit();
    });
    Walk(rect, false, visibleOnly, [](RectTransform* r) {
        for (LayoutGroup* group : r->gameObject()->GetComponents<LayoutGroup>())
            if (group->isActiveAndEnabled()) group->Arrange();
    });
}

std::optional<glm::vec2> LayoutRebuilder::PreferredSize(const RectTransform* rect)
{
    // LayoutProvider is not a Component, hence the cast. The first provider in component order
    // that is switched on decides; later ones are not asked, and their sizes are not combined.
    for (Component* c : rect->gameObject()->components())
        if (auto* provider = dynamic_cast<LayoutProvider*>(c); provider && provider->providesLayout()) return provider->preferredSize();
    return std::nullopt;
}

} // namespace engine
