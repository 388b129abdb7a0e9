#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component that wants to know when a drag ends over its element (or a child), before the drag's end.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    // Handles the event; pointerDrag is the dragged object.
    virtual void OnDrop(const PointerEventData& event) = 0;
};

} // namespace engine
