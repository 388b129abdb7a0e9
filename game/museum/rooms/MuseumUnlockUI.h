#pragma once
#include "engine/core/Ref.h"
#include "game/museum/rooms/MuseumRoomUnlockableData.h"
#include "game/museum/rooms/MuseumUnlockUIRoomNode.h"
#include "game/ui/popups/OpenClosePopUp.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

// The museum unlock screen: the plan of the rooms with their state, the visitors allowed at once,
// and the confirmation of a purchase. Opened by the screen manager under its key.
class MuseumUnlockUI : public OpenClosePopUp {
public:
    // Adds the type to the content registry.
    static void Register();
    // Registers under the museum unlock key with its open sound.
    MuseumUnlockUI();

    // The sound of a purchase.
    static constexpr const char* kBuySound = "buy-item";
    // The sound of a purchase without the money.
    static constexpr const char* kRefuseSound = "duck";

    // The rooms on the plan.
    std::vector<MuseumUnlockUIRoomNode> roomNodes;
    // Asks to confirm a purchase.
    engine::Ref<OpenClosePopUp> unlockConfirmPopUp;
    // Says the money is short.
    engine::Ref<OpenClosePopUp> notEnoughMoneyPopUp;
    // The visitors allowed at once.
    engine::Ref<engine::Label> currMaxCustValue;

    // Activates the screen, refreshes the plan and opens its parts.
    void OpenMenu() override;
    // Clears the selected room, hides both popups, shows every node's room and the visitors allowed; a node
    // naming no room of the table shows empty, with an error line.
    void RefreshRoomNodes();
    // A node's buy button: the confirmation when the balance covers the price, else the money popup and its sound.
    void OpenUnlockConfirmPopUp(const MuseumRoomUnlockableData& room);
    // The confirm button: buys the selected room, closes the confirmation, refreshes and plays the buy sound.
    void UnlockRoom();
    // The room waiting for confirmation; empty: none.
    const std::string& selectedRoomID() const { return selectedRoomID_; }

private:
    std::string selectedRoomID_;
};
