/*
 * Holds what layout groups share: settings that mark the layout for a rebuild when set, the choice
 * of children and the arithmetic for placing them. A derived Arrange() can collect children with
 * LaidOutChildren(), split leftover space with AlignmentFraction() and position through
 * PlaceChild().
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::SetPadding(RectOffset padding)
{
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment)
{
    childAlignment_ = alignment;
    SetDirty();
}

void LayoutGroup::OnFieldWritten() { SetDirty(); }

void LayoutGroup::OnCreate() { RectTransform::Of(gameObject()); }

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable() { SetDirty(); }

void LayoutGroup::SetDirty() const { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const
{
    std::vector<RectTransform*> children;
    for (Transform* child : transform()->children()) {
        GameObject* object = child->gameObject();
        if (object->destroyed() || !object->activeSelf()) continue;
        if (auto* rect = object->GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::AlignmentFraction(int axis) const
{
    // Anchors are numbered row by row, three to a row: LowerCenter is 7, so x gives 7 % 3 = 1, or
    // 0.5, and y gives 7 / 3 = 2, or 1.
    int index = static_cast<int>(childAlignment_);
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float width, float height) const
{
    // The child keeps its pivot, so the position is shifted to it, and y is negated because
    // anchored y grows upwards. At (10, 20) with size 100 by 40 and a centred pivot it becomes
    // (60, -40).
    glm::vec2 pivot = child->pivot();
    child->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {width, height}, {x + pivot.x * width, -(y + (1.0f - pivot.y) * height)});
}

} // namespace engine
