/*
 * Edits one display case at a time, writing straight into that case's own fields. Initialize makes
 * the skin tiles once; SetDisplayCase then picks the case, and each later press acts on whichever
 * case is current at that moment. Skin presses go through a SkinSide, which lets the exterior and
 * the interior share one path for showing, choosing and buying. The replace popup lists jars by
 * inventory slot, so its entries hold good only until the inventory changes, and a replace lists
 * them anew. The case's model is rebuilt when that popup closes, not when the monster is swapped.
 */
#include "game/museum/casescreen/UIDisplayCaseScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/BuildItem.h"
#include "game/data/ItemData.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/QuestClaims.h"
#include "game/interface/TutorialStory.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/museum/cases/DisplayCaseManager.h"
#include "game/museum/cases/DisplayCaseScript.h"
#include "game/museum/dex/UIMonsterInfoScript.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/rewards/RewardGrant.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/screens/UIScreenRegistry.h"
#include "game/ui/widgets/ButtonWithSound.h"
#include "game/ui/widgets/UITabButton.h"

#include <algorithm>
#include <charconv>

namespace {

// Seconds a refusal banner shows.

void PlaySound(const char* name)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(name);
}

void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// Rebinds the button's run-time listeners to the action.
template <class Action> void Bind(ButtonWithSound* button, UIDisplayCaseScript* owner, Action action)
{
    if (!button) return;
    // Clearing first keeps one action per button: a tile set up twice would otherwise buy or
    // choose twice on one press.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, std::move(action));
}

} // namespace

void UIDisplayCaseScript::Register()
{
    // The strings are the registered names and stand apart from the C++ ones, so renaming a member
    // here leaves its registered name as it was.
    auto type = engine::TypeRegistry::Component<UIDisplayCaseScript>("UIDisplayCaseScript");
    IUIScreen::Describe(type);
    type.Field("anims", &UIDisplayCaseScript::anims)
        .Field("tabButtons", &UIDisplayCaseScript::tabButtons)
        .Field("_tabSelected", &UIDisplayCaseScript::_tabSelected)
        .Field("_currentDisplayCase", &UIDisplayCaseScript::_currentDisplayCase)
        .Field("_monsterInfoScript", &UIDisplayCaseScript::_monsterInfoScript)
        .Field("removeBtn", &UIDisplayCaseScript::removeBtn)
        .Field("_scrollRect", &UIDisplayCaseScript::_scrollRect)
        .Field("_exteriorParent", &UIDisplayCaseScript::_exteriorParent)
        .Field("_interiorParent", &UIDisplayCaseScript::_interiorParent)
        .Field("_displayUIPrefab", &UIDisplayCaseScript::_displayUIPrefab)
        .Field("_descriptionText", &UIDisplayCaseScript::_descriptionText)
        .Field("_inputField", &UIDisplayCaseScript::_inputField)
        .Field("_replaceAnim", &UIDisplayCaseScript::_replaceAnim)
        .Field("_replaceCurrentMonsterInfo", &UIDisplayCaseScript::_replaceCurrentMonsterInfo)
        .Field("_replaceSelectedMonsterInfo", &UIDisplayCaseScript::_replaceSelectedMonsterInfo)
        .Field("_replaceScrollRectParent", &UIDisplayCaseScript::_replaceScrollRectParent)
        .Field("_replaceMonsterPrefab", &UIDisplayCaseScript::_replaceMonsterPrefab)
        .Method("OpenMenu", &UIDisplayCaseScript::OpenMenu)
        .Method("CloseMenu", &UIDisplayCaseScript::CloseMenu)
        .Method("CloseUI", &UIDisplayCaseScript::CloseUI)
        .Method("SwitchTab", &UIDisplayCaseScript::SwitchTab)
        .Method("SetDisplayDescription", &UIDisplayCaseScript::SetDisplayDescription)
        .Method("RemoveMonster", &UIDisplayCaseScript::RemoveMonster)
        .Method("ShowReplaceUI", &UIDisplayCaseScript::ShowReplaceUI)
        .Method("ReplaceMonster", &UIDisplayCaseScript::ReplaceMonster)
        .Method("CloseReplaceUI", &UIDisplayCaseScript::CloseReplaceUI);
}

