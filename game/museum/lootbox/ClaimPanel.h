#pragma once
#include "engine/core/Ref.h"
#include "game/ui/popups/OpenClosePopUp.h"

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Image;
class Label;
} // namespace engine
class AnimationOpenClose;
class ItemData;

// The lootbox's result panel: the won item's picture and name, coloured by rarity when it is new,
// or the duplicate's refund with its currency; a sound by rarity. Its parts (anims, the first the
// panel itself) open and close as a popup's.
class ClaimPanel : public OpenClosePopUp {
public:
    // Adds the type to the content registry.
    static void Register();

    // The item's picture.
    engine::Ref<engine::Image> iconImage;
    // The item's name.
    engine::Ref<engine::Label> itemNameText;
    // The refund of a duplicate.
    engine::Ref<engine::Label> duplicateText;
    // The refund's currency.
    engine::Ref<engine::Image> _duplicateCurrency;
    // The refund's open and close animation.
    engine::Ref<AnimationOpenClose> duplicateAnime;
    // The effect behind an Epic or Legendary new item.
    engine::Ref<engine::GameObject> animationEffect;
    // Name colours by ItemRarity; entry 0 is also the duplicate colour.
    std::vector<glm::vec4> _colors;

    // Fills the panel for the item, new or a duplicate, and plays the sound of its rarity.
    void Setup(const std::shared_ptr<ItemData>& item, bool isNew);
    // The claim button: lets the escape lock of the spin go.
    void ClaimItem();
    // The owner under which a spin holds the escape lock until the result is claimed.
    const void* EscapeOwner() const { return this; }

protected:
    // Runs when the panel is hidden by any path: the escape lock goes with it.
    void OnDisable() override;
    // Runs when the panel is destroyed: the escape lock goes with it.
    void OnDestroyed() override;

private:
    // Lets the escape lock of the spin go.
    void ReleaseEscape();
    // The colour of a rarity index; white when none is authored.
    glm::vec4 ColourOf(int rarity) const;
};
