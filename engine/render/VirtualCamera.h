#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {

// A pose the camera director takes the main camera to: its object's transform, named by its object.
class VirtualCamera : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Decides among running virtual cameras of one name (the highest wins).
    int priority = 0;

    // The running virtual camera whose object has the name: the highest priority, then the first to run; null for none.
    static VirtualCamera* Find(const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<VirtualCamera*> running_;
};

} // namespace engine
