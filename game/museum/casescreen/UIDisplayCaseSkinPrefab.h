#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Label;
} // namespace engine
class ButtonWithSound;
class ItemData;
class LocalisedTextLabel;

// One skin tile of the display case screen: the skin's name, picture and price, a buy button while
// locked, and a choose button or the chosen mark once owned.
class UIDisplayCaseSkinPrefab : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The catalogue entry shown.
    std::shared_ptr<ItemData> dataSkin;
    // The skin's name.
    engine::Ref<LocalisedTextLabel> skinName;
    // The skin's picture.
    engine::Ref<engine::Image> skinImage;
    // The buy price.
    engine::Ref<engine::Label> skinPrice;
    // Marks the chosen skin.
    engine::Ref<engine::GameObject> chosenBtn;
    // Chooses the skin.
    engine::Ref<ButtonWithSound> chooseBtn;
    // Buys the skin.
    engine::Ref<ButtonWithSound> unlockBtn;
    // True while the case does not own the skin.
    bool locked = true;

    // Shows the entry: its name, its buy price and its picture (transparent without one).
    void SetInfo(const std::shared_ptr<ItemData>& entry);
    // Stores the lock and shows the buy button exactly when locked.
    void SetIsLock(bool isLocked);
    // A locked tile hides both choice marks; an owned one shows the choose button or the chosen mark.
    void SetIsChosen(bool chosen);
};
