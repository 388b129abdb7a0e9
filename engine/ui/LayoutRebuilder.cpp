#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutProvider.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Calls visit on every active element below rect (rect included), children before parents when innerFirst.
template <class F> void Walk(RectTransform* rect, bool innerFirst, F&& visit)
{
    if (!innerFirst) visit(rect);
    for (Transform* child : rect->transform()->children()) {
        GameObject* object = child->gameObject();
        if (object->destroyed() || !object->activeSelf()) continue;
        if (auto* childRect = object->GetComponent<RectTransform>()) Walk(childRect, innerFirst, visit);
    }
    if (innerFirst) visit(rect);
}
} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect)
{
    if (!rect || rect->destroyed() || !rect->gameObject()->activeInHierarchy()) return;
    Walk(rect, true, [](RectTransform* r) {
        for (ContentSizeFitter* fitter : r->gameObject()->GetComponents<ContentSizeFitter>())
            if (fitter->isActiveAndEnabled()) fitter->Fit();
    });
    Walk(rect, false, [](RectTransform* r) {
        for (LayoutGroup* group : r->gameObject()->GetComponents<LayoutGroup>())
            if (group->isActiveAndEnabled()) group->Arrange();
    });
}

std::optional<glm::vec2> LayoutRebuilder::PreferredSize(const RectTransform* rect)
{
    for (Component* c : rect->gameObject()->components())
        if (auto* provider = dynamic_cast<LayoutProvider*>(c); provider && provider->providesLayout()) return provider->preferredSize();
    return std::nullopt;
}

} // namespace engine
