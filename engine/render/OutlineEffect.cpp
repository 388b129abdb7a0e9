/*
 * Registers the outline settings component with its colour and thickness under the names content
 * uses.
 */
#include "engine/render/OutlineEffect.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void OutlineEffect::Register()
{
    TypeRegistry::Component<OutlineEffect>("OutlineEffect")
        .Field("lineColor0", &OutlineEffect::lineColor0)
        .Field("lineThickness", &OutlineEffect::lineThickness);
}

} // namespace engine
