#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row (axis 0) or one column (axis 1) with spacing between them. With child control
// on an axis a child gets its preferred size there (0 without a label or group of its own),
// stretched to fill the rect with force-expand; without it the child keeps its size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Space between neighbours.
    float spacing() const { return spacing_; }
    // Sets the space between neighbours.
    void SetSpacing(float spacing);
    // Sets whether the group sizes its children on each axis.
    void SetChildControl(bool width, bool height);
    // Sets whether the children fill the spare room on each axis.
    void SetChildForceExpand(bool width, bool height);
    void Arrange() override;
    glm::vec2 preferredSize() const override;

    // Registers this base's fields ("spacing", "childControlWidth", "childControlHeight",
    // "childForceExpandWidth", "childForceExpandHeight") and LayoutGroup's on a derived type.
    template <class T> static void Describe(TypeBuilder<T>& type)
    {
        LayoutGroup::Describe(type);
        type.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
            .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_)
            .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_)
            .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_)
            .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_);
    }

protected:
    // A row (axis 0) or a column (axis 1).
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    glm::vec2 ChildSize(RectTransform* child) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth_ : childControlHeight_; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_; }

    int axis_;
    float spacing_ = 0.0f;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
};

} // namespace engine
