/*
 * Registers the layout component under its name and hands the builder to Describe.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void VerticalLayoutGroup::Register()
{
    auto type = TypeRegistry::Component<VerticalLayoutGroup>("VerticalLayoutGroup");
    Describe(type);
}

} // namespace engine
