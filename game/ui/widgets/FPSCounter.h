#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Label;
}

// Shows the frame rate, measured every refresh seconds, on the label of its object.
class FPSCounter : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Seconds between measurements.
    float refresh = 0.5f;
    // The text shown; "{0}" stands for the frame rate.
    std::string format = "{0} FPS";
    // The label written to.
    engine::Ref<engine::Label> label;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float timer = 0.0f;
    float fps = 0.0f;
};
