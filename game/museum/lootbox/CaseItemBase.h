#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace engine {
class Image;
}
class LocalisedTextLabel;

namespace Brimlode::Spinvault {

// One card of the lootbox strip or of its odds list: the item's picture, its rarity frame and label, its name.
class CaseItemBase : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The item's picture.
    engine::Ref<engine::Image> itemIcon;
    // The rarity frame.
    engine::Ref<engine::Image> itemRarity;
    // The rarity label.
    engine::Ref<LocalisedTextLabel> rarityText;
    // The item's name.
    engine::Ref<LocalisedTextLabel> itemNameText;

    // The chance of the item's group, in per cent.
    float ProbabilityInheritedFromGroup() const { return probabilityInheritedFromGroup_; }
    // Sets the chance of the item's group.
    void SetProbabilityInheritedFromGroup(float value) { probabilityInheritedFromGroup_ = value; }
    // Sets both images and gives both labels their string ids.
    void Setup(const engine::Sprite& icon, const engine::Sprite& rarity, const std::string& rarityTextID, const std::string& nameID);

private:
    float probabilityInheritedFromGroup_ = 0.0f;
};

} // namespace Brimlode::Spinvault
