/*
 * Hides all listed children and then shows at most one, drawn with equal chances over the list
 * entries.
 */
#include "game/items/randomizers/ChildRandomizer.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void ChildRandomizer::Register()
{
    engine::TypeRegistry::Component<ChildRandomizer>("ChildRandomizer")
        .Field("canAllInactive", &ChildRandomizer::canAllInactive)
        .Method("RandomizeChild", &ChildRandomizer::RandomizeChild);
}

void ChildRandomizer::OnStart()
{
    // Children are appended to what the list already holds, so one already listed would count
    // twice in the draw.
    for (engine::Transform* child : transform()->children()) children.emplace_back(child->gameObject());
    RandomizeChild();
}

void ChildRandomizer::RandomizeChild()
{
    if (children.empty()) return;
    for (auto& child : children)
        if (child) child->SetActive(false);
    const int count = static_cast<int>(children.size());
    // The upper bound is excluded: with 3 children and canAllInactive the draw is -1 to 2, and -1,
    // one case in four, shows none.
    const int drawn = engine::Random::Range(canAllInactive ? -1 : 0, count);
    if (drawn >= 0 && children[static_cast<std::size_t>(drawn)]) children[static_cast<std::size_t>(drawn)]->SetActive(true);
}
