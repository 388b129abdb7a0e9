#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component that wants to know when its element (or a child) is released after a press on it.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    // Handles the event.
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

} // namespace engine
