/*
 * Keeps a list of the enabled virtual cameras, in the order they were enabled, and asks a camera's
 * director to blend as it comes and goes.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/CameraDirector.h"

#include <algorithm>

namespace engine {

std::vector<VirtualCamera*> VirtualCamera::running_;

VirtualCamera* VirtualCamera::Find(const std::string& name)
{
    VirtualCamera* found = nullptr;
    // A later camera must have a strictly higher priority to replace the one found, so a tie keeps
    // the earlier one.
    for (VirtualCamera* camera : running_)
        if (camera->name() == name && (!found || camera->priority > found->priority)) found = camera;
    return found;
}

void VirtualCamera::OnEnable()
{
    running_.push_back(this);
    if (director) director->BlendTo(this, blendTime);
}

void VirtualCamera::OnDisable()
{
    std::erase(running_, this);
    // If the director has moved on to another camera, switching this one off must not pull it
    // back.
    if (director && director->target() == this) director->BlendBack(blendTime);
}

void VirtualCamera::Register()
{
    TypeRegistry::Component<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("director", &VirtualCamera::director)
        .Field("blendTime", &VirtualCamera::blendTime);
}

} // namespace engine
