#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <glm/vec4.hpp>

namespace engine {
class Image;
}

// One fighter slot's icon on the battle HUD: the monster's picture on a background showing whether
// it is in the ring, waiting or dead.
class BattleMonsterIconUI : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The background.
    engine::Ref<engine::Image> bg;
    // The monster's picture.
    engine::Ref<engine::Image> icon;
    // Background while waiting.
    glm::vec4 bgIdleColor{1.0f};
    // Background while in the ring.
    glm::vec4 bgActiveColor{1.0f};
    // Background once dead.
    glm::vec4 bgDeadColor{1.0f};

    // State 1: active, 0: idle, any other: dead.
    void SetBG(int state);
    // Shows the monster's picture.
    void SetIcon(const engine::Sprite& sprite);
};
