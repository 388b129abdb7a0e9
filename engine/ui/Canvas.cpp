#include "engine/ui/Canvas.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Canvas::SetScaleFactor(float factor)
{
    if (factor > 0.0f) scaleFactor_ = factor;
}

bool Canvas::isRootCanvas() const
{
    for (GameObject* o = gameObject()->parentObject(); o; o = o->parentObject())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder()
{
    std::vector<Canvas*> roots;
    for (Canvas* c : Object::FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return roots;
}

void Canvas::OnCreate()
{
    if (scaleFactor_ <= 0.0f) {
        Log::Warning("canvas '{}' has scale factor {}; it uses 1", name(), scaleFactor_);
        scaleFactor_ = 1.0f;
    }
    RectTransform::Of(gameObject());
}

void Canvas::OnLateUpdate()
{
    if (isRootCanvas()) LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
}

void Canvas::Register()
{
    TypeRegistry::Component<Canvas>("Canvas")
        .Field("scaleFactor", &Canvas::scaleFactor_)
        .Field("sortingOrder", &Canvas::sortingOrder_);
}

} // namespace engine
