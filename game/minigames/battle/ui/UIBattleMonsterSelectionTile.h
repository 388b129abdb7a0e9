#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/MonsterCaptured.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Label;
} // namespace engine
class ButtonWithSound;
class MonsterDataItem;

// One monster of the battle screen: a jar monster the player can pick, or an enemy of a level.
// Its element and faction pictures come from the battle screen above it.
class UIBattleMonsterSelectionTile : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The tile's button.
    engine::Ref<ButtonWithSound> btn;
    // The monster's picture.
    engine::Ref<engine::Image> monsterImg;
    // The picture of its element.
    engine::Ref<engine::Image> elementImg;
    // The picture of its faction.
    engine::Ref<engine::Image> factionImg;
    // The tier as a roman numeral.
    engine::Ref<engine::Label> tierText;
    // The monster ID and tier shown.
    MonsterCaptured monsterCaptured;

    // Stores the monster and tier, looks the monster up and shows its pictures and its tier: "-" for
    // 0, "I" to "V" for 1 to 5, the plain number for any other tier.
    void SetData(const std::string& monsterID, int tier);
    // The looked-up monster; null for an unknown ID.
    const std::shared_ptr<MonsterDataItem>& monsterData() const { return monsterData_; }
    // The tier as the tile shows it.
    static std::string TierText(int tier);

private:
    std::shared_ptr<MonsterDataItem> monsterData_;
};
