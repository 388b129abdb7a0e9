#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component that wants to know when its element (or a child) is starting to be dragged.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    // Handles the event.
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

} // namespace engine
