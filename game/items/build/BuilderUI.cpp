/*
 * Builds the build menu's buttons from a container and keeps its open, collapsed and selected
 * states. Populatemenu must run before the selector can hear of collapses, since it stores the
 * selector that SetCollapsed reports to. Opening, closing, the collapse button and a selecting
 * click all pass through SetCollapsed, which keeps the animator, the label and the selector in
 * step.
 */
#include "game/items/build/BuilderUI.h"

#include "engine/animation/Animator.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BuildItemContainer.h"
#include "game/items/build/BuilderObjectUI.h"
#include "game/items/build/ObjectSelector.h"

namespace BuildSystem {

void BuilderUI::Register()
{
    engine::TypeRegistry::Component<BuilderUI>("BuildSystem::BuilderUI")
        .Field("ButtonsParent", &BuilderUI::ButtonsParent)
        .Field("objPrefab", &BuilderUI::objPrefab)
        .Field("CollapseMenuButtonText", &BuilderUI::CollapseMenuButtonText)
        .Field("collapseAfterSelect", &BuilderUI::collapseAfterSelect)
        .Field("columns", &BuilderUI::columns)
        .Method("CollapseMenu", &BuilderUI::CollapseMenu);
}

void BuilderUI::OnStart()
{
    // The menu starts invisible and lets clicks through while its object stays active. isOpen
    // reads the same raycast flag, so this also makes the menu count as closed.
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    if (!objPrefab) engine::Log::Error("Missing objPrefab, please assign it!");
    if (!ButtonsParent) engine::Log::Error("Missing ButtonsParent, please assign it!");
    FitGrid();
}

void BuilderUI::FitGrid()
{
    auto* grid = ButtonsParent ? ButtonsParent->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!grid || !rect || columns <= 0) return;
    const float n = static_cast<float>(columns);
    // Cells are square and share the width left after padding and one spacing per column. With
    // width 500, 5 columns, spacing 10 and padding 10 on each side, a cell is (500 - 50 - 20) / 5
    // = 86.
    const float side = (rect->size().x - grid->spacing().x * n - grid->padding().right - grid->padding().left) / n;
    grid->SetCellSize({side, side});
}

void BuilderUI::Populatemenu(const BuildItemContainer& container, ObjectSelector& selector)
{
    selector_ = &selector;
    if (!objPrefab || !ButtonsParent) return;
    for (std::size_t i = 0; i < container.items.size(); ++i) {
        // Empty entries get no button, but the index still counts them: in {A, empty, B}, B's
        // button passes 2, its place in the container.
        if (!container.items[i]) continue;
        engine::GameObject* made = objPrefab->Instantiate(ButtonsParent.get());
        auto* button = made ? made->GetComponent<BuilderObjectUI>() : nullptr;
        if (!button) continue;
        made->transform()->SetLocalScale(glm::vec3(1.0f));
        made->transform()->SetLocalPosition(glm::vec3(0.0f));
        button->SetUp(*container.items[i]);
        engine::Ref<ObjectSelector> target(&selector);
        button->AddButtonListner(
            [target](int index) {
                if (target) target->UseItem(index);
            },
            static_cast<int>(i));
        // The first button made becomes the selection when there is none yet; passing false keeps
        // this from collapsing the menu.
        if (!selected_) SetSelectedItem(button, false);
    }
}

bool BuilderUI::isOpen() const
{
    auto* group = GetComponent<engine::CanvasGroup>();
    return group && group->blocksRaycasts();
}

void BuilderUI::ToggleMenu(bool open)
{
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("isOpen", open);
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        // The open state shows the screen (the animation's end state).
        group->SetAlpha(open ? 1.0f : 0.0f);
        group->SetInteractable(open);
        group->SetBlocksRaycasts(open);
    }
    // The menu is expanded on opening and on closing alike; the selector is told false on opening
    // and true on closing.
    SetCollapsed(false, !open);
}

void BuilderUI::ToggleMenu() { ToggleMenu(!isOpen()); }

void BuilderUI::CollapseMenu() { SetCollapsed(!collapsed_, !collapsed_); }

void BuilderUI::SetSelectedItem(BuilderObjectUI* button, bool fromClick)
{
    // The old border is cleared before the new one is set, so clicking the selected button again
    // leaves it selected.
    if (selected_) selected_->Select(false);
    if (button) button->Select(true);
    selected_ = button;
    if (fromClick && collapseAfterSelect) SetCollapsed(!collapsed_, !collapsed_);
}

void BuilderUI::SetCollapsed(bool collapsed, bool notify)
{
    collapsed_ = collapsed;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("isCollapsed", collapsed);
    if (CollapseMenuButtonText) CollapseMenuButtonText->SetText(collapsed ? ">>" : "<<");
    if (selector_) selector_->CastOnCollapseEvent(notify);
}

} // namespace BuildSystem
