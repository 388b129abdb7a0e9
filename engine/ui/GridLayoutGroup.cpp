/*
 * Lays out equal cells in rows: columnCount picks the columns, Arrange derives the rows from them
 * and places the child at each index, and preferredSize reports the room wanted. The setters store
 * a value and then call SetDirty, so a new setting marks the layout as out of date. Padding is
 * taken off the rect before the cells are fitted or aligned.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Division rounded up, for b above zero: 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows,
// and 0 children give 0.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
} // namespace

void GridLayoutGroup::SetCellSize(glm::vec2 size)
{
    cellSize_ = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(glm::vec2 spacing)
{
    spacing_ = spacing;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count)
{
    constraint_ = constraint;
    constraintCount_ = std::max(1, count);
    SetDirty();
}

int GridLayoutGroup::columnCount() const
{
    const int count = std::max(1, static_cast<int>(LaidOutChildren().size()));
    // The count is also a registered field, so it can hold a value that never passed
    // SetConstraint; this keeps the divisor below at 1 or more.
    const int fixed = std::max(1, constraintCount_);
    int columns = count;
    if (constraint_ == Constraint::FixedColumnCount) columns = fixed;
    // The fixed row count is an upper bound: 4 children at 3 rows get 2 columns, which then fill
    // only 2 rows.
    if (constraint_ == Constraint::FixedRowCount) columns = CeilDiv(count, fixed);
    float step = cellSize_.x + spacing_.x;
    if (constraint_ == Constraint::Flexible && step > 0.0f) {
        float width = rectTransform()->size().x - padding().left - padding().right;
        // The last cell has no gap after it, so one spacing is added to the width: 350 wide with
        // cells of 100 and gaps of 10 gives 360 / 110, so 3 columns. Clamping before the cast
        // keeps the float within int range.
        columns = static_cast<int>(std::clamp(std::floor((width + spacing_.x) / step), 1.0f, static_cast<float>(count)));
    }
    return std::clamp(columns, 1, count);
}

glm::vec2 GridLayoutGroup::preferredSize() const
{
    const int count = static_cast<int>(LaidOutChildren().size());
    // A flexible grid asks for a nearly square block whatever its current width: 7 children give 3
    // columns and 3 rows.
    int columns = constraint_ == Constraint::Flexible ? std::max(1, static_cast<int>(std::ceil(std::sqrt(count)))) : columnCount();
    int rows = std::max(1, CeilDiv(count, columns));
    if (count == 0) columns = rows = 0;
    auto span = [](int n, float cell, float gap) { return n > 0 ? static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap : 0.0f; };
    return {padding().left + padding().right + span(columns, cellSize_.x, spacing_.x),
            padding().top + padding().bottom + span(rows, cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::Arrange()
{
    auto children = LaidOutChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const int columns = columnCount();
    const int rows = CeilDiv(count, columns);
    const glm::vec2 used(static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x,
                         static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y);
    const glm::vec2 inner = rectTransform()->size() - glm::vec2(padding().left + padding().right, padding().top + padding().bottom);
    // When the cells overflow, the leftover is negative and a positive alignment fraction moves
    // the start back into the padding or beyond it.
    const glm::vec2 start(padding().left + (inner.x - used.x) * AlignmentFraction(0),
                          padding().top + (inner.y - used.y) * AlignmentFraction(1));
    for (int i = 0; i < count; ++i) {
        // With 3 columns, index 4 lands in column 1 of row 1.
        glm::vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        glm::vec2 at = start + cell * (cellSize_ + spacing_);
        PlaceChild(children[static_cast<std::size_t>(i)], at.x, at.y, cellSize_.x, cellSize_.y);
    }
}

void GridLayoutGroup::Register()
{
    // These numbers match the enumerators' order, so a reordered enum needs this list changed too.
    TypeRegistry::Enum<Constraint>({{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    auto type = TypeRegistry::Component<GridLayoutGroup>("GridLayoutGroup")
                    .Field("cellSize", &GridLayoutGroup::cellSize_)
                    .Field("spacing", &GridLayoutGroup::spacing_)
                    .Field("constraint", &GridLayoutGroup::constraint_)
                    .Field("constraintCount", &GridLayoutGroup::constraintCount_);
    Describe(type);
}

} // namespace engine
