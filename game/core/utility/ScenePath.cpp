/*
 * Builds the path from the object upwards, putting each parent's step in front of what it has so
 * far.
 */
#include "game/core/utility/ScenePath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// The object's name, with its place among same-named siblings when it shares the name.
std::string StepName(const engine::Transform& step)
{
    const std::string& name = step.gameObject()->name();
    const engine::Transform* parent = step.parent();
    // A root has no parent whose children could be counted, so it never carries an index.
    if (!parent) return name;
    int same = 0, index = 0;
    for (const engine::Transform* sibling : parent->children()) {
        // Taken before the count goes up, so places start at 0: siblings A, B, A become A[0], B
        // and A[1].
        if (sibling == &step) index = same;
        if (sibling->gameObject()->name() == name) ++same;
    }
    return same > 1 ? name + "[" + std::to_string(index) + "]" : name;
}

} // namespace

std::string ScenePath::Of(const engine::GameObject& object)
{
    std::string path;
    for (const engine::Transform* step = object.transform(); step; step = step->parent())
        path = path.empty() ? StepName(*step) : StepName(*step) + "/" + path;
    return path;
}
