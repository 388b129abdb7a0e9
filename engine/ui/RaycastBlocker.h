#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

// An invisible element that stretches over its parent rect (the whole screen under a root canvas)
// and catches the pointer events that would reach what lies under it.
class RaycastBlocker final : public Graphic {
public:
    // Adds the type to the content registry.
    static void Register();

protected:
    void OnCreate() override;
};

} // namespace engine
