#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"

namespace engine {

namespace {
Environment current;
Ref<Light> chosenSun;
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
