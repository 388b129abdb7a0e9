/*
 * Turns canvas state into layout rebuilds and lists the canvases to draw. Enabling a canvas or
 * marking its layout raises a dirty flag; the late update also raises it when the screen size or
 * scale differs from the last rebuild, then rebuilds once from the root. Both listing functions
 * share one filter and differ in the world-space flag they pass.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

void Canvas::SetScaleFactor(float factor)
{
    // A zero, negative or NaN factor is ignored and the old one stays. No flag is raised here,
    // because the late update compares the factor with laidOutScale_.
    if (factor > 0.0f) scaleFactor_ = factor;
}

bool Canvas::isRootCanvas() const
{
    // The search starts at the parent and counts disabled canvases too, so a canvas below a
    // disabled one is neither a root nor listed.
    for (GameObject* o = gameObject()->parentObject(); o; o = o->parentObject())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

namespace {

// Fills out with the enabled root canvases in active objects that are (or are not) placed in the world.
void EnabledRootCanvases(std::vector<Canvas*>& out, bool worldSpace)
{
    Object::FindObjectsOfType(out);
    std::erase_if(out, [worldSpace](Canvas* c) { return !c->isActiveAndEnabled() || !c->isRootCanvas() || c->worldSpace() != worldSpace; });
}

} // namespace

void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& out)
{
    EnabledRootCanvases(out, false);
    // A stable insertion sort: ties keep hierarchy order, and nothing is allocated.
    const auto before = [](Canvas* a, Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; };
    // Each canvas is rotated in front of the first earlier one with a greater order: orders 2, 0,
    // 2 become 0, 2, 2.
    for (auto it = out.begin(); it != out.end(); ++it) std::rotate(std::upper_bound(out.begin(), it, *it, before), it, it + 1);
}

void Canvas::WorldCanvases(std::vector<Canvas*>& out) { EnabledRootCanvases(out, true); }

void Canvas::SetWorldSpace(bool worldSpace)
{
    if (worldSpace == worldSpace_) return;
    worldSpace_ = worldSpace;
    rectTransform()->Changed(true);
}

void Canvas::OnCreate()
{
    if (scaleFactor_ <= 0.0f) {
        Log::Warning("canvas '{}' has scale factor {}; it uses 1", name(), scaleFactor_);
        scaleFactor_ = 1.0f;
    }
    RectTransform::Of(gameObject());
    // Elements below may hold a root canvas found before this one existed.
    ForgetRootBelow();
}

void Canvas::OnEnable() { layoutDirty_ = true; }

void Canvas::OnLateUpdate()
{
    if (!isRootCanvas()) return;
    if (!worldSpace_ && (Screen::size() != laidOutScreen_ || scaleFactor_ != laidOutScale_)) layoutDirty_ = true;
    if (!layoutDirty_) return;
    // Cleared first: what the rebuild itself changes marks the layout for one more rebuild.
    layoutDirty_ = false;
    laidOutScreen_ = Screen::size();
    laidOutScale_ = scaleFactor_;
    ++layoutRebuilds_;
    LayoutRebuilder::RebuildVisibleLayout(rectTransform());
}

void Canvas::ForgetRootBelow() const
{
    for (RectTransform* rect : gameObject()->GetComponentsInChildren<RectTransform>(true)) rect->canvas_.Reset();
}

void Canvas::Register()
{
    TypeRegistry::Component<Canvas>("Canvas")
        .Field("scaleFactor", &Canvas::scaleFactor_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("worldSpace", &Canvas::worldSpace_);
}

} // namespace engine
