#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component that wants to know when its element (or a child) is released after a drag.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    // Handles the event.
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

} // namespace engine
