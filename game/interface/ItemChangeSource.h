#pragma once

// Who caused an inventory or chest slot change; passed with every slot event.
enum class ItemChangeSource {
    // The hand's own change (picked up into the hand, or the held object left it); the hand already shows it.
    Pickables = 0,
    // Rewards, shops, quests and other game rules.
    System = 1,
    // A drag inside or into the inventories.
    Inventory = 2,
    // A drag involving a chest.
    Chest = 3,
};
