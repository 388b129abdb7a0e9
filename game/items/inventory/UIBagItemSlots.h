#pragma once
#include "engine/core/Ref.h"
#include "game/items/inventory/BagItemSlotButtonScript.h"
#include "game/items/inventory/InventoryTab.h"
#include "game/items/inventory/ItemSortType.h"
#include "game/items/inventory/UIBaseListItemSlots.h"
#include "game/ui/widgets/ComponentPool.h"

#include <memory>

namespace engine {
class GameObject;
class RectTransform;
class Template;
class Transform;
} // namespace engine

// The bag's slot buttons, one page of the bag at a time, with the page tabs (a left strip on the bag
// alone, a top strip beside a chest), the sort buttons and the currency group.
class UIBagItemSlots : public UIBaseListItemSlots<UIBagItemSlots, BagItemSlotButtonScript> {
public:
    // Adds the type to the content registry.
    static void Register();

    // The currency display group.
    engine::Ref<engine::GameObject> _currencyGroupGO;
    // The title.
    engine::Ref<engine::RectTransform> _inventoryTitle;
    // The left tab strip.
    engine::Ref<engine::GameObject> _leftTabGroup;
    // The left tab template.
    std::shared_ptr<engine::Template> _leftTabPrefab;
    // Where left tabs are made.
    engine::Ref<engine::Transform> _leftTabParent;
    // The top tab strip.
    engine::Ref<engine::GameObject> _topTabGroup;
    // The top tab template.
    std::shared_ptr<engine::Template> _topTabPrefab;
    // Where top tabs are made.
    engine::Ref<engine::Transform> _topTabParent;
    // The sort buttons.
    engine::Ref<engine::GameObject> _sortingGroupGO;
    // The page shown.
    int _currTab = 0;

    // Number of slot buttons: the page size.
    int SlotAmount() const { return ButtonCount(); }
    // The page shown.
    int CurrTab() const { return _currTab; }
    // The left tabs.
    ComponentPool<InventoryTab>& LeftTabs() { return leftTabs_; }
    // The top tabs.
    ComponentPool<InventoryTab>& TopTabs() { return topTabs_; }

    // The bag's slots, or null without an inventory.
    std::vector<ItemDataRuntime>* GetSlotItems() override;
    // Follows (true) or leaves (false) the bag's events; nothing without an inventory.
    void SubscribeSlotEvents(bool subscribe) override;
    // Makes one tab per page in both strips (the bag size over the page size, rounded up), then draws the page.
    void Initialize() override;
    // -1: draws the page; else redraws the bag slot's button when the slot is on the page shown.
    void RefreshItemSlotPrefab(int index = -1) override;
    // Shows the page (ignored outside the pages); its tabs stop being clickable, the old page's start again.
    void ChangeTab(int page);
    // Sorts the page shown of the bag and draws it.
    void SortItem(ItemSortType sortType);
    // 0: the left tabs, sort buttons and currency show, the title at x 0; 1: the top tabs show, the title at x -780.
    void SetUIDisplay(int mode);

private:
    int PageCount() const;
    void SetTabInteractable(int page, bool interactable);

    ComponentPool<InventoryTab> leftTabs_;
    ComponentPool<InventoryTab> topTabs_;
};
