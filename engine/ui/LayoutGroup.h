#pragma once
#include "engine/content/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutProvider.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine {

class RectTransform;

// Base of the groups that place their active children (those with a RectTransform) inside their
// padded rect. Children are placed with their anchors and pivot set to the upper-left corner. A
// change of the group's settings marks the canvas's layout for a rebuild.
class LayoutGroup : public Behaviour, public LayoutProvider {
public:
    // The padding.
    const RectOffset& padding() const { return padding_; }
    // Sets the padding.
    void SetPadding(RectOffset padding);
    // Where children go when they do not fill the rect.
    TextAnchor childAlignment() const { return childAlignment_; }
    // Sets where children go.
    void SetChildAlignment(TextAnchor alignment);
    // Places the children now (sizes first, then positions).
    virtual void Arrange() = 0;
    bool providesLayout() const override { return isActiveAndEnabled(); }
    void OnFieldWritten() override;

    // Registers the fields of this base ("padding", "childAlignment") on a derived type.
    template <class T> static void Describe(TypeBuilder<T>& type)
    {
        type.Field("padding", &LayoutGroup::padding_).Field("childAlignment", &LayoutGroup::childAlignment_);
    }

protected:
    LayoutGroup() = default;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Marks the canvas's layout for a rebuild (a setting changed).
    void SetDirty() const;
    // The own rect transform.
    RectTransform* rectTransform() const;
    // The active children that take part.
    std::vector<RectTransform*> LaidOutChildren() const;
    // Fraction (0 left/top .. 1 right/bottom) by which leftover space goes before the children, per axis.
    float AlignmentFraction(int axis) const;
    // Puts a child's upper-left corner at (x, y) from the own rect's upper-left corner (y downwards), with the given size.
    void PlaceChild(RectTransform* child, float x, float y, float width, float height) const;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

} // namespace engine
