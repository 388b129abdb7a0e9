/*
 * Walks descendants by recursion; collecting is the same walk with an action that appends, leaving
 * earlier entries of the list in place.
 */
#include "game/core/utility/TransformExtensions.h"

#include "engine/core/Transform.h"

void TransformExtensions::CollectChildrenRecursive(const engine::Transform* root, std::vector<engine::Transform*>& list)
{
    ForEachChildRecursive(root, [&list](engine::Transform* child) { list.push_back(child); });
}

void TransformExtensions::ForEachChildRecursive(const engine::Transform* root, const std::function<void(engine::Transform*)>& action)
{
    if (!root || !action) return;
    // Over a copy: the action may reparent or add children.
    const std::vector<engine::Transform*> children = root->children();
    for (engine::Transform* child : children) {
        // Runs before the descent, so children the action adds under this child are visited too.
        // The child must still exist afterwards.
        action(child);
        ForEachChildRecursive(child, action);
    }
}
