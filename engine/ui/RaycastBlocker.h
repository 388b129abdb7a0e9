#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

// An invisible element that stretches over its parent rect (the whole screen under a root canvas)
// and catches the pointer events that would reach what lies under it.
class RaycastBlocker final : public Graphic {
protected:
    void OnCreate() override;

private:
    static const bool registered_;
};

} // namespace engine
