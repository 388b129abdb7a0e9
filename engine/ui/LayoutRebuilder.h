#pragma once
#include <optional>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class RectTransform;

// Rebuilds layouts: size fitters from the innermost element out, then layout groups from the
// outermost in, so each group sees its children's fitted sizes and hands its children their places.
class LayoutRebuilder {
public:
    // Rebuilds the layout of the element and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The same, leaving out the subtrees (the element's own included) that an enabled canvas group hides at alpha 0.
    static void RebuildVisibleLayout(RectTransform* rect);
    // Marks the layout of the root canvas above the object's rect transform for a rebuild (nothing without one).
    static void MarkLayoutForRebuild(const GameObject* object);
    // The element's preferred size: that of its enabled label or layout group; nullopt without one.
    static std::optional<glm::vec2> PreferredSize(const RectTransform* rect);

private:
    static void Rebuild(RectTransform* rect, bool visibleOnly);
};

} // namespace engine
