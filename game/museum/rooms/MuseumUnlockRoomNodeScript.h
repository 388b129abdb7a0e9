#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/museum/rooms/MuseumRoomUnlockableData.h"

namespace engine {
class GameObject;
class Image;
class Label;
} // namespace engine
class ButtonWithSound;

// One room on the unlock screen's plan: nothing over an open room, the blocker over a room that
// cannot be bought yet, and the buy widget with price and visitor bonus over one that can.
class MuseumUnlockRoomNodeScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The buy widget.
    engine::Ref<engine::GameObject> unlockUI;
    // The icon of the price's currency.
    engine::Ref<engine::Image> priceImage;
    // The price with its currency.
    engine::Ref<engine::Label> priceText;
    // "+" and the extra visitors allowed.
    engine::Ref<engine::Label> maxCustAddText;
    // The buy button.
    engine::Ref<ButtonWithSound> unlockBtn;
    // Shown over a room that cannot be bought yet.
    engine::Ref<engine::GameObject> blocker;

    // Shows the room (null: nothing shown); run by the screen's refresh.
    void Init(const MuseumRoomUnlockableData* room);
    // The buy button's handler: asks the unlock screen to confirm the purchase of this room.
    void OnUnlockClicked();
    // The room last shown.
    const MuseumRoomUnlockableData& room() const { return room_; }

private:
    MuseumRoomUnlockableData room_;
};
