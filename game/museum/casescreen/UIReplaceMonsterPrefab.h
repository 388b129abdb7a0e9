#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/MonsterCaptured.h"
#include "game/data/InventoryType.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Label;
} // namespace engine
class ButtonWithSound;

// One jar of the replace popup's list: the monster it holds and the inventory slot it lies in.
class UIReplaceMonsterPrefab : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // A selection marker; the screen does not drive it.
    engine::Ref<engine::GameObject> selectedObj;
    // The monster's picture.
    engine::Ref<engine::Image> monsterImg;
    // The entry's button.
    engine::Ref<ButtonWithSound> _button;
    // The tier as a roman numeral.
    engine::Ref<engine::Label> _tierText;
    // Item ID of the jar.
    std::string jarID;
    // The monster in the jar.
    MonsterCaptured monsterCaptured;
    // The jar's slot index in its inventory.
    int itemIndex = 0;
    // The inventory the jar lies in.
    InventoryType inventoryType = InventoryType::GlobalBag;

    // Stores the jar, its monster and its slot, shows the monster's picture and writes the tier.
    void SetData(const std::string& jar, const std::string& monsterID, int tier, int slot, InventoryType inventory);
    // "-" for 0, "I" to "V" for 1 to 5; any other tier leaves the label as it is.
    void SetTierText(int tier);
    // The entry's button, or null.
    ButtonWithSound* Button() const { return _button.get(); }
};
