/*
 * Registers the row group as a component, together with the fields its bases describe.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void HorizontalLayoutGroup::Register()
{
    auto type = TypeRegistry::Component<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Describe(type);
}

} // namespace engine