UIDisplayCaseScript::UIDisplayCaseScript()
{
    // Find looks the screen up under this same key.
    screenKey = UIScreenKey::Display;
    openSound = "Open Display Case";
    blocksEscape = true;
}

UIDisplayCaseScript* UIDisplayCaseScript::Find()
{
    // The cast also gives null when another type of screen is registered under the key.
    return dynamic_cast<UIDisplayCaseScript*>(UIScreenRegistry::Find(UIScreenKey::Display));
}

void UIDisplayCaseScript::Initialize(const DisplayCaseManager& manager)
{
    // Later calls do nothing, even with another manager or a longer catalogue.
    if (initialised_) return;
    initialised_ = true;
    // The catalogue index i is kept in the tile's buttons and later finds the tile again through
    // GetActiveItem, so tile order must stay catalogue order.
    exteriorTiles_.EnsureCount(static_cast<int>(manager.listExteriorData.size()), _displayUIPrefab, _exteriorParent.get(),
                               [&](int i, UIDisplayCaseSkinPrefab* tile) { SetupExteriorSkinTile(tile, manager.listExteriorData[i], i); });
    interiorTiles_.EnsureCount(static_cast<int>(manager.listInteriorData.size()), _displayUIPrefab, _interiorParent.get(),
                               [&](int i, UIDisplayCaseSkinPrefab* tile) { SetupInteriorSkinTile(tile, manager.listInteriorData[i], i); });
}

void UIDisplayCaseScript::SetupExteriorSkinTile(UIDisplayCaseSkinPrefab* tile, const std::shared_ptr<ItemData>& entry, int index)
{
    tile->SetInfo(entry);
    if (entry) tile->gameObject()->SetName(entry->ItemID());
    // The action holds its own share of the entry and its index but no case, so the tiles need no
    // new binding when another case becomes current.
    Bind(tile->unlockBtn.get(), this, [this, entry, index] { BuySkinExterior(entry, index); });
    Bind(tile->chooseBtn.get(), this, [this, entry, index] { SelectSkinExterior(entry, index); });
}

void UIDisplayCaseScript::SetupInteriorSkinTile(UIDisplayCaseSkinPrefab* tile, const std::shared_ptr<ItemData>& entry, int index)
{
    tile->SetInfo(entry);
    if (entry) tile->gameObject()->SetName(entry->ItemID());
    Bind(tile->unlockBtn.get(), this, [this, entry, index] { BuySkinInterior(entry, index); });
    Bind(tile->chooseBtn.get(), this, [this, entry, index] { SelectSkinInterior(entry, index); });
}

void UIDisplayCaseScript::SetDisplayCase(DisplayCaseScript* displayCase)
{
    _currentDisplayCase = displayCase;
    // With null the panels keep what they last showed, and the skin and replace actions do nothing
    // until a case is set.
    if (!displayCase) return;
    ShowCaseMonster();
    ShowSkins(Exterior());
    ShowSkins(Interior());
    if (_descriptionText) _descriptionText->SetText(displayCase->descriptionString);
    // Filling the field this way raises no change event, so showing a case does not pass for the
    // player typing.
    if (_inputField) _inputField->SetTextWithoutNotify(displayCase->descriptionString);
}

void UIDisplayCaseScript::ShowCaseMonster()
{
    // Reads the current case unchecked; both callers make sure there is one.
    const bool holds = !_currentDisplayCase->monsterCaptured.IsEmpty();
    if (holds) ShowMonsterInfo(_monsterInfoScript.get(), _currentDisplayCase->monsterCaptured);
    else ClearMonsterInfo(_monsterInfoScript.get());
    SetShown(removeBtn.get(), holds);
}

