/*
 * Opens, closes and lays out the inventory screen. OpenMenu and CloseMenu drive the animations,
 * while SetUIDisplay stores the mode in currWindow_ and passes it on to the bag list.
 * OnScreenClosing later reads the stored mode to decide whether a chest has to be closed too.
 */
#include "game/items/inventory/InventoryUIScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/ChestSelection.h"
#include "game/items/inventory/UIBagItemSlots.h"
#include "game/items/inventory/UIChestItemSlots.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/UIScreenKey.h"

void InventoryUIScript::Register()
{
    auto type = engine::TypeRegistry::Component<InventoryUIScript>("InventoryUIScript");
    IUIScreen::Describe(type);
    type.Field("anims", &InventoryUIScript::anims)
        .Field("_inventoryParent", &InventoryUIScript::_inventoryParent)
        .Field("_chestParent", &InventoryUIScript::_chestParent)
        .Field("_uiBagItem", &InventoryUIScript::_uiBagItem)
        .Field("_uiChestItem", &InventoryUIScript::_uiChestItem)
        .Field("currWindow", &InventoryUIScript::currWindow_)
        .Method("OpenMenu", &InventoryUIScript::OpenMenu)
        .Method("CloseMenu", &InventoryUIScript::CloseMenu)
        .Method("CloseUI", &InventoryUIScript::CloseUI)
        .Method("SetUIDisplay", &InventoryUIScript::SetUIDisplay);
}

InventoryUIScript::InventoryUIScript()
{
    screenKey = UIScreenKey::Inventory;
    openSound = "Open inventory";
}

void InventoryUIScript::OpenMenu()
{
    gameObject()->SetActive(true);
    for (const auto& anim : anims)
        if (anim) anim->ButtonAnimationOpen();
}

void InventoryUIScript::CloseMenu()
{
    // Without a first animation there is no close callback to wait for, so the object is switched
    // off at once and the remaining animations are not played.
    if (anims.empty() || !anims.front()) {
        gameObject()->SetActive(false);
        return;
    }
    // The callback may outlast this call, so it captures its own Ref and tests it before use.
    engine::Ref<engine::GameObject> own(gameObject());
    anims.front()->AnimationClose({}, {}, [own] {
        if (own) own->SetActive(false);
    });
    for (std::size_t i = 1; i < anims.size(); ++i)
        if (anims[i]) anims[i]->ButtonAnimationClose();
}

void InventoryUIScript::CloseUI()
{
    if (GameUIScreensManager::HasInstance()) GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
}

void InventoryUIScript::OnScreenClosing()
{
    if (ChestSelection* chests = ChestSelection::Registered(); chests && currWindow_ == 1) chests->CloseChest();
}

void InventoryUIScript::SetUIDisplay(int mode)
{
    // A mode other than 0 or 1 leaves the bag panel where it is, yet it is still stored, hides the
    // chest panel and reaches the bag list.
    if (_inventoryParent && (mode == 0 || mode == 1))
        _inventoryParent->SetAnchoredPosition3D(mode == 1 ? glm::vec3(-230.0f, 0.0f, 0.0f) : glm::vec3(0.0f));
    currWindow_ = mode;
    if (_chestParent) _chestParent->SetActive(mode == 1);
    if (_uiBagItem) _uiBagItem->SetUIDisplay(mode);
}
