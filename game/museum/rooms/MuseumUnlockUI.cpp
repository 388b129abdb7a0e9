/*
 * Runs a purchase in two steps. A node's buy button leads to OpenUnlockConfirmPopUp, which
 * remembers the room's id if the balance covers the price; the confirm button leads to UnlockRoom,
 * which passes that id to the unlock manager, where the conditions are checked again and the price
 * is paid. RefreshRoomNodes redraws the plan from the manager's data and drops the selection, both
 * before the screen opens and after a confirmation.
 */
#include "game/museum/rooms/MuseumUnlockUI.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/museum/rooms/MuseumUnlockRoomNodeScript.h"
#include "game/museum/rooms/MuseumUnlockSingletonManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/screens/UIScreenKey.h"

void MuseumUnlockUI::Register()
{
    auto type = engine::TypeRegistry::Component<MuseumUnlockUI>("MuseumUnlockUI");
    IUIScreen::Describe(type);
    type.Field("anims", &MuseumUnlockUI::anims)
        .Field("roomNodes", &MuseumUnlockUI::roomNodes)
        .Field("unlockConfirmPopUp", &MuseumUnlockUI::unlockConfirmPopUp)
        .Field("notEnoughMoneyPopUp", &MuseumUnlockUI::notEnoughMoneyPopUp)
        .Field("currMaxCustValue", &MuseumUnlockUI::currMaxCustValue)
        .Method("OpenMenu", &MuseumUnlockUI::OpenMenu)
        .Method("CloseMenu", &MuseumUnlockUI::CloseMenu)
        .Method("CloseUI", &MuseumUnlockUI::CloseUI)
        .Method("UnlockRoom", &MuseumUnlockUI::UnlockRoom);
}

MuseumUnlockUI::MuseumUnlockUI()
{
    // The room nodes look this screen up under the same key, so changing it here alone would leave
    // their buy buttons without effect.
    screenKey = UIScreenKey::MuseumUnlock;
    openSound = "Open Display Case";
}

void MuseumUnlockUI::OpenMenu()
{
    // Refreshing first means the screen opens with current states and without a popup from the
    // last visit.
    RefreshRoomNodes();
    OpenClosePopUp::OpenMenu();
}

void MuseumUnlockUI::RefreshRoomNodes()
{
    // The selection is dropped together with its popup, so an old choice cannot be confirmed
    // later.
    selectedRoomID_.clear();
    if (unlockConfirmPopUp) unlockConfirmPopUp->gameObject()->SetActive(false);
    if (notEnoughMoneyPopUp) notEnoughMoneyPopUp->gameObject()->SetActive(false);
    MuseumUnlockSingletonManager* rooms = MuseumUnlockSingletonManager::HasInstance() ? MuseumUnlockSingletonManager::Instance() : nullptr;
    for (const MuseumUnlockUIRoomNode& node : roomNodes) {
        const MuseumRoomUnlockableData* room = rooms ? rooms->GetRoom(node.roomID) : nullptr;
        // Logged only when the manager exists: without it every lookup is null, which says nothing
        // about the node's id.
        if (rooms && !room) engine::Log::Error("room plans: the node of '{}' names no room of the table", node.roomID);
        if (node.roomNode) node.roomNode->Init(room);
    }
    if (currMaxCustValue && rooms) currMaxCustValue->SetText(std::to_string(rooms->currMaxCust));
}

void MuseumUnlockUI::OpenUnlockConfirmPopUp(const MuseumRoomUnlockableData& room)
{
    // Only the money is tested here; the open state and the required rooms are left to the
    // manager. No game manager counts as too little money.
    const bool affords = GameManager::HasInstance() && GameManager::Instance()->GetCurrency(room.priceType) >= room.price;
    if (affords) {
        selectedRoomID_ = room.roomID;
        if (unlockConfirmPopUp) unlockConfirmPopUp->OpenMenu();
        return;
    }
    if (notEnoughMoneyPopUp) notEnoughMoneyPopUp->OpenMenu();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(kRefuseSound);
}

void MuseumUnlockUI::UnlockRoom()
{
    // After a confirmation the refresh has emptied the id, so a second press ends here and buys
    // nothing more.
    if (selectedRoomID_.empty()) return;
    // The id goes in by reference, so it must stay unchanged until the call returns; the refresh
    // that clears it therefore comes after.
    if (MuseumUnlockSingletonManager::HasInstance()) MuseumUnlockSingletonManager::Instance()->UnlockRoom(selectedRoomID_);
    if (unlockConfirmPopUp) unlockConfirmPopUp->CloseMenu();
    RefreshRoomNodes();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(kBuySound);
}
