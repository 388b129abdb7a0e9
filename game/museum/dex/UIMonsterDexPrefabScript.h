#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Image;
class Label;
} // namespace engine
class ButtonWithSound;
class MonsterDataItem;

// One tile of the monster dex: the monster's picture in a frame and its dex number; dark until the
// monster is discovered.
class UIMonsterDexPrefabScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The monster shown.
    std::shared_ptr<MonsterDataItem> data;
    // The selection marker.
    engine::Ref<engine::GameObject> selectedObj;
    // The picture.
    engine::Ref<engine::Image> monsterImg;
    // The letter drawn on the picture of a monster without a sprite.
    engine::Ref<engine::Label> monsterLetter;
    // Colour of the picture of a discovered monster without a sprite.
    glm::vec4 colorNoSprite{0.35f, 0.45f, 0.6f, 1.0f};
    // The tile's frame.
    engine::Ref<engine::Image> monsterMask;
    // The dex number.
    engine::Ref<engine::Label> indexText;
    // The tile's button.
    engine::Ref<ButtonWithSound> button;
    // Frame of a discovered Legendary monster.
    glm::vec4 _colorLegendary{1.0f, 0.8f, 0.25f, 1.0f};
    // Frame of an undiscovered Legendary monster.
    glm::vec4 _colorMaskLegendary{0.5f, 0.4f, 0.15f, 1.0f};

    // Shows the monster's picture and its index in decimal.
    void SetInfo();
    // The picture in white (discovered) or black; the frame in white or grey, or the Legendary colours.
    void SetMonsterDiscover(bool discovered);
    // Shows or hides the selection marker.
    void SelectObject(bool on);
};
