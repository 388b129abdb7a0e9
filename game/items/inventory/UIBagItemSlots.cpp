/*
 * Shows one page of the bag on a fixed set of slot buttons. Bag slot i belongs to page i /
 * SlotAmount(), and _currTab picks the page that is drawn. Initialize sets up the tabs and draws,
 * and runs again when the bag's slot amount changes; the other bag events are passed to
 * OnSlotChanged. ChangeTab and SortItem change the state first and then redraw through
 * RefreshItemSlotPrefab(-1).
 */
#include "game/items/inventory/UIBagItemSlots.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <string>

namespace {

InventoryManager* Inventory() { return InventoryManager::HasInstance() ? InventoryManager::Instance() : nullptr; }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (object) object->SetActive(active);
}

} // namespace

void UIBagItemSlots::Register()
{
    auto type = engine::TypeRegistry::Component<UIBagItemSlots>("UIBagItemSlots")
                    .Field("_currencyGroupGO", &UIBagItemSlots::_currencyGroupGO)
                    .Field("_inventoryTitle", &UIBagItemSlots::_inventoryTitle)
                    .Field("_leftTabGroup", &UIBagItemSlots::_leftTabGroup)
                    .Field("_leftTabPrefab", &UIBagItemSlots::_leftTabPrefab)
                    .Field("_leftTabParent", &UIBagItemSlots::_leftTabParent)
                    .Field("_topTabGroup", &UIBagItemSlots::_topTabGroup)
                    .Field("_topTabPrefab", &UIBagItemSlots::_topTabPrefab)
                    .Field("_topTabParent", &UIBagItemSlots::_topTabParent)
                    .Field("_sortingGroupGO", &UIBagItemSlots::_sortingGroupGO)
                    .Field("_currTab", &UIBagItemSlots::_currTab)
                    .Method("ChangeTab", &UIBagItemSlots::ChangeTab)
                    .Method("SortItem", &UIBagItemSlots::SortItem)
                    .Method("SetUIDisplay", &UIBagItemSlots::SetUIDisplay);
    DescribeList(type);
}

std::vector<ItemDataRuntime>* UIBagItemSlots::GetSlotItems()
{
    InventoryManager* inventory = Inventory();
    // Hands out the live slot list, not a copy. Pointers to its elements can break when the bag
    // grows.
    return inventory ? &inventory->ListGlobalBagItem.Slots() : nullptr;
}

void UIBagItemSlots::SubscribeSlotEvents(bool subscribe)
{
    // Leaving first means that subscribing twice does not handle each event twice.
    Unfollow();
    InventoryManager* inventory = Inventory();
    if (!subscribe || !inventory) return;
    auto changed = [this](int slot, ItemChangeSource source) { OnSlotChanged(slot, source); };
    listeners_.push_back(inventory->onListGlobalBagItemAdded.AddListener(this, changed));
    listeners_.push_back(inventory->onListGlobalBagItemDestroyed.AddListener(this, changed));
    listeners_.push_back(inventory->onListGlobalBagItemMoved.AddListener(this, changed));
    // A new slot amount can change the number of pages, so the tabs are set up again as well as
    // the buttons.
    listeners_.push_back(inventory->onListGlobalBagItemSlotAmountChanged.AddListener(this, [this] { Initialize(); }));
}

int UIBagItemSlots::PageCount() const
{
    const InventoryManager* inventory = InventoryManager::HasInstance() ? InventoryManager::Instance() : nullptr;
    // The test for zero buttons also guards the division below.
    if (!inventory || SlotAmount() == 0) return 0;
    const int slots = std::max(inventory->MaxGlobalBagItemAmount(), 0);
    // Rounds up so that a partly filled last page counts: 45 slots on 20 buttons give 64 / 20,
    // which is 3 pages.
    return (slots + SlotAmount() - 1) / SlotAmount();
}

