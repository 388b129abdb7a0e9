#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

// Holds the label where a scene shows the clock; the label keeps whatever text the scene gives it.
class TimeDisplay : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The clock's label.
    engine::Ref<engine::Label> text;
};
