#include "engine/render/RenderSettings.h"

#include "engine/core/Loop.h"
#include "engine/render/Light.h"

namespace engine {

namespace {
Environment current;
Ref<Light> chosenSun;
// A new run starts from the default surroundings.
const bool resetsAtShutdown = (Loop::AtShutdown(&RenderSettings::Reset), true);
} // namespace

Environment& RenderSettings::environment() { return current; }

Light* RenderSettings::sun() { return chosenSun.get(); }

void RenderSettings::SetSun(Light* light) { chosenSun = light; }

void RenderSettings::Reset()
{
    current = Environment{};
    chosenSun.Reset();
}

} // namespace engine
