#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

const bool VerticalLayoutGroup::registered_ = [] {
    auto type = TypeRegistry::Component<VerticalLayoutGroup>("VerticalLayoutGroup");
    Describe(type);
    return true;
}();

} // namespace engine
