/*
 * Sells a one-time unlock and keeps the scene in step with the saved unlock list. At the start a
 * routine waits for the save to load and then applies the stored state through ApplyUnlockedState.
 * A purchase in Execute goes through the same method, so a fresh unlock and a loaded one switch
 * the same objects. The ID in buyableUnlockedList is the only lasting record of the purchase.
 */
#include "game/museum/shop/OnTriggerBuyUnlock.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/GameSignals.h"
#include "game/museum/popularity/MuseumPopularityManager.h"
#include "game/museum/shop/ShopNotices.h"
#include "game/player/interaction/InteractionButtonScript.h"
#include "game/player/interaction/TriggerHudPanels.h"
#include "game/ui/popups/PopupTextManager.h"
#include "game/ui/popups/TopPopupNotifier.h"

#include <algorithm>

namespace {

// The achievement an unlock adds to, or empty.
std::string AchievementOf(const std::string& unlockableID)
{
    if (unlockableID == "unlock-rumah") return "achievement-unlock-home";
    // Both rooms feed one achievement, so buying the two of them raises its progress twice, by 1
    // each time.
    if (unlockableID == "unlock-room-kamar-tidur" || unlockableID == "unlock-room-kamar-mandi") return "achievement-unlock-rooms";
    return {};
}

} // namespace

void OnTriggerBuyUnlock::OnStart()
{
    ownCollider_ = GetComponent<engine::Collider>();
    // The collider is fetched before the routine starts because ApplyUnlockedState uses it.
    StartRoutine(ApplyWhenLoaded());
}

engine::Routine OnTriggerBuyUnlock::ApplyWhenLoaded()
{
    // Before the save is loaded the unlock list cannot be relied on, and a bought unlock could be
    // shown as locked.
    co_await engine::Wait::Until(
        [] { return OfflineDataManager::HasInstance() && OfflineDataManager::Instance()->hasFinishedLoadSaveFile; });
    ApplyUnlockedState(IsUnlocked());
}

bool OnTriggerBuyUnlock::IsUnlocked() const
{
    // Without a data manager the answer is false, the same as for an ID that was never bought.
    if (!OfflineDataManager::HasInstance()) return false;
    const std::vector<std::string>& list = OfflineDataManager::Instance()->buyableUnlockedList;
    return std::find(list.begin(), list.end(), unlockableID) != list.end();
}

void OnTriggerBuyUnlock::ApplyUnlockedState(bool unlocked)
{
    // The two lists always get opposite states, and empty references in them are skipped.
    for (const auto& object : activeBeforeUnlocked)
        if (object) object->SetActive(!unlocked);
    for (const auto& object : activeAfterUnlocked)
        if (object) object->SetActive(unlocked);
    // With the collider off, an unlocked trigger can no longer be found by collision. A trigger
    // without a collider is accepted.
    if (ownCollider_) ownCollider_->SetEnabled(!unlocked);
}

void OnTriggerBuyUnlock::Execute()
{
    TriggerEventBaseClass::Execute();
    GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    // The IsUnlocked test keeps the player from paying twice and the ID from being listed twice.
    if (!game || !OfflineDataManager::HasInstance() || IsUnlocked()) return;
    if (popularityLevelRequirement > 0) {
        MuseumPopularityManager* popularity = MuseumPopularityManager::Instance();
        // A missing popularity manager counts as a level not reached, so a purchase with a
        // requirement is refused.
        if (!popularity || !popularity->IsRequiredLevelMet(popularityLevelRequirement)) {
            PopupTextManager* popups = PopupTextManager::Instance();
            // The banner text has its {{pop-level}} placeholder replaced by the level needed, so a
            // requirement of 5 puts "5" there. Without a banner the refusal is silent.
            if (TopPopupNotifier* banner = popups ? popups->topPopup.get() : nullptr)
                banner->AddNotify("buy-unlock-popup-popularity-not-reached", {}, true, {}, 3.0f,
                                  {SubstituteText("{{pop-level}}", std::to_string(popularityLevelRequirement))});
            return;
        }
    }
    // A balance equal to the price is enough: 500 buys an unlock that costs 500 and leaves 0.
    if (game->GetCurrency(moneyType) < price) return ShopNotices::Refuse("popup-no-money");
    game->AddCurrency(moneyType, -price, false);
    ShopNotices::Play("buy-item");
    ApplyUnlockedState(true);
    // Listeners run after the objects have switched but before the ID joins the list, so
    // IsUnlocked still returns false for them.
    OnUnlocked.Invoke();
    // IDs without an achievement give an empty string and raise nothing.
    if (const std::string achievement = AchievementOf(unlockableID); !achievement.empty())
        GameSignals::achievementProgress.Raise(achievement, 1);
    OfflineDataManager* store = OfflineDataManager::Instance();
    store->buyableUnlockedList.push_back(unlockableID);
    // The save must follow the push_back, or the payment could be stored without the unlock.
    store->SaveAllData(true, false, false);
}

void OnTriggerBuyUnlock::OpenHud() { TriggerHudPanels::OpenMoney(moneyType); }

void OnTriggerBuyUnlock::ShowButtonPanels(InteractionButtonScript& button)
{
    button.ShowPrice(moneyType, price);
    // The popularity panel follows the same "above 0" rule that Execute uses for the requirement.
    if (popularityLevelRequirement > 0) button.ShowPopularity(popularityLevelRequirement);
    else button.SetPopularityPanel(false);
}

void OnTriggerBuyUnlock::Register()
{
    engine::TypeRegistry::Component<OnTriggerBuyUnlock>("OnTriggerBuyUnlock")
        .Base<TriggerEventBaseClass>()
        .Field("unlockableID", &OnTriggerBuyUnlock::unlockableID)
        .Field("moneyType", &OnTriggerBuyUnlock::moneyType)
        .Field("price", &OnTriggerBuyUnlock::price)
        .Field("popularityLevelRequirement", &OnTriggerBuyUnlock::popularityLevelRequirement)
        .Field("activeBeforeUnlocked", &OnTriggerBuyUnlock::activeBeforeUnlocked)
        .Field("activeAfterUnlocked", &OnTriggerBuyUnlock::activeAfterUnlocked)
        .Field("OnUnlocked", &OnTriggerBuyUnlock::OnUnlocked)
        .Method("ApplyUnlockedState", &OnTriggerBuyUnlock::ApplyUnlockedState);
}
