/*
 * Turns one room's data into its look on the plan and passes a click on the buy button to the
 * unlock screen. Init copies the room, asks the unlock manager whether the required rooms are
 * open, and fills in price and bonus just for a room that can be bought. The click sends that
 * copy, so it concerns the room of the latest Init.
 */
#include "game/museum/rooms/MuseumUnlockRoomNodeScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/museum/rooms/MuseumUnlockSingletonManager.h"
#include "game/museum/rooms/MuseumUnlockUI.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/screens/UIScreenRegistry.h"
#include "game/ui/widgets/ButtonWithSound.h"

void MuseumUnlockRoomNodeScript::Register()
{
    engine::TypeRegistry::Component<MuseumUnlockRoomNodeScript>("MuseumUnlockRoomNodeScript")
        .Field("unlockUI", &MuseumUnlockRoomNodeScript::unlockUI)
        .Field("priceImage", &MuseumUnlockRoomNodeScript::priceImage)
        .Field("priceText", &MuseumUnlockRoomNodeScript::priceText)
        .Field("maxCustAddText", &MuseumUnlockRoomNodeScript::maxCustAddText)
        .Field("unlockBtn", &MuseumUnlockRoomNodeScript::unlockBtn)
        .Field("blocker", &MuseumUnlockRoomNodeScript::blocker)
        .Method("OnUnlockClicked", &MuseumUnlockRoomNodeScript::OnUnlockClicked);
}

void MuseumUnlockRoomNodeScript::Init(const MuseumRoomUnlockableData* room)
{
    // Null leaves a default room with an empty id, so nothing of an earlier room stays behind.
    room_ = room ? *room : MuseumRoomUnlockableData{};
    const MuseumUnlockSingletonManager* rooms = MuseumUnlockSingletonManager::HasInstance() ? MuseumUnlockSingletonManager::Instance() : nullptr;
    const bool ready = room && !room->isUnlocked && rooms && rooms->IsRoomReadyToUnlock(*room);
    if (unlockUI) unlockUI->SetActive(ready);
    // A closed room that needs two others with one of them open is not ready: the buy widget goes
    // off and the blocker on. With no unlock manager every closed room ends up here too.
    if (blocker) blocker->SetActive(room && !room->isUnlocked && !ready);
    if (!ready) return;
    if (GameManager::HasInstance()) {
        const GameManager* game = GameManager::Instance();
        if (priceImage) priceImage->SetSprite(game->GetSpriteCurrency(room_.priceType));
        if (priceText) priceText->SetText(game->GetFormattedCurrency(room_.priceType, room_.price, true));
    }
    if (maxCustAddText) maxCustAddText->SetText("+" + std::to_string(room_.maxCustAddition));
    if (unlockBtn) {
        // Init runs again on each refresh, so the earlier listener has to go first; otherwise one
        // click would run the handler once per refresh.
        unlockBtn->onClick.RemoveAllListeners();
        unlockBtn->onClick.AddListener(this, [this] { OnUnlockClicked(); });
    }
}

void MuseumUnlockRoomNodeScript::OnUnlockClicked()
{
    if (auto* screen = dynamic_cast<MuseumUnlockUI*>(UIScreenRegistry::Find(UIScreenKey::MuseumUnlock)))
        screen->OpenUnlockConfirmPopUp(room_);
}
