#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component that wants to know when its element (or a child) is pressed.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    // Handles the event.
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

} // namespace engine
