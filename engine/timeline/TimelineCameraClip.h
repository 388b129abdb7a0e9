#pragma once
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

// A span of a timeline's camera track: the view blends to the camera at start and back at end.
struct TimelineCameraClip {
    // Adds the type to the content registry.
    static void Register();
    // The camera the view goes to.
    Ref<VirtualCamera> camera;
    // Seconds from the timeline's start at which the view leaves for the camera.
    float start = 0.0f;
    // Seconds from the timeline's start at which it comes back.
    float end = 0.0f;
    // Seconds of each blend (0: a cut).
    float blendTime = 0.0f;
};

} // namespace engine