UIDisplayCaseScript::SkinSide UIDisplayCaseScript::Exterior()
{
    DisplayCaseScript* c = _currentDisplayCase.get();
    // The side holds references into the case, so adding to owned or setting current changes the
    // case itself. Build it for one call and don't keep it, as it must not outlive the case.
    return {exteriorTiles_, c->unlockedExteriorSkins, c->currentExteriorID, &DisplayCaseScript::ChangeExteriorSkin};
}

UIDisplayCaseScript::SkinSide UIDisplayCaseScript::Interior()
{
    DisplayCaseScript* c = _currentDisplayCase.get();
    return {interiorTiles_, c->unlockedInteriorSkins, c->currentInteriorID, &DisplayCaseScript::ChangeInteriorSkin};
}

bool UIDisplayCaseScript::Owns(const SkinSide& side, const std::string& skinID)
{
    return std::find(side.owned.begin(), side.owned.end(), skinID) != side.owned.end();
}

void UIDisplayCaseScript::ShowSkins(const SkinSide& side)
{
    for (UIDisplayCaseSkinPrefab* tile : side.tiles.activeItems()) {
        const std::string id = tile->dataSkin ? tile->dataSkin->ItemID() : std::string();
        // A tile without skin data counts as not owned and shows locked. The chosen mark needs
        // ownership too: if current names a skin missing from the owned list, no tile is marked.
        const bool owned = tile->dataSkin && Owns(side, id);
        tile->SetIsLock(!owned);
        tile->SetIsChosen(owned && id == side.current);
    }
}

void UIDisplayCaseScript::SwitchTab(int index)
{
    const auto tab = [this](int i) { return i >= 0 && i < static_cast<int>(tabButtons.size()) ? tabButtons[i].get() : nullptr; };
    // The old button must be looked up before _tabSelected changes. When index is the tab already
    // shown, its button is unselected and selected again and the pages are left alone.
    if (UITabButton* old = tab(_tabSelected)) old->TabUnSelected();
    if (index != _tabSelected) {
        // An index outside the lists is stored as well: with three pages, index 3 hides them all
        // and selects no button.
        _tabSelected = index;
        RefreshScrollRect();
    }
    if (UITabButton* now = tab(index)) now->TabSelected();
}

void UIDisplayCaseScript::RefreshScrollRect()
{
    for (const auto& page : _scrollRect) SetShown(page.get(), false);
    if (_tabSelected >= 0 && _tabSelected < static_cast<int>(_scrollRect.size())) SetShown(_scrollRect[_tabSelected].get(), true);
}

void UIDisplayCaseScript::SetDisplayDescription()
{
    const std::string text = _inputField ? _inputField->text() : std::string();
    if (_descriptionText) _descriptionText->SetText(text);
    if (_currentDisplayCase) _currentDisplayCase->SetDisplayText(text);
}

void UIDisplayCaseScript::SelectSkinExterior(const std::shared_ptr<ItemData>& entry, int index)
{
    // The case is checked before Exterior() is called, because that reads the case's fields at
    // once. The other three skin actions do the same.
    if (_currentDisplayCase) SelectSkin(Exterior(), entry, index);
}

void UIDisplayCaseScript::SelectSkinInterior(const std::shared_ptr<ItemData>& entry, int index)
{
    if (_currentDisplayCase) SelectSkin(Interior(), entry, index);
}

void UIDisplayCaseScript::BuySkinExterior(const std::shared_ptr<ItemData>& entry, int index)
{
    if (_currentDisplayCase) BuySkin(Exterior(), entry, index);
}

void UIDisplayCaseScript::BuySkinInterior(const std::shared_ptr<ItemData>& entry, int index)
{
    if (_currentDisplayCase) BuySkin(Interior(), entry, index);
}

