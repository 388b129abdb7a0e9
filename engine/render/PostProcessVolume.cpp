/*
 * Keeps a list of the running volumes and picks the one in force by scanning it on each call, so a
 * changed priority counts from the next call to active.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/content/TypeRegistry.h"

#include <algorithm>

namespace engine {

std::vector<PostProcessVolume*> PostProcessVolume::running_;

PostProcessVolume* PostProcessVolume::active()
{
    PostProcessVolume* best = nullptr;
    // The strict comparison lets the volume that started running first win a tie: with priorities
    // 1, 3, 3 the second is chosen. An empty list gives null.
    for (PostProcessVolume* v : running_)
        if (!best || v->priority > best->priority) best = v;
    return best;
}

void PostProcessVolume::OnEnable() { running_.push_back(this); }

void PostProcessVolume::OnDisable() { std::erase(running_, this); }

void PostProcessVolume::Register()
{
    TypeRegistry::Component<PostProcessVolume>("PostProcessVolume")
        .Field("priority", &PostProcessVolume::priority)
        .Field("postExposure", &PostProcessVolume::postExposure)
        .Field("contrast", &PostProcessVolume::contrast)
        .Field("saturation", &PostProcessVolume::saturation)
        .Field("colorFilter", &PostProcessVolume::colorFilter)
        .Field("bloom", &PostProcessVolume::bloom)
        .Field("bloomIntensity", &PostProcessVolume::bloomIntensity)
        .Field("bloomThreshold", &PostProcessVolume::bloomThreshold);
}

} // namespace engine
