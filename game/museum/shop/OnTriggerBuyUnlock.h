#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/CurrencyType.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
}

// A permanent purchase (a house, a room, a path): its ID joins the saved unlock list, and it switches
// scene objects between their locked and unlocked looks.
class OnTriggerBuyUnlock : public TriggerEventBaseClass {
public:
    // The ID stored in the unlock list; also decides the achievement.
    std::string unlockableID;
    // Currency of the price.
    CurrencyType moneyType = CurrencyType::Lp;
    // The price.
    float price = 0.0f;
    // Lowest museum popularity level; 0 or less means none.
    int popularityLevelRequirement = 0;
    // Shown only while locked.
    std::vector<engine::Ref<engine::GameObject>> activeBeforeUnlocked;
    // Shown only once unlocked.
    std::vector<engine::Ref<engine::GameObject>> activeAfterUnlocked;
    // Raised on purchase.
    engine::EventList<> OnUnlocked;

    // True when the unlock list holds the ID.
    bool IsUnlocked() const;
    // Shows the locked or unlocked objects; the own collider is on only while locked.
    void ApplyUnlockedState(bool unlocked);

    // Runs when the player uses the trigger: checks the level and the balance, then unlocks and saves.
    void Execute() override;

    TriggerHud HudKind() const override { return TriggerHud::Money; }
    // Runs when targeting lists the trigger: shows the balance of the price's currency.
    void OpenHud() override;
    // Runs when the trigger's button is shown: shows the price and the level needed.
    void ShowButtonPanels(InteractionButtonScript& button) override;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs at the scene's start: takes the own collider and applies the state once the save is read.
    void OnStart() override;

private:
    engine::Routine ApplyWhenLoaded();

    engine::Ref<engine::Collider> ownCollider_;
};
