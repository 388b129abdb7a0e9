#pragma once
#include <functional>
#include <vector>

namespace engine {
class Transform;
}

// Walks over an object's descendants depth first, in pre-order (a child, then its descendants, then
// the next child), children in hierarchy order; the transform itself is left out.
class TransformExtensions {
public:
    // Appends every descendant of root to list.
    static void CollectChildrenRecursive(const engine::Transform* root, std::vector<engine::Transform*>& list);
    // Calls action on every descendant of root (nothing happens without an action).
    static void ForEachChildRecursive(const engine::Transform* root, const std::function<void(engine::Transform*)>& action);
};
