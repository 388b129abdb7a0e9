#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

const bool HorizontalLayoutGroup::registered_ = [] {
    auto type = TypeRegistry::Component<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Describe(type);
    return true;
}();

} // namespace engine
