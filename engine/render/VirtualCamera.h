#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class CameraDirector;

// A pose the camera director takes the main camera to: its object's transform, named by its object.
// With a director of its own it is a camera switched on and off with its object: the director takes
// the main camera to it when it starts running and back when it stops while still shown.
class VirtualCamera : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Decides among running virtual cameras of one name (the highest wins).
    int priority = 0;
    // The director that switches to this camera while it runs; none: only blends asked for by name.
    Ref<CameraDirector> director;
    // Seconds of the director's blend to and from this camera (0: a cut).
    float blendTime = 0.0f;

    // The running virtual camera whose object has the name: the highest priority, then the first to run; null for none.
    static VirtualCamera* Find(const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<VirtualCamera*> running_;
};

} // namespace engine
