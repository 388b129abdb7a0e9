#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

// Shows "v" and the game's version on the label of its object.
class VersionTextScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The label written to.
    engine::Ref<engine::Label> label;

protected:
    void OnStart() override;
};
