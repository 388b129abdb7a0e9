#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/interface/InventoryScreenMode.h"
#include "game/ui/screens/IUIScreen.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class AnimationOpenClose;
class UIBagItemSlots;
class UIChestItemSlots;

// The inventory screen: the bag in pages, alone (mode 0) or beside the selected chest (mode 1).
class InventoryUIScript : public engine::Behaviour, public IUIScreen, public InventoryScreenMode {
public:
    // Adds the type to the content registry.
    static void Register();
    // Registers under the inventory key with its open sound.
    InventoryUIScript();

    // Open and close animations; the first is the screen's own.
    std::vector<engine::Ref<AnimationOpenClose>> anims;
    // The bag panel, moved aside beside a chest.
    engine::Ref<engine::RectTransform> _inventoryParent;
    // The chest panel.
    engine::Ref<engine::GameObject> _chestParent;
    // The bag slot list.
    engine::Ref<UIBagItemSlots> _uiBagItem;
    // The chest slot list.
    engine::Ref<UIChestItemSlots> _uiChestItem;

    // The bag slot list, or null.
    UIBagItemSlots* UIBagItem() const { return _uiBagItem.get(); }
    // The chest slot list, or null.
    UIChestItemSlots* UIChestItem() const { return _uiChestItem.get(); }

    // Activates the screen and plays every open animation.
    void OpenMenu() override;
    // Plays the first animation's close (the screen deactivates after it) and closes the others.
    void CloseMenu() override;
    // The close button: the screen manager closes the open screen.
    void CloseUI() override;
    // Runs as the screen manager closes it: closes the chest shown beside the bag.
    void OnScreenClosing() override;
    // Mode 1 moves the bag panel to x -230 and shows the chest panel; mode 0 puts the bag back and hides it.
    void SetUIDisplay(int mode) override;
    // The mode shown: 0 the bag alone, 1 beside a chest.
    int CurrWindow() const override { return currWindow_; }

private:
    int currWindow_ = 0;
};