void UIBagItemSlots::Initialize()
{
    if (SlotAmount() == 0) {
        engine::Log::Warning("UIBagItemSlots '{}' has no slot buttons; the bag cannot be shown", name());
        return;
    }
    const int pages = PageCount();
    // Pulls the page back into range when the bag has fewer pages than before: page 4 of a bag
    // that now has 3 becomes page 2, and without pages it becomes 0.
    if (_currTab >= pages) _currTab = std::max(pages - 1, 0);
    auto setUpTab = [this](int page, InventoryTab* tab) {
        if (engine::Label* text = tab->TextTMP()) text->SetText(std::to_string(page + 1));
        if (ButtonWithSound* button = tab->Button()) {
            // Clearing first leaves a tab that is set up again with one click handler, for its
            // current page.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(this, [this, page] { ChangeTab(page); });
            button->SetInteractable(page != _currTab);
        }
        tab->gameObject()->SetActive(true);
    };
    leftTabs_.EnsureCount(pages, _leftTabPrefab, _leftTabParent.get(), setUpTab);
    topTabs_.EnsureCount(pages, _topTabPrefab, _topTabParent.get(), setUpTab);
    RefreshItemSlotPrefab(-1);
}

void UIBagItemSlots::RefreshItemSlotPrefab(int index)
{
    // With 20 buttons and page 2 shown, first is 40: bag slot 47 is drawn on button 7, while slot
    // 12 is on another page and is ignored.
    const int first = _currTab * SlotAmount();
    if (index >= 0) {
        if (index >= first && index < first + SlotAmount())
            if (BagItemSlotButtonScript* button = ButtonAt(index - first)) button->SetData(ItemAt(index));
        return;
    }
    for (int i = 0; i < SlotAmount(); ++i) {
        BagItemSlotButtonScript* button = ButtonAt(i);
        if (!button) continue;
        button->SetData(ItemAt(first + i));
        // The bag index of a button depends on the page alone, which is why the single-slot path
        // above leaves it as it is.
        button->SetItemSlotIndex(first + i);
    }
}

void UIBagItemSlots::SetTabInteractable(int page, bool interactable)
{
    // Updates both strips, so the state is right whichever one SetUIDisplay shows.
    for (ComponentPool<InventoryTab>* pool : {&leftTabs_, &topTabs_})
        if (InventoryTab* tab = pool->GetActiveItem(page); tab && tab->Button()) tab->Button()->SetInteractable(interactable);
}

void UIBagItemSlots::ChangeTab(int page)
{
    if (page < 0 || page >= PageCount()) return;
    // The old tab is enabled before the new one is disabled. If page is already the one shown, its
    // tab therefore ends up disabled; the reverse order would leave it clickable.
    SetTabInteractable(_currTab, true);
    SetTabInteractable(page, false);
    // Has to be set before the redraw, which works out its first slot from it.
    _currTab = page;
    RefreshItemSlotPrefab(-1);
}

void UIBagItemSlots::SortItem(ItemSortType sortType)
{
    // The bounds cover the page shown with the end excluded: page 2 with 20 buttons gives 40 to
    // 60.
    if (InventoryManager* inventory = Inventory())
        inventory->SortItem(InventoryType::GlobalBag, sortType, true, _currTab * SlotAmount(), (_currTab + 1) * SlotAmount());
    // Redraws directly, since ItemContainer::Sort reports nothing to its listener.
    RefreshItemSlotPrefab(-1);
}

void UIBagItemSlots::SetUIDisplay(int mode)
{
    SetActive(_leftTabGroup, mode == 0);
    SetActive(_sortingGroupGO, mode == 0);
    SetActive(_currencyGroupGO, mode == 0);
    SetActive(_topTabGroup, mode == 1);
    // Only x changes and the title keeps its y. A mode other than 0 or 1 leaves the title in place
    // and hides both tab strips.
    if (_inventoryTitle && (mode == 0 || mode == 1))
        _inventoryTitle->SetAnchoredPosition({mode == 0 ? 0.0f : -780.0f, _inventoryTitle->anchoredPosition().y});
}
