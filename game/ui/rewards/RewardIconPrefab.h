#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
}

// One icon of the minigame reward panel, free or showing a reward's picture.
class RewardIconPrefab : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The picture shown.
    engine::Ref<engine::Image> itemIcon;

    // True while the icon shows a reward.
    bool isSetted() const { return isSetted_; }
    // Shows the picture and marks the icon in use.
    void SetEntry(const engine::Sprite& sprite);
    // Marks the icon free.
    void ResetEntry() { isSetted_ = false; }

private:
    // True while the icon shows a reward.
    bool isSetted_ = false;
};
