/*
 * Tracks the running lights in a shared list, which OnEnable and OnDisable maintain, and picks the
 * sun from the render settings or that list.
 */
#include "engine/render/Light.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {

std::vector<Light*> Light::running_;

Light* Light::sun()
{
    // A chosen light is taken whatever its type; one that is switched off falls through to the
    // search.
    if (Light* chosen = RenderSettings::sun(); chosen && chosen->isActiveAndEnabled()) return chosen;
    for (Light* l : running_)
        if (l->type == LightType::Directional) return l;
    return nullptr;
}

void Light::OnEnable() { running_.push_back(this); }

// Erasing keeps the order of the rest, on which the search in sun() depends.
void Light::OnDisable() { std::erase(running_, this); }

void Light::Register()
{
    TypeRegistry::Enum<LightType>({{"Directional", 0}, {"Point", 1}, {"Spot", 2}});
    TypeRegistry::Enum<LightShadows>({{"None", 0}, {"Hard", 1}, {"Soft", 2}});
    TypeRegistry::Component<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows);
}

} // namespace engine