void UIDisplayCaseScript::SelectSkin(const SkinSide& side, const std::shared_ptr<ItemData>& entry, int index)
{
    // A press on a skin the case doesn't own changes nothing; BuySkin has to add it first.
    if (!entry || !Owns(side, entry->ItemID())) return;
    // Locked tiles are passed over, since ShowSkins and BuySkin leave the chosen mark off them.
    for (UIDisplayCaseSkinPrefab* tile : side.tiles.activeItems())
        if (tile->dataSkin && Owns(side, tile->dataSkin->ItemID())) tile->SetIsChosen(false);
    if (UIDisplayCaseSkinPrefab* tile = side.tiles.GetActiveItem(index)) tile->SetIsChosen(true);
    // The choice is stored before the rebuild, because the rebuild makes its object from the
    // stored ID.
    side.current = entry->ItemID();
    (_currentDisplayCase.get()->*side.rebuild)();
}

void UIDisplayCaseScript::BuySkin(const SkinSide& side, const std::shared_ptr<ItemData>& entry, int index)
{
    if (!entry) return;
    const ItemPrice& price = entry->GetItemPrice();
    GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    int result = 0;
    // Without a GameManager nothing is affordable, so game is never null past the refusal below.
    const bool affords = game && price.CanAfford(result, {game->GetCurrency(price.moneyType)});
    // An owned skin gets the same refusal as one that costs too much, which keeps a second press
    // from charging again or listing the skin twice.
    if (Owns(side, entry->ItemID()) || !affords) {
        RewardGrant::RefuseForRoom("popup-no-money");
        return;
    }
    // Buying doesn't choose: current stays as it is, and the tile is unlocked but unmarked until
    // the player presses choose.
    side.owned.push_back(entry->ItemID());
    game->AddCurrency(price.moneyType, -price.BuyPrice(), false);
    if (UIDisplayCaseSkinPrefab* tile = side.tiles.GetActiveItem(index)) {
        tile->SetIsLock(false);
        tile->SetIsChosen(false);
    }
    PlaySound("buy-item");
    // The cases are collected so the bought skin is in the record with the money paid for it.
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->SaveUnlocks(false, false);
}

void UIDisplayCaseScript::RemoveMonster()
{
    DisplayCaseScript* c = _currentDisplayCase.get();
    InventoryManager* inventory = InventoryManager::Instance();
    if (!c || !inventory) return;
    InventoryType found = InventoryType::GlobalBag;
    // This runs before the case is looked at, so a full inventory refuses even when the case is
    // empty. The inventory it finds is the one the jar is added to below.
    if (!inventory->CheckAllInventoryAnyAvailable(found)) {
        RewardGrant::RefuseForRoom("popup-inventory-full");
        return;
    }
    if (!c->monsterCaptured.IsEmpty()) {
        const DataManager* data = DataManager::Instance();
        // Two cases end at the empty jar: a case that names no jar, and one whose jar ID has no
        // item data. Only when the empty jar has no data either does the removal fail.
        const std::string jarID = c->jarPrefabID.empty() ? std::string(kEmptyJarID) : c->jarPrefabID;
        std::shared_ptr<BuildSystem::BuildItem> jar = data ? data->GetBuildItemData(jarID) : nullptr;
        if (!jar && data) jar = data->GetBuildItemData(kEmptyJarID);
        int leftover = 0;
        // The jar goes into the inventory before the case is cleared, so a failed add leaves the
        // monster where it was instead of losing it. The monster travels as the jar's property
        // text, which must be made before Clear.
        if (!jar || !inventory->AddItem(jar, leftover, c->monsterCaptured.ToItemProperties(), found)) {
            engine::Log::Error("display case '{}': no jar item '{}' to give '{}' back in; the monster stays", c->displayCaseID, jarID,
                               c->monsterCaptured.MonsterID());
            return;
        }
    }
    c->jarPrefabID.clear();
    c->monsterCaptured.Clear();
    c->RemoveMonsterModel();
    ClearMonsterInfo(_monsterInfoScript.get());
    SetShown(removeBtn.get(), false);
    PlaySound("remove");
}

