/*
 * Places children one after another along axis_, treating the other axis as the cross axis.
 * ChildSize supplies the starting sizes to both preferredSize and Arrange, so the size asked for
 * agrees with the sizes laid out before spare room is shared. Positions are worked out inside the
 * padding, which is added back when a child is placed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing)
{
    spacing_ = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height)
{
    childControlWidth_ = width;
    childControlHeight_ = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height)
{
    childForceExpandWidth_ = width;
    childForceExpandHeight_ = height;
    SetDirty();
}

glm::vec2 HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform* child) const
{
    glm::vec2 preferred = LayoutRebuilder::PreferredSize(child).value_or(glm::vec2(0.0f));
    glm::vec2 current = child->size();
    return {Controls(0) ? preferred.x : current.x, Controls(1) ? preferred.y : current.y};
}

glm::vec2 HorizontalOrVerticalLayoutGroup::preferredSize() const
{
    const int cross = 1 - axis_;
    glm::vec2 size(padding().left + padding().right, padding().top + padding().bottom);
    auto children = LaidOutChildren();
    float main = 0.0f;
    float widest = 0.0f;
    for (RectTransform* child : children) {
        glm::vec2 s = ChildSize(child);
        main += s[axis_];
        widest = std::max(widest, s[cross]);
    }
    // size() is unsigned, so size() - 1 on an empty list would wrap to a huge number.
    if (!children.empty()) main += spacing_ * static_cast<float>(children.size() - 1);
    size[axis_] += main;
    size[cross] += widest;
    return size;
}

void HorizontalOrVerticalLayoutGroup::Arrange()
{
    auto children = LaidOutChildren();
    if (children.empty()) return;
    const int cross = 1 - axis_;
    const glm::vec2 inner = rectTransform()->size() - glm::vec2(padding().left + padding().right, padding().top + padding().bottom);
    std::vector<glm::vec2> sizes;
    float used = spacing_ * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(child));
        used += sizes.back()[axis_];
    }
    // Leftover room on the main axis: grows controlled children, or widens their slots, or is aligned.
    const float spare = std::max(0.0f, inner[axis_] - used);
    // Three children of 50 with gaps of 10 use 170 of 200; the spare 30 gives each slot 10 more,
    // so slots of 60 start at 0, 70 and 140.
    const float share = Expands(axis_) ? spare / static_cast<float>(children.size()) : 0.0f;
    // Expanded slots already take up all the spare room, so only an unexpanded run is shifted as a
    // whole.
    float position = Expands(axis_) ? 0.0f : spare * AlignmentFraction(axis_);
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 size = sizes[i];
        float slot = size[axis_] + share;
        if (Controls(axis_)) size[axis_] = slot;
        // Force-expand only grows a controlled child; one that prefers more than the inner size
        // keeps its larger size and overflows.
        if (Controls(cross) && Expands(cross)) size[cross] = std::max(size[cross], inner[cross]);
        glm::vec2 at(0.0f);
        // A controlled child fills its slot, so this offset is zero; an uncontrolled child of 50
        // in a slot of 60 sits 5 in at a fraction of 0.5.
        at[axis_] = position + (slot - size[axis_]) * AlignmentFraction(axis_);
        at[cross] = (inner[cross] - size[cross]) * AlignmentFraction(cross);
        PlaceChild(children[i], padding().left + at.x, padding().top + at.y, size.x, size.y);
        position += slot + spacing_;
    }
}

} // namespace engine
