/*
 * Makes an interaction that works once per save: it raises its event, grants rewards, records its
 * ID and switches its object off. The recorded ID is what later hides the object on start and
 * turns away a repeated Execute. The ID and the rewards are both in place before the save is
 * requested.
 */
#include "game/player/interaction/GenericInteractOnlyOneTimeScript.h"

#include "engine/content/TypeRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/ui/rewards/RewardGrant.h"
#include "game/ui/screens/GameUIScreensManager.h"

#include <algorithm>

namespace {

void PlaySound(const char* name)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(name);
}

} // namespace

void GenericInteractOnlyOneTimeScript::OnStart()
{
    GenericInteractEventScript::OnStart();
    engine::Ref<GenericInteractOnlyOneTimeScript> self(this);
    // The saved list is consulted only after initialisation; the Ref covers an object destroyed
    // during the wait.
    GameManager::WaitUntilInitialize([self] {
        if (self) self->HideIfAlreadyFound();
    });
}

bool GenericInteractOnlyOneTimeScript::AlreadyFound() const
{
    // Without a data manager nothing counts as found, so the object stays visible and usable.
    if (!OfflineDataManager::HasInstance()) return false;
    const auto& found = OfflineDataManager::Instance()->easterEggList;
    return std::find(found.begin(), found.end(), easterEggID) != found.end();
}

void GenericInteractOnlyOneTimeScript::HideIfAlreadyFound()
{
    if (AlreadyFound()) gameObject()->SetActive(false);
}

void GenericInteractOnlyOneTimeScript::Execute()
{
    if (AlreadyFound()) return;
    // The bag is checked before anything happens, so a refused use can be retried without firing twice.
    if (!RewardGrant::HasRoomFor(rewardData)) {
        RewardGrant::RefuseForRoom("popup-inventory-not-enough");
        return;
    }
    onInteract.Invoke();
    // The object is switched off below, so the player's list of trigger events is cleared first.
    if (PlayerScript::HasInstance())
        if (PlayerInteractScript* targeting = PlayerScript::Instance()->playerInteractScript.get()) targeting->ClearAllTriggerEvents();
    // The ID is the sole mark of a finished use, so two objects sharing one ID would hide each
    // other.
    if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->easterEggList.push_back(easterEggID);
    PlaySound("Easter Egg");
    // The room was checked above, so every reward that exists is given and may be shown.
    RewardGrant::GrantRewards(rewardData, false);
    ShowRewards();
    // Saving comes after the ID and the rewards; a save made between them could keep one without
    // the other.
    if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->SaveAllData(true, false, true);
    gameObject()->SetActive(false);
}

void GenericInteractOnlyOneTimeScript::ShowRewards() const
{
    GameUIScreensManager* screens =
        _useRewardClaimScreen && GameUIScreensManager::HasInstance() ? GameUIScreensManager::Instance() : nullptr;
    // The claim screen replaces the notifications only if it really opens. When it is turned off,
    // absent or fails to open, each reward gets its own notification, so three rewards give three.
    if (screens && screens->OpenRewardScreen(rewardData, {}, true)) return;
    for (const RewardData& reward : rewardData) RewardGrant::ShowObtainNotification(reward);
}

void GenericInteractOnlyOneTimeScript::Register()
{
    engine::TypeRegistry::Component<GenericInteractOnlyOneTimeScript>("GenericInteractOnlyOneTimeScript")
        .Base<GenericInteractEventScript>()
        .Field("easterEggID", &GenericInteractOnlyOneTimeScript::easterEggID)
        .Field("rewardData", &GenericInteractOnlyOneTimeScript::rewardData)
        .Field("_useRewardClaimScreen", &GenericInteractOnlyOneTimeScript::_useRewardClaimScreen)
        .Method("HideIfAlreadyFound", &GenericInteractOnlyOneTimeScript::HideIfAlreadyFound);
}
