#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
}

// Rebuilds the layout of its rectangle when it is enabled with a size other than last time.
class RTForceRebuildLayoutImmediate : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Rebuilds per call.
    int _rebuiltAmount = 1;
    // Ends of frame to wait before rebuilding on enable (0 or less: at once).
    int _delayEndOfFrameTimes = 1;

    // Rebuilds the layout _rebuiltAmount times.
    void RebuiltLayout();
    // Rebuilds the layout count times (none for 0 or less) and remembers the size.
    void RebuiltLayout(int count);

protected:
    void OnEnable() override;

private:
    engine::Routine RebuildAfterFrames();
    engine::RectTransform* rect();

    engine::Ref<engine::RectTransform> rect_;
    glm::vec2 lastSize{0.0f};
};
