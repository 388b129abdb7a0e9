#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

// Shows the objects meant for phones and hides those meant for PCs when the scene starts.
class MobilePCObjectActivator : public engine::Behaviour {
public:
    // Switched on at start.
    std::vector<engine::Ref<engine::GameObject>> activeOnMobile;
    // Switched off at start.
    std::vector<engine::Ref<engine::GameObject>> activeOnPC;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs once: switches the listed objects (absent entries are skipped).
    void OnStart() override;
};
