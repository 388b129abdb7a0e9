#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A UI component that wants to know when its element (or a child) is clicked (pressed and released over it).
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    // Handles the event.
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

} // namespace engine
