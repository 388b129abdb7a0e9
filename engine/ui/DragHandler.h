#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component that wants to know when its element (or a child) is dragged (each pointer move).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // Handles the event.
    virtual void OnDrag(const PointerEventData& event) = 0;
};

} // namespace engine
