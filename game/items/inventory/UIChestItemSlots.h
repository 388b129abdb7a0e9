#pragma once
#include "game/items/inventory/ChestItemSlotButtonScript.h"
#include "game/items/inventory/UIBaseListItemSlots.h"

class Chest;

// The selected chest's slot buttons; they follow that chest's events while the list is enabled.
class UIChestItemSlots : public UIBaseListItemSlots<UIChestItemSlots, ChestItemSlotButtonScript> {
public:
    // Adds the type to the content registry.
    static void Register();

    // True while the list follows a chest.
    bool subscribed() const { return subscribed_; }

    // The selected chest's slots, or null without a selection.
    std::vector<ItemDataRuntime>* GetSlotItems() override;
    // Follows (true) or leaves (false) the selected chest's events; nothing without a chest registry.
    void SubscribeSlotEvents(bool subscribe) override;
    // Leaves the chest's events; the chest registry calls it when the chest closes.
    void UnsubChestEvent() { SubscribeSlotEvents(false); }
    // Runs when a slot of the followed chest changed: redraws its button.
    void OnChestUpdated(Chest* chest, int slot, ItemChangeSource source);

protected:
    // Runs when the scene starts the list: nothing (it follows a chest only while enabled).
    void OnStart() override {}
    // Runs each time the list starts running: follows the selected chest.
    void OnEnable() override { SubscribeSlotEvents(true); }
    // Runs each time the list stops running: leaves the chest.
    void OnDisable() override;

private:
    bool subscribed_ = false;
};
