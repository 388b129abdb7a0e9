/*
 * Hands a scene's surroundings over to the global render settings when the component is enabled,
 * and tells the content registry which fields a scene may set. The values live in the Environment
 * base, so the whole group moves in one assignment.
 */
#include "engine/render/SceneRenderSettings.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

namespace engine {

void SceneRenderSettings::OnEnable()
{
    // The cast picks the Environment base, leaving out the sun and the Behaviour part. This class
    // passes the values on only here, and with several such components the last one enabled wins.
    RenderSettings::environment() = static_cast<const Environment&>(*this);
    RenderSettings::SetSun(sun.get());
}

void SceneRenderSettings::Register()
{
    TypeRegistry::Enum<FogMode>({{"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3}});
    using S = SceneRenderSettings;
    TypeRegistry::Component<S>("SceneRenderSettings")
        .Field("sun", &S::sun)
        .Field("fog", &Environment::fog)
        .Field("fogMode", &Environment::fogMode)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogDensity", &Environment::fogDensity)
        .Field("fogStartDistance", &Environment::fogStartDistance)
        .Field("fogEndDistance", &Environment::fogEndDistance)
        .Field("ambientSkyColor", &Environment::ambientSkyColor)
        .Field("ambientEquatorColor", &Environment::ambientEquatorColor)
        .Field("ambientGroundColor", &Environment::ambientGroundColor)
        .Field("skyTopColor", &Environment::skyTopColor)
        .Field("skyHorizonColor", &Environment::skyHorizonColor)
        .Field("nightSkyTopColor", &Environment::nightSkyTopColor)
        .Field("nightSkyHorizonColor", &Environment::nightSkyHorizonColor)
        .Field("skyboxTransition", &Environment::skyboxTransition);
}

} // namespace engine