void UIDisplayCaseScript::ShowReplaceUI()
{
    if (!_currentDisplayCase) return;
    if (_currentDisplayCase->monsterCaptured.IsEmpty()) ClearMonsterInfo(_replaceCurrentMonsterInfo.get());
    else ShowMonsterInfo(_replaceCurrentMonsterInfo.get(), _currentDisplayCase->monsterCaptured);
    ClearMonsterInfo(_replaceSelectedMonsterInfo.get());
    // The pick is dropped before the list is filled, because the entries are pooled: an old pick
    // could otherwise point at an entry now showing another jar.
    selected_.Reset();
    FillReplaceList();
    if (_replaceAnim) _replaceAnim->OpenMenu();
}

void UIDisplayCaseScript::FillReplaceList()
{
    // Released entries are handed out again by the two calls below, bag first, so the order here
    // is the order of the list.
    jarEntries_.ReleaseAll();
    AddReplaceEntries(InventoryType::GlobalBag);
    AddReplaceEntries(InventoryType::Hand);
}

void UIDisplayCaseScript::AddReplaceEntries(InventoryType inventory)
{
    InventoryManager* manager = InventoryManager::Instance();
    const std::vector<ItemDataRuntime>* slots = manager ? manager->GetListInventory(inventory) : nullptr;
    if (!slots) return;
    for (std::size_t i = 0; i < slots->size(); ++i) {
        const ItemDataRuntime& slot = (*slots)[i];
        // Skips empty slots, items that aren't jars, and jars with no property text, which hold no
        // monster.
        if (!slot.ItemData || slot.ItemData->GetItemBagType() != ItemBagType::Jar || slot.ItemProperties.empty()) continue;
        UIReplaceMonsterPrefab* entry =
            jarEntries_.TakeItem(_replaceMonsterPrefab, _replaceScrollRectParent.get(), [this](UIReplaceMonsterPrefab* made) {
                // The listener names the entry, not a jar, so a reused entry picks whatever
                // SetData last put in it.
                if (ButtonWithSound* button = made->Button()) button->onClick.AddListener(this, [this, made] { SelectMonster(made); });
            });
        if (!entry) return;
        const std::string& text = slot.ItemProperties;
        const std::size_t bar = text.find('|');
        const std::string tierText = bar == std::string::npos ? std::string() : MonsterCaptured::TierTextOf(text);
        int tier = 0;
        const auto [end, error] = std::from_chars(tierText.data(), tierText.data() + tierText.size(), tier);
        // The text needs a '|' and a tier that is a number to its last character: with tier text
        // "3" the entry shows tier 3, while "3x" or no tier hides it. The hidden entry has already
        // been taken from the pool and stays among the active items.
        if (bar == std::string::npos || error != std::errc() || end != tierText.data() + tierText.size()) {
            entry->gameObject()->SetActive(false);
            continue;
        }
        // The index is the inventory slot, not the place in the list: if only slot 4 holds a jar,
        // the first entry carries 4. ReplaceMonster destroys the item by this number.
        entry->SetData(slot.ItemData->ItemID(), MonsterCaptured::MonsterIDOf(text), tier, static_cast<int>(i), inventory);
        entry->gameObject()->SetName(entry->monsterCaptured.MonsterID());
        entry->gameObject()->SetActive(true);
        // A reused entry keeps its old place under the parent; moving each to the end as it is
        // filled makes the screen follow slot order.
        entry->transform()->SetAsLastSibling();
    }
}

void UIDisplayCaseScript::SelectMonster(UIReplaceMonsterPrefab* entry)
{
    if (!entry) return;
    selected_ = entry;
    ShowMonsterInfo(_replaceSelectedMonsterInfo.get(), entry->monsterCaptured);
}

