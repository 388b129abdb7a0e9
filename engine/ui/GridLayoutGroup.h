#pragma once
#include "engine/ui/LayoutGroup.h"

#include <glm/vec2.hpp>

namespace engine {

// Children in cells of one size, filled row by row from the upper left. The column count comes
// from the constraint, or (Flexible) from how many cells fit the rect's width.
class GridLayoutGroup final : public LayoutGroup {
public:
    // Adds the type to the content registry.
    static void Register();
    // How the column count is chosen.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    // The size of every cell.
    glm::vec2 cellSize() const { return cellSize_; }
    // Sets the cell size.
    void SetCellSize(glm::vec2 size);
    // Space between cells (x, y).
    glm::vec2 spacing() const { return spacing_; }
    // Sets the space between cells.
    void SetSpacing(glm::vec2 spacing);
    // The constraint.
    Constraint constraint() const { return constraint_; }
    // Sets the constraint and its count (at least 1).
    void SetConstraint(Constraint constraint, int count);
    // The number of columns the children take now (at least 1, at most one per child).
    int columnCount() const;
    void Arrange() override;
    glm::vec2 preferredSize() const override;

private:
    glm::vec2 cellSize_{100.0f, 100.0f};
    glm::vec2 spacing_{0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine
