/*
 * Forces layout rebuilds of its own rectangle, on enable or on request. OnEnable compares the
 * current size with the one stored by the last rebuild and starts one, at once or through a
 * routine, only when they differ.
 */
#include "game/ui/widgets/RTForceRebuildLayoutImmediate.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Wait.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void RTForceRebuildLayoutImmediate::Register()
{
    // The cast picks the overload without parameters; the bare name would be ambiguous.
    engine::TypeRegistry::Component<RTForceRebuildLayoutImmediate>("RTForceRebuildLayoutImmediate")
        .Field("_rebuiltAmount", &RTForceRebuildLayoutImmediate::_rebuiltAmount)
        .Field("_delayEndOfFrameTimes", &RTForceRebuildLayoutImmediate::_delayEndOfFrameTimes)
        .Method("RebuiltLayout", static_cast<void (RTForceRebuildLayoutImmediate::*)()>(&RTForceRebuildLayoutImmediate::RebuiltLayout));
}

engine::RectTransform* RTForceRebuildLayoutImmediate::rect()
{
    if (!rect_) rect_ = engine::RectTransform::Of(gameObject());
    return rect_.get();
}

void RTForceRebuildLayoutImmediate::OnEnable()
{
    // The stored size starts at zero, so a rectangle of size zero is not rebuilt on its first
    // enable.
    if (rect()->sizeDelta() == lastSize) return;
    if (_delayEndOfFrameTimes <= 0) RebuiltLayout();
    else StartRoutine(RebuildAfterFrames());
}

engine::Routine RTForceRebuildLayoutImmediate::RebuildAfterFrames()
{
    for (int i = 0; i < _delayEndOfFrameTimes; ++i) co_await engine::Wait::EndOfFrame();
    RebuiltLayout();
}

void RTForceRebuildLayoutImmediate::RebuiltLayout() { RebuiltLayout(_rebuiltAmount); }

void RTForceRebuildLayoutImmediate::RebuiltLayout(int count)
{
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect());
    // Read after the rebuilds, since they may change the size.
    lastSize = rect()->sizeDelta();
}