void UIDisplayCaseScript::ReplaceMonster()
{
    DisplayCaseScript* c = _currentDisplayCase.get();
    UIReplaceMonsterPrefab* entry = selected_.get();
    InventoryManager* inventory = InventoryManager::Instance();
    if (!c || !entry || !inventory) return;
    // Only a monster going back needs room; an empty case takes the jar's monster as it is.
    if (!c->monsterCaptured.IsEmpty()) {
        // RemoveMonster reports nothing, so a case still holding its monster means it was refused.
        // The old jar needs a free slot before the picked one is gone: with bag and hand full, the
        // swap is refused although it would free a slot.
        RemoveMonster();
        if (!c->monsterCaptured.IsEmpty()) return;
    }
    c->jarPrefabID = entry->jarID;
    c->monsterCaptured = MonsterCaptured(entry->monsterCaptured.MonsterID(), entry->monsterCaptured.Tier());
    ShowMonsterInfo(_replaceCurrentMonsterInfo.get(), c->monsterCaptured);
    ClearMonsterInfo(_replaceSelectedMonsterInfo.get());
    // The picked jar is destroyed only after the case has its monster. The entry must still hold
    // its slot here, so the list is refilled afterwards.
    inventory->DestroyItem(entry->itemIndex, entry->inventoryType, ItemChangeSource::System);
    selected_.Reset();
    // Every entry is read again, because a jar has gone and the old monster's jar may have come
    // in.
    FillReplaceList();
    CompleteTutorialReplace();
}

void UIDisplayCaseScript::CompleteTutorialReplace()
{
    TutorialStory* story = TutorialStory::Registered();
    const QuestClaims* claims = QuestClaims::Registered();
    if (!story || !claims || !story->IsStoryInTutorial()) return;
    // A quest missing from the list counts as unclaimed. One replace completes at most one quest:
    // with neither claimed it is Story0-13, once that is claimed it is Story0-14, and with both
    // claimed nothing happens.
    bool previousClaimed = false;
    bool finalClaimed = false;
    for (const QuestClaims::Quest& quest : claims->ListQuests()) {
        if (quest.questID == kTutorialPreviousQuestID) previousClaimed = quest.claimed;
        if (quest.questID == kTutorialReplaceQuestID) finalClaimed = quest.claimed;
    }
    // The first monster put in a case completes the step that asks for it.
    if (!previousClaimed) story->AutoCompleteQuest(kTutorialPreviousQuestID);
    else if (!finalClaimed) story->StartAndAutoCompleteQuest(kTutorialReplaceQuestID);
}

void UIDisplayCaseScript::CloseReplaceUI()
{
    if (_replaceAnim) _replaceAnim->CloseMenu();
    if (!_currentDisplayCase) return;
    // The old model must go before the new one is made. This also runs when nothing was replaced,
    // and for an empty case SpawnMonsterModel switches the idle waypoints off.
    _currentDisplayCase->RemoveMonsterModel();
    _currentDisplayCase->SpawnMonsterModel();
    // The main panel catches up here, since a replace updates only the popup's own panels.
    ShowCaseMonster();
}

void UIDisplayCaseScript::ShowMonsterInfo(UIMonsterInfoScript* panel, const MonsterCaptured& monster)
{
    if (!panel) return;
    const std::shared_ptr<MonsterDataItem> data = monster.MonsterData();
    // A monster whose ID has no data is shown as no monster, though the case still holds it.
    if (!data) {
        ClearMonsterInfo(panel);
        return;
    }
    const DisplayCaseMonsterValueData* values =
        DisplayCaseManager::HasInstance() ? DisplayCaseManager::Instance()->monsterValueData.get() : nullptr;
    panel->SetMonsterName(data->ItemNameID());
    panel->SetElement(data->Element());
    panel->SetFaction(data->Faction());
    panel->SetMonsterImage(data->ItemSprite());
    panel->SetTier(monster.Tier());
    panel->SetMonsterNotFound(false);
    // The figure is worked out for this monster at its tier, not read from the case, so a jar not
    // yet in a case shows what it would make. Without value data it is 0.
    panel->SetGenerateMoney(values ? values->GetMonsterValue(*data, monster.Tier()) : 0.0f);
}

void UIDisplayCaseScript::ClearMonsterInfo(UIMonsterInfoScript* panel)
{
    if (!panel) return;
    panel->SetMonsterName({});
    panel->SetElementEmpty();
    panel->SetFactionEmpty();
    panel->SetMonsterImage(engine::Sprite());
    panel->SetTier(0);
    panel->SetMonsterNotFound(true);
}
