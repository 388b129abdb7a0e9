#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class ContentSizeFitter;
}

// Makes the size fitter of its object measure its content again after the text has changed.
class ContentSizeFitterScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Releases the vertical fit for one frame, then fits to the preferred size again.
    void RefreshContentFitters();

protected:
    void OnCreate() override;

private:
    engine::Routine Refresh();

    engine::Ref<engine::ContentSizeFitter> _csf;
};
